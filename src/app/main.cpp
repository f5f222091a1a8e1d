#include <string>
#include <vector>

#include "app/App.h"

int main(int argc, char** argv) {
    return velmora::App::Main(std::vector<std::string>(argv, argv + argc));
}

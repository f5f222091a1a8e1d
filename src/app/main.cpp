#include <cstdio>
#include <string>
#include <vector>

#include "runtime/FrontEndTestScene.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    // Hidden: the front end's own check scene, for window tests.
    if (!args.empty() && args[0] == "--test-scene")
        return rt::FrontEndTestScene::Run({args.begin() + 1, args.end()});
    std::puts("velmora: the app is being assembled");
    return 0;
}

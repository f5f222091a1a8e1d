#include <string>
#include <vector>

#include "FrontEndTestScene.h"

// The front end's own check scene, for the window tests.
int main(int argc, char** argv) {
    return rt::FrontEndTestScene::Run({argv + 1, argv + argc});
}

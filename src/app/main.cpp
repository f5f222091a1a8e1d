#include <cstdio>
#include <string>
#include <vector>

#include "app/App.h"
#include "app/CommandLine.h"
#include "runtime/FrontEndTestScene.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    // Hidden: the front end's own check scene, for its window tests.
    if (!args.empty() && args[0] == "--test-scene")
        return rt::FrontEndTestScene::Run({args.begin() + 1, args.end()});
    auto parsed = velmora::CommandLine::Parse(args);
    if (!parsed.options) {
        std::fprintf(stderr, "velmora: %s\n%s", parsed.error.c_str(),
                     velmora::CommandLine::Usage("velmora").c_str());
        return 2;
    }
    if (parsed.options->help) {
        std::fputs(velmora::CommandLine::Usage("velmora").c_str(), stdout);
        return 0;
    }
    return velmora::App::Run(*parsed.options, argc > 0 ? argv[0] : nullptr);
}

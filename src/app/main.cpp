/*
 * Parses the command line, runs the app and turns the outcome into the exit code: 2 for arguments
 * that do not parse, 0 for help, otherwise the app's status, or Relaunch's result when a restart
 * was requested.
 */
#include <cstdio>
#include <string>
#include <vector>

#include "app/App.h"
#include "app/AppRestart.h"
#include "app/CommandLine.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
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
    const int status = velmora::App::Run(*parsed.options, argc > 0 ? argv[0] : nullptr);
    // Asked only after Run has returned, so the old run has ended before the new one starts.
    if (velmora::AppRestart::Requested())
        return velmora::AppRestart::Relaunch(argv[0], parsed.options->relaunchArguments);
    return status;
}

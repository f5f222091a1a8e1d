#pragma once

#include <string>
#include <vector>

namespace rt {

// A small scene for checking the front end by eye and from window tests:
// a button that counts its presses and turns a lamp from red to green, an
// input field, a label with Chinese text and a turned, faded badge.
class FrontEndTestScene {
public:
    // Builds the scene into the current world.
    static void Build();

    // `frontend_check [--headless] [--size WxH] [--no-panel] [--run-for S]
    // [--screenshot FILE]`: runs the scene in real
    // time and prints the trace as JSON lines on standard output; the first
    // line after start-up, of kind "test-scene", tells where the button and
    // the lamp are (window coordinates and screenshot pixels). Returns the
    // exit code: 0, or 2 for a bad argument, 1 for a failure.
    static int Run(const std::vector<std::string>& args);
};

}  // namespace rt

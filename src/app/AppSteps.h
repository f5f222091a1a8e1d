#pragma once

namespace rt {
class ScenarioRunner;
}

namespace velmora {

class TraceRecorder;

// The app's own scenario steps, beside the generic ones:
//   expect host-call TARGET METHOD [ARG...]   such a call was made (arguments
//                                             compared from the first on)
//   expect host-calls TARGET METHOD COUNT     exactly this many were made
//   expect connect-state STATE                Uncollected, Collecting or Collected
//   expect trace KIND [FIELD VALUE]...        an event of this kind with these
//                                             fields was traced
//   expect trace-count KIND COUNT [FIELD VALUE]...  exactly this many were
// the country list's steps of CountrySteps and the random input of MonkeySteps.
// A field's VALUE is compared with the field's text (numbers as written).
// TARGET is a Java class name, "AdSdk" or "FacebookSdk", as the simulated
// phone records them.
class AppSteps {
public:
    // The trace steps ask the recorder, which is told before the steps run
    // what they will ask (the runner's plan reader is set here).
    static void Add(rt::ScenarioRunner& runner, TraceRecorder& trace);
};

}  // namespace velmora

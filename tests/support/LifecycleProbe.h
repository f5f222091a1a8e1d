#pragma once

#include <string>
#include <vector>

#include "runtime/core/Component.h"

namespace testing_support {

// Records the pause and focus notifications it receives, as "pause=1",
// "focus=0" and so on.
class LifecycleProbe : public rt::Component {
public:
    void OnApplicationPause(bool paused) override { heard.push_back("pause=" + Bit(paused)); }
    void OnApplicationFocus(bool focused) override { heard.push_back("focus=" + Bit(focused)); }
    std::vector<std::string> heard;

private:
    static std::string Bit(bool value) { return value ? "1" : "0"; }
};

}  // namespace testing_support

#pragma once

#include <functional>
#include <vector>

#include "runtime/platform/FacebookSdk.h"

namespace sim {

// The simulated Facebook SDK: Init succeeds, or fails when the switch says
// so, and reports completion from the next Tick on the main thread.
class Facebook : public rt::FacebookSdk {
public:
    bool IsInitialized() const override;
    void Init(std::function<void()> onInitComplete, std::function<void(bool)> onHide) override;
    void ActivateApp() override;

    void Tick();
    // Whether Tick has completions to report.
    bool HasWork() const { return !m_completions.empty(); }
    void SetFails(bool fails) { m_fails = fails; }
    bool Fails() const { return m_fails; }
    int Activations() const { return m_activations; }

private:
    bool m_fails = false;
    bool m_initialized = false;
    int m_activations = 0;
    std::vector<std::function<void()>> m_completions;
};

}  // namespace sim

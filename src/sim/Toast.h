#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "runtime/platform/java/InProcessVirtualMachine.h"
#include "runtime/ui/GUI.h"

namespace sim {

class UiThread;

// "android.widget.Toast": makeText(context, text, duration) gives a toast
// whose show() puts it on the screen. As on Android, both work only on the
// UI thread. Shown toasts are taken by the main thread (Tick), which draws
// each in turn for its duration: 3.5 s for LENGTH_LONG, 2 s otherwise.
class Toast : public std::enable_shared_from_this<Toast> {
public:
    static constexpr const char* ClassName = "android.widget.Toast";
    static constexpr int32_t LENGTH_SHORT = 0;
    static constexpr int32_t LENGTH_LONG = 1;
    static constexpr double LongSeconds = 3.5;
    static constexpr double ShortSeconds = 2.0;
    // Where the toast stands on the phone's canvas (y down from the top).
    static constexpr rt::GUIRect kPlace{140.0f, 196.0f, 800.0f, 120.0f};

    struct Shown {
        std::string text;
        int32_t duration = LENGTH_SHORT;
        double since = 0.0;
    };

    explicit Toast(std::weak_ptr<UiThread> uiThread) : m_uiThread(std::move(uiThread)) {}

    rt::java::InProcessVirtualMachine::ClassDefinition Definition();

    // A toast shown by the host's Java Toast, which checked its UI thread.
    void Arrive(const std::string& text, int32_t duration);

    // Main thread: takes newly shown toasts and retires the one whose time
    // is over.
    void Tick(double now);
    // When Tick next has work: now when a toast waits, the current one's
    // end, else infinity.
    double NextDue(double now) const;
    // The toast on the screen now, if any.
    std::optional<Shown> Current() const;
    // Every toast shown so far, in order.
    std::vector<Shown> History() const;
    void OnGUI() const;

private:
    void RequireUiThread(const char* method) const;
    void Show(const std::string& text, int32_t duration);

    std::weak_ptr<UiThread> m_uiThread;
    mutable std::mutex m_mutex;
    std::vector<Shown> m_arrived;
    std::vector<Shown> m_queue;
    std::optional<Shown> m_current;
    std::vector<Shown> m_history;
};

}  // namespace sim

#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/platform/ConsoleFeed.h"

namespace rt {

// The controls beside the phone screen that steer the simulated world: named
// switches with their choices and action buttons. Code registers them; the
// window draws them and scenarios reach them as `sim` steps.
class DevicePanel {
public:
    struct Control {
        enum class Kind { Switch, Action };
        Kind kind = Kind::Switch;
        std::string name;
        std::vector<std::string> choices;
        std::string value;
        std::function<void(const std::string&)> onChange;
        std::function<void()> onAction;
    };

    static DevicePanel& Instance();

    // Registering a name again replaces the control.
    void AddSwitch(const std::string& name, std::vector<std::string> choices,
                   const std::string& initial, std::function<void(const std::string&)> onChange);
    void AddAction(const std::string& name, std::function<void()> onAction);

    // Sets a switch to one of its choices; an unknown name or choice is
    // refused with the reason in `error` and nothing changes.
    bool Set(const std::string& name, const std::string& value, std::string* error = nullptr);
    bool Trigger(const std::string& name, std::string* error = nullptr);

    std::optional<std::string> Value(const std::string& name) const;

    // Hears every switch set (with its choice) and action triggered (no
    // choice), after it is checked and before it acts; one at a time (a
    // recording), none when empty.
    using Observer =
        std::function<void(const std::string& name, const std::optional<std::string>& choice)>;
    void SetObserver(Observer observer) { m_observer = std::move(observer); }

    // Whether the on-screen log console is shown; its drawing code reads it.
    bool ConsoleShown() const { return m_consoleShown; }
    void SetConsoleShown(bool shown);
    // What the console shows; none: the console says there is no log.
    ConsoleFeed* Console() const { return m_console.get(); }
    void SetConsole(std::shared_ptr<ConsoleFeed> feed) { m_console = std::move(feed); }
    const std::vector<Control>& Controls() const { return m_controls; }
    void Clear() { m_controls.clear(); }

private:
    Control* FindControl(const std::string& name);
    std::vector<Control> m_controls;
    Observer m_observer;
    bool m_consoleShown = false;
    std::shared_ptr<ConsoleFeed> m_console;
};

}  // namespace rt

#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include <dbus/dbus.h>

#include "runtime/atspi/AtspiView.h"
#include "runtime/atspi/DbusWriter.h"
#include "runtime/ui/AccessibleAction.h"

namespace rt {

// Answers the accessibility bus's method calls on the tree's nodes: the
// Accessible, Application, Component, Action, Text and EditableText
// interfaces and their properties. Reads only the view it is given, so it
// runs on the bus's thread; what changes the screen (a press, a text set)
// goes to `request`, to be done on the main thread.
class AtspiService {
public:
    using Request = std::function<void(uint64_t id, AccessibleAction action, std::string text)>;

    static constexpr const char* kPathPrefix = "/org/a11y/atspi/accessible/";
    static constexpr const char* kRootPath = "/org/a11y/atspi/accessible/root";

    AtspiService(std::string busName, Request request);

    // Where the application hangs in the desktop's tree (the registry).
    void SetDesktop(std::string bus, std::string path);
    std::string PathOf(uint64_t id) const;
    const std::string& BusName() const { return m_busName; }

    // The reply to a call on an accessible object's path, or null when the
    // call is not addressed to one. The caller owns the reply.
    DBusMessage* Answer(DBusMessage* call, const AtspiView& view);

private:
    struct Call;
    DBusMessage* Accessible(Call& call);
    DBusMessage* Application(Call& call);
    DBusMessage* Component(Call& call);
    DBusMessage* Action(Call& call);
    DBusMessage* Text(Call& call);
    DBusMessage* EditableText(Call& call);
    DBusMessage* Properties(Call& call);
    // Writes the property as a variant; false when the node has no such one.
    bool Property(const Call& call, const std::string& interface, const std::string& name,
                  DbusWriter& out) const;
    void WriteReference(DbusWriter& out, uint64_t id) const;

    std::string m_busName;
    Request m_request;
    std::string m_desktopBus;
    std::string m_desktopPath = "/org/a11y/atspi/null";
    int32_t m_appId = 0;
};

}  // namespace rt

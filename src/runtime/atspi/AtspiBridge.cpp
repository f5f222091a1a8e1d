/*
 * Makes the app's accessibility tree available to screen readers over D-Bus. A thread of its own
 * watches the session bus, joins the accessibility bus while that is switched on and leaves it
 * when it is not. Calls from the bus are answered on that thread from the latest view, while
 * OnTree replaces the view and sends the changes as signals. One mutex guards the view, and
 * another guards the bus connection together with its service, because OnTree does not run on the
 * bus thread.
 */
#include "runtime/atspi/AtspiBridge.h"

#include <poll.h>
#include <unistd.h>

#include <cstring>

#include "runtime/atspi/AtspiCodes.h"
#include "runtime/atspi/DbusWriter.h"
#include "runtime/core/Debug.h"
#include "runtime/ui/Accessibility.h"

namespace rt {

namespace {

constexpr const char* kBusName = "org.a11y.Bus";
constexpr const char* kBusPath = "/org/a11y/bus";
constexpr const char* kRegistry = "org.a11y.atspi.Registry";
constexpr const char* kObjectEvents = "org.a11y.atspi.Event.Object";
constexpr const char* kFocusEvents = "org.a11y.atspi.Event.Focus";
constexpr int kCallTimeoutMs = 3000;

// A blocking call; the reply, or null with the failure logged.
DBusMessage* CallAndWait(DBusConnection* connection, DBusMessage* call, const char* what) {
    DBusError error;
    dbus_error_init(&error);
    DBusMessage* reply =
        dbus_connection_send_with_reply_and_block(connection, call, kCallTimeoutMs, &error);
    // The call is released here whether or not it succeeded, so callers must not touch it again; a
    // reply that is returned is theirs to release.
    dbus_message_unref(call);
    if (!reply) {
        Debug::Log(std::string("Accessibility bus: ") + what +
                   " failed: " + (error.message ? error.message : "no answer"));
        dbus_error_free(&error);
    }
    return reply;
}

// Reads a boolean property of the accessibility bus's status.
bool StatusFlag(DBusConnection* session, const char* name) {
    DBusMessage* call =
        dbus_message_new_method_call(kBusName, kBusPath, "org.freedesktop.DBus.Properties", "Get");
    // Only a bus that already runs counts: asking must not start one.
    dbus_message_set_auto_start(call, FALSE);
    const char* interface = "org.a11y.Status";
    dbus_message_append_args(call, DBUS_TYPE_STRING, &interface, DBUS_TYPE_STRING, &name,
                             DBUS_TYPE_INVALID);
    DBusError error;
    dbus_error_init(&error);
    DBusMessage* reply =
        dbus_connection_send_with_reply_and_block(session, call, kCallTimeoutMs, &error);
    dbus_message_unref(call);
    dbus_error_free(&error);
    // No answer, for instance because the accessibility bus is not running, counts as the flag
    // being off.
    if (!reply)
        return false;
    bool on = false;
    DBusMessageIter args, variant;
    // A property Get replies with a variant, so the boolean has to be unwrapped from it; a value
    // of another type also reads as off.
    if (dbus_message_iter_init(reply, &args) &&
        dbus_message_iter_get_arg_type(&args) == DBUS_TYPE_VARIANT) {
        dbus_message_iter_recurse(&args, &variant);
        if (dbus_message_iter_get_arg_type(&variant) == DBUS_TYPE_BOOLEAN) {
            dbus_bool_t value = FALSE;
            dbus_message_iter_get_basic(&variant, &value);
            on = value;
        }
    }
    dbus_message_unref(reply);
    return on;
}

// Drains what a connection has read and sends what it holds.
void Pump(DBusConnection* connection) {
    dbus_connection_read_write(connection, 0);
    // Each dispatch handles one message, and poll does not report messages already read into the
    // queue, so the loop goes on until the queue is empty.
    while (dbus_connection_dispatch(connection) == DBUS_DISPATCH_DATA_REMAINS) {
    }
    dbus_connection_flush(connection);
}

int FdOf(DBusConnection* connection) {
    // poll ignores a negative descriptor, which makes -1 fit for a connection that is not there.
    int fd = -1;
    return connection && dbus_connection_get_unix_fd(connection, &fd) ? fd : -1;
}

}  // namespace

AtspiBridge::AtspiBridge(ScreenMapping mapping, std::function<void()> wake)
    : m_mapping(std::move(mapping)), m_wake(std::move(wake)) {
    // Must come before the thread starts, since the bus connection is used both by that thread and
    // by OnTree.
    dbus_threads_init_default();
    if (pipe(m_stopPipe) != 0) {
        Debug::LogError(std::string("Accessibility bus: no pipe for the bus thread: ") +
                        std::strerror(errno));
        return;
    }
    // Trees may arrive before the bus is joined; OnTree then just stores the view, so the first
    // calls after joining already find one.
    Accessibility::Instance().AddListener(*this);
    m_thread = std::thread([this] { Run(); });
}

AtspiBridge::~AtspiBridge() {
    Accessibility::Instance().RemoveListener(*this);
    // The flag is set before the byte is written, so the thread sees it when it wakes. The byte is
    // needed because poll waits without a time limit; its value does not matter.
    m_stopping = true;
    if (m_stopPipe[1] >= 0) {
        char stop = 1;
        [[maybe_unused]] ssize_t written = write(m_stopPipe[1], &stop, 1);
    }
    if (m_thread.joinable())
        m_thread.join();
    // Comes after the thread has ended, as the thread uses the connection and the service while it
    // runs.
    Leave();
    for (int fd : m_stopPipe)
        if (fd >= 0)
            close(fd);
}

void AtspiBridge::Run() {
    std::string error;
    m_session = DbusConnection::Session(error);
    if (!m_session) {
        // The thread ends here, but the app carries on; OnTree goes on storing views that nobody
        // asks for.
        Debug::Log("Accessibility bus: no session bus, so no screen reader can reach the app (" +
                   error + ")");
        return;
    }
    DBusConnection* session = m_session.Get();
    dbus_connection_add_filter(session, &AtspiBridge::OnSessionMessage, this, nullptr);
    dbus_bus_add_match(session,
                       "type='signal',interface='org.freedesktop.DBus.Properties',"
                       "member='PropertiesChanged',path='/org/a11y/bus'",
                       nullptr);
    dbus_bus_add_match(session,
                       "type='signal',interface='org.freedesktop.DBus',"
                       "member='NameOwnerChanged',arg0='org.a11y.Bus'",
                       nullptr);
    // An accessibility bus that is already on sends no signal about it, so its status is asked for
    // once. The matches are added first so that later changes are reported.
    Follow();
    while (!m_stopping) {
        DBusConnection* bus = m_bus.Get();
        pollfd fds[3] = {
            {m_stopPipe[0], POLLIN, 0}, {FdOf(session), POLLIN, 0}, {FdOf(bus), POLLIN, 0}};
        if (poll(fds, bus ? 3 : 2, -1) < 0 && errno != EINTR)
            break;
        if (m_stopping)
            break;
        Pump(session);
        if (bus)
            Pump(bus);
        // The filter merely raises this flag, and the blocking calls in Follow are made here,
        // outside the dispatch. Several signals in one round lead to a single check.
        if (std::exchange(m_recheck, false))
            Follow();
        if (bus && !dbus_connection_get_is_connected(bus)) {
            Debug::Log("Accessibility bus: it went away");
            Leave();
        }
    }
    dbus_connection_remove_filter(session, &AtspiBridge::OnSessionMessage, this);
}

bool AtspiBridge::Enabled() {
    return StatusFlag(m_session.Get(), "IsEnabled") ||
           StatusFlag(m_session.Get(), "ScreenReaderEnabled");
}

void AtspiBridge::Follow() {
    bool wanted = Enabled();
    // Acts just on a difference between wanted and joined. A failed Join leaves m_joined false, so
    // the next status signal tries again.
    if (wanted && !m_joined)
        Join();
    else if (!wanted && m_joined)
        Leave();
}

void AtspiBridge::Join() {
    DBusMessage* reply = CallAndWait(
        m_session.Get(), dbus_message_new_method_call(kBusName, kBusPath, kBusName, "GetAddress"),
        "asking for the accessibility bus");
    if (!reply)
        return;
    const char* address = nullptr;
    // Copied because the address points into the reply, which is released before the address is
    // used.
    std::string where;
    if (dbus_message_get_args(reply, nullptr, DBUS_TYPE_STRING, &address, DBUS_TYPE_INVALID))
        where = address;
    dbus_message_unref(reply);
    std::string error;
    DbusConnection bus = DbusConnection::Open(where, error);
    if (!bus) {
        Debug::Log("Accessibility bus: cannot join it at " + where + ": " + error);
        return;
    }
    // Built on the local connection and moved into the members at the end, so a failure on the way
    // leaves the bridge unjoined.
    auto service = std::make_unique<AtspiService>(
        bus.UniqueName(), [this](uint64_t id, AccessibleAction action, std::string text) {
            // This runs on the bus thread while a call is being answered. The request is handed
            // over before m_wake runs, so whatever it wakes comes after the request.
            Accessibility::Instance().Request(id, action, std::move(text));
            if (m_wake)
                m_wake();
        });
    static const DBusObjectPathVTable kTable{
        nullptr, &AtspiBridge::OnCall, nullptr, nullptr, nullptr, nullptr};
    std::string prefix = AtspiService::kPathPrefix;
    prefix.pop_back();
    // A fallback handler receives calls for the paths below the prefix as well, so nodes need no
    // registration as they come and go. Both handlers are in place before Embed announces the app.
    dbus_connection_register_fallback(bus.Get(), prefix.c_str(), &kTable, this);
    dbus_connection_register_object_path(bus.Get(), "/org/a11y/atspi/cache", &kTable, this);

    DBusMessage* embed = dbus_message_new_method_call(kRegistry, AtspiService::kRootPath,
                                                      "org.a11y.atspi.Socket", "Embed");
    { DbusWriter(embed).Reference(service->BusName(), AtspiService::kRootPath); }
    DBusMessage* desktop = CallAndWait(bus.Get(), embed, "joining the desktop");
    if (!desktop)
        return;
    DBusMessageIter args, ref;
    // The reply names the desktop object as a bus name and a path. If it has another form, the app
    // still joins, without a desktop set.
    if (dbus_message_iter_init(desktop, &args) &&
        dbus_message_iter_get_arg_type(&args) == DBUS_TYPE_STRUCT) {
        dbus_message_iter_recurse(&args, &ref);
        const char* name = nullptr;
        const char* path = nullptr;
        dbus_message_iter_get_basic(&ref, &name);
        dbus_message_iter_next(&ref);
        dbus_message_iter_get_basic(&ref, &path);
        service->SetDesktop(name, path);
    }
    dbus_message_unref(desktop);
    {
        // Both are replaced under one lock, so OnTree never sees a bus without its service, which
        // Emit relies on.
        std::lock_guard lock(m_busMutex);
        m_bus = std::move(bus);
        m_service = std::move(service);
    }
    m_joined = true;
    Debug::Log("Accessibility bus: joined");
    if (m_wake)
        m_wake();
}

void AtspiBridge::Leave() {
    // Does no harm when nothing was joined, so the destructor can call it in every case.
    m_joined = false;
    std::lock_guard lock(m_busMutex);
    m_bus = {};
    m_service.reset();
}

DBusHandlerResult AtspiBridge::OnSessionMessage(DBusConnection*, DBusMessage* message, void* self) {
    if (dbus_message_is_signal(message, "org.freedesktop.DBus.Properties", "PropertiesChanged") ||
        dbus_message_is_signal(message, "org.freedesktop.DBus", "NameOwnerChanged"))
        static_cast<AtspiBridge*>(self)->m_recheck = true;
    // The signal is left unhandled so that other handlers on the connection still get it.
    return DBUS_HANDLER_RESULT_NOT_YET_HANDLED;
}

DBusHandlerResult AtspiBridge::OnCall(DBusConnection* connection, DBusMessage* message,
                                      void* self) {
    auto* bridge = static_cast<AtspiBridge*>(self);
    DBusMessage* reply = nullptr;
    if (dbus_message_has_path(message, "/org/a11y/atspi/cache")) {
        if (!dbus_message_is_method_call(message, "org.a11y.atspi.Cache", "GetItems"))
            return DBUS_HANDLER_RESULT_NOT_YET_HANDLED;
        // Nothing is cached ahead: every node is asked for when wanted.
        reply = dbus_message_new_method_return(message);
        DbusWriter(reply).Array("((so)(so)(so)iiassusau)");
    } else {
        std::shared_ptr<const AtspiView> view;
        {
            std::lock_guard lock(bridge->m_viewMutex);
            // Copying the shared pointer keeps this view alive while it is being read, even if
            // OnTree puts a newer one in place, and the lock is not held while answering.
            view = bridge->m_view;
        }
        AtspiView empty;
        // m_service is read without m_busMutex because, while the thread runs, it is changed on
        // this same thread. Before the first tree, an empty view is used.
        reply =
            bridge->m_service ? bridge->m_service->Answer(message, view ? *view : empty) : nullptr;
    }
    // For a call left unhandled, libdbus itself sends the caller an error.
    if (!reply)
        return DBUS_HANDLER_RESULT_NOT_YET_HANDLED;
    dbus_connection_send(connection, reply, nullptr);
    dbus_message_unref(reply);
    return DBUS_HANDLER_RESULT_HANDLED;
}

void AtspiBridge::OnTree(const std::shared_ptr<const AccessibleTree>& tree,
                         const std::vector<AccessibleEvent>& changes) {
    auto view = std::make_shared<AtspiView>();
    view->tree = tree;
    for (const AccessibleNode& node : tree->Nodes())
        view->rects[node.id] = m_mapping ? m_mapping(node.rect) : ScreenRect{};
    {
        // The new view is in place before the signals go out, so a reader that asks back at once
        // gets the new tree. This lock is released before the bus lock is taken.
        std::lock_guard lock(m_viewMutex);
        m_view = std::move(view);
    }
    std::lock_guard lock(m_busMutex);
    // Without a bus the changes are dropped; a reader that comes later reads the stored view
    // instead.
    if (!m_bus || changes.empty())
        return;
    for (const AccessibleEvent& change : changes)
        Emit(change);
    dbus_connection_flush(m_bus.Get());
}

// Needs m_busMutex held and the bus joined. Each signal has the same body: a detail string, two
// numbers, a variant value and an empty dictionary.
void AtspiBridge::Emit(const AccessibleEvent& event) {
    const std::string path = m_service->PathOf(event.id);
    auto send = [&](const char* interface, const char* member, const std::string& detail,
                    int32_t one, int32_t two, const auto& value) {
        DBusMessage* signal = dbus_message_new_signal(path.c_str(), interface, member);
        {
            DbusWriter out(signal);
            out.String(detail).I32(one).I32(two);
            value(out);
            out.Array("{sv}");
        }
        dbus_connection_send(m_bus.Get(), signal, nullptr);
        dbus_message_unref(signal);
    };
    auto noValue = [](DbusWriter& out) { out.Variant("i").I32(0); };
    auto textValue = [](const std::string& text) {
        // Holds the text by reference, which suffices because send calls it before returning,
        // while the event is still alive.
        return [&text](DbusWriter& out) { out.Variant("s").String(text); };
    };
    auto characters = [](const std::string& text) {
        int32_t count = 0;
        // Counts UTF-8 characters by skipping continuation bytes, which have the form 10xxxxxx:
        // "aé" is 61 C3 A9, and A9 is skipped, giving 2.
        for (unsigned char c : text)
            count += (c & 0xC0) != 0x80;
        return count;
    };
    switch (event.kind) {
        case AccessibleEvent::Kind::ChildAdded:
        case AccessibleEvent::Kind::ChildRemoved: {
            const bool added = event.kind == AccessibleEvent::Kind::ChildAdded;
            const std::string child = m_service->PathOf(event.child);
            send(kObjectEvents, "ChildrenChanged", added ? "add" : "remove", event.index, 0,
                 [&](DbusWriter& out) {
                     out.Variant("(so)").Reference(m_service->BusName(), child);
                 });
            break;
        }
        case AccessibleEvent::Kind::NameChanged:
            send(kObjectEvents, "PropertyChange", "accessible-name", 0, 0, textValue(event.text));
            break;
        case AccessibleEvent::Kind::TextChanged:
            // A change is sent as the removal of the whole old text and the insertion of the new:
            // "ab" to "abc" sends delete 0, 2 and then insert 0, 3. An empty side sends nothing.
            if (!event.oldText.empty())
                send(kObjectEvents, "TextChanged", "delete", 0, characters(event.oldText),
                     textValue(event.oldText));
            if (!event.text.empty())
                send(kObjectEvents, "TextChanged", "insert", 0, characters(event.text),
                     textValue(event.text));
            break;
        case AccessibleEvent::Kind::StateChanged: {
            const bool disabled = event.state == AccessibleState::Disabled;
            // Disabled is reported through its opposite, so the value is inverted: becoming
            // disabled sends 0, while another state being switched on sends 1.
            const int32_t on = (disabled ? !event.on : event.on) ? 1 : 0;
            send(kObjectEvents, "StateChanged", AtspiCodes::StateEventName(event.state), on, 0,
                 noValue);
            // Being disabled touches two states on the bus, so a second signal carries the same
            // value for "enabled".
            if (disabled)
                send(kObjectEvents, "StateChanged", "enabled", on, 0, noValue);
            break;
        }
        case AccessibleEvent::Kind::FocusChanged:
            send(kFocusEvents, "Focus", "", 0, 0, noValue);
            break;
        case AccessibleEvent::Kind::Announcement:
            // Politeness 1: spoken after what is being said.
            send(kObjectEvents, "Announcement", "", 1, 0, textValue(event.text));
            break;
    }
}

}  // namespace rt

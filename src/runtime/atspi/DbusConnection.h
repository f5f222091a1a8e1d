#pragma once

#include <string>

#include <dbus/dbus.h>

namespace rt {

// Owns a private D-Bus connection: closes and releases it when it goes.
// libdbus' own locking makes it usable from more than one thread.
class DbusConnection {
public:
    DbusConnection() = default;
    explicit DbusConnection(DBusConnection* connection) : m_connection(connection) {}
    DbusConnection(const DbusConnection&) = delete;
    DbusConnection& operator=(const DbusConnection&) = delete;
    DbusConnection(DbusConnection&& other) noexcept;
    DbusConnection& operator=(DbusConnection&& other) noexcept;
    ~DbusConnection();

    // The session bus (from DBUS_SESSION_BUS_ADDRESS, else the user's bus
    // in XDG_RUNTIME_DIR); empty with the reason in `error` when there is none.
    static DbusConnection Session(std::string& error);
    // A bus at this address, registered (it has a unique name).
    static DbusConnection Open(const std::string& address, std::string& error);

    DBusConnection* Get() const { return m_connection; }
    explicit operator bool() const { return m_connection != nullptr; }
    std::string UniqueName() const;

private:
    DBusConnection* m_connection = nullptr;
};

}  // namespace rt

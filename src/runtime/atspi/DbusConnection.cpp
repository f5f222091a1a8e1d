/*
 * Opens private libdbus connections and ties each handle's lifetime to a C++ object. On failure
 * both factories return an empty object and put the reason in the caller's string, so the result
 * has to be tested before its handle is used. Moving leaves the source null, so a handle is closed
 * just once.
 */
#include "runtime/atspi/DbusConnection.h"

#include <cstdlib>
#include <filesystem>
#include <string_view>
#include <utility>

namespace rt {

namespace {

// The error's message, and the error freed.
std::string Take(DBusError& error) {
    // Copied first, because dbus_error_free releases the text that message points to.
    std::string message = error.message ? error.message : "unknown D-Bus error";
    dbus_error_free(&error);
    return message;
}

}  // namespace

DbusConnection::DbusConnection(DbusConnection&& other) noexcept
    : m_connection(std::exchange(other.m_connection, nullptr)) {}

DbusConnection& DbusConnection::operator=(DbusConnection&& other) noexcept {
    if (this != &other) {
        // The old handle moves into a local that closes it on return. Without the self check,
        // assigning an object to itself would close its own connection.
        DbusConnection gone(std::move(*this));
        m_connection = std::exchange(other.m_connection, nullptr);
    }
    return *this;
}

DbusConnection::~DbusConnection() {
    if (!m_connection)
        return;
    // libdbus wants a private connection closed before its last reference is dropped.
    dbus_connection_close(m_connection);
    dbus_connection_unref(m_connection);
}

DbusConnection DbusConnection::Session(std::string& error) {
    // Without an address libdbus would fall back to launching a bus of its
    // own for the display, which would outlive the app; "disabled:" is how
    // the window says there is none.
    const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    const char* runtimeDir = std::getenv("XDG_RUNTIME_DIR");
    std::error_code ignored;
    if (address && std::string_view(address).starts_with("disabled:"))
        address = nullptr;
    if ((!address || !*address) &&
        !(runtimeDir && *runtimeDir &&
          std::filesystem::exists(std::filesystem::path(runtimeDir) / "bus", ignored))) {
        error = "DBUS_SESSION_BUS_ADDRESS is not set and there is no user bus";
        return {};
    }
    DBusError failure;
    dbus_error_init(&failure);
    DBusConnection* connection = dbus_bus_get_private(DBUS_BUS_SESSION, &failure);
    if (!connection) {
        error = Take(failure);
        return {};
    }
    // Connections from dbus_bus_get_private end the process on disconnect by default; this keeps
    // the app running when the bus goes.
    dbus_connection_set_exit_on_disconnect(connection, FALSE);
    return DbusConnection(connection);
}

DbusConnection DbusConnection::Open(const std::string& address, std::string& error) {
    DBusError failure;
    dbus_error_init(&failure);
    DbusConnection connection(dbus_connection_open_private(address.c_str(), &failure));
    if (!connection) {
        error = Take(failure);
        return {};
    }
    dbus_connection_set_exit_on_disconnect(connection.Get(), FALSE);
    // Opening by address does not register with the bus, so there is no unique name until this
    // succeeds. On failure the local connection closes itself.
    if (!dbus_bus_register(connection.Get(), &failure)) {
        error = Take(failure);
        return {};
    }
    return connection;
}

std::string DbusConnection::UniqueName() const {
    const char* name = m_connection ? dbus_bus_get_unique_name(m_connection) : nullptr;
    return name ? name : "";
}

}  // namespace rt

/*
 * Builds message contents through nested libdbus iterators. A child writer opens a container on
 * its parent's iterator and closes it in its destructor, so children must end before the parent
 * appends again. The child points into the parent, which must therefore neither move nor go while
 * a child is open.
 */
#include "runtime/atspi/DbusWriter.h"

#include <utility>

namespace rt {

DbusWriter::DbusWriter(DbusWriter& parent, int type, const char* signature)
    : m_parent(&parent.m_iter) {
    dbus_message_iter_open_container(m_parent, type, signature, &m_iter);
}

// Clearing the source's parent leaves one writer to close the container.
DbusWriter::DbusWriter(DbusWriter&& other) noexcept
    : m_iter(other.m_iter), m_parent(std::exchange(other.m_parent, nullptr)) {}

DbusWriter::~DbusWriter() {
    if (m_parent)
        dbus_message_iter_close_container(m_parent, &m_iter);
}

void DbusWriter::Basic(int type, const void* value) {
    dbus_message_iter_append_basic(&m_iter, type, value);
}

DbusWriter& DbusWriter::String(const std::string& value) {
    // D-Bus strings are valid UTF-8 without NUL; the tree's texts are UTF-8.
    const char* text = value.c_str();
    // Text that is not valid UTF-8 goes out as an empty string, since libdbus does not accept it
    // in a message.
    if (!dbus_validate_utf8(text, nullptr))
        text = "";
    Basic(DBUS_TYPE_STRING, &text);
    return *this;
}

// The value must already be a valid object path; it is not checked here.
DbusWriter& DbusWriter::Path(const std::string& value) {
    const char* path = value.c_str();
    Basic(DBUS_TYPE_OBJECT_PATH, &path);
    return *this;
}

DbusWriter& DbusWriter::U32(uint32_t value) {
    dbus_uint32_t v = value;
    Basic(DBUS_TYPE_UINT32, &v);
    return *this;
}

DbusWriter& DbusWriter::I32(int32_t value) {
    dbus_int32_t v = value;
    Basic(DBUS_TYPE_INT32, &v);
    return *this;
}

DbusWriter& DbusWriter::I16(int16_t value) {
    dbus_int16_t v = value;
    Basic(DBUS_TYPE_INT16, &v);
    return *this;
}

DbusWriter& DbusWriter::Bool(bool value) {
    // libdbus reads a four-byte dbus_bool_t through the pointer, so a one-byte bool cannot be
    // passed directly.
    dbus_bool_t v = value ? TRUE : FALSE;
    Basic(DBUS_TYPE_BOOLEAN, &v);
    return *this;
}

DbusWriter& DbusWriter::Double(double value) {
    Basic(DBUS_TYPE_DOUBLE, &value);
    return *this;
}

DbusWriter& DbusWriter::Reference(const std::string& bus, const std::string& path) {
    // The temporary struct writer closes at the end of this statement, before the caller can
    // append more.
    Struct().String(bus).Path(path);
    return *this;
}

}  // namespace rt

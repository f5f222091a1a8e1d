#pragma once

#include <cstdint>
#include <string>

#include <dbus/dbus.h>

namespace rt {

// Appends values to a D-Bus message, one container level at a time: a
// writer opened on a container writes into it and closes it when it goes.
// Out of memory is fatal in libdbus' own allocations as in ours.
class DbusWriter {
public:
    explicit DbusWriter(DBusMessage* message) { dbus_message_iter_init_append(message, &m_iter); }
    DbusWriter(const DbusWriter&) = delete;
    DbusWriter& operator=(const DbusWriter&) = delete;
    ~DbusWriter();

    DbusWriter& String(const std::string& value);
    DbusWriter& Path(const std::string& value);
    DbusWriter& U32(uint32_t value);
    DbusWriter& I32(int32_t value);
    DbusWriter& I16(int16_t value);
    DbusWriter& Bool(bool value);
    DbusWriter& Double(double value);

    // A container inside this one; `signature` is its contents' type for
    // arrays and variants, empty for structs and dict entries.
    DbusWriter Struct() { return DbusWriter(*this, DBUS_TYPE_STRUCT, nullptr); }
    DbusWriter Entry() { return DbusWriter(*this, DBUS_TYPE_DICT_ENTRY, nullptr); }
    DbusWriter Array(const char* signature) {
        return DbusWriter(*this, DBUS_TYPE_ARRAY, signature);
    }
    DbusWriter Variant(const char* signature) {
        return DbusWriter(*this, DBUS_TYPE_VARIANT, signature);
    }

    // A reference to an accessible object: (bus name, object path).
    DbusWriter& Reference(const std::string& bus, const std::string& path);

    DbusWriter(DbusWriter&& other) noexcept;

private:
    DbusWriter(DbusWriter& parent, int type, const char* signature);
    void Basic(int type, const void* value);

    DBusMessageIter m_iter{};
    DBusMessageIter* m_parent = nullptr;
};

}  // namespace rt

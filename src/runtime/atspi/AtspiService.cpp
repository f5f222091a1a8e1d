/*
 * Answers the accessibility bus's method calls from one view of the tree. A call's object path is
 * turned into a node id, the node is looked up in the view, and the call's interface picks the
 * handler, which builds the reply from that node. Nothing in the tree is changed here: actions and
 * new text are handed to the request callback, and the reply does not wait for their outcome. What
 * lasts between calls is the bus name, the desktop's reference and the application id that the
 * registry sets.
 */
#include "runtime/atspi/AtspiService.h"

#include <charconv>
#include <cstring>
#include <utility>
#include <vector>

#include "runtime/atspi/AtspiCodes.h"

namespace rt {

namespace {

// These names are both matched against incoming calls and sent out by GetInterfaces, so they have
// to be the exact names that AT-SPI clients use.
constexpr const char* kAccessible = "org.a11y.atspi.Accessible";
constexpr const char* kApplication = "org.a11y.atspi.Application";
constexpr const char* kComponent = "org.a11y.atspi.Component";
constexpr const char* kAction = "org.a11y.atspi.Action";
constexpr const char* kText = "org.a11y.atspi.Text";
constexpr const char* kEditableText = "org.a11y.atspi.EditableText";
constexpr const char* kProperties = "org.freedesktop.DBus.Properties";
constexpr uint32_t kLayerWidget = 3;
constexpr uint32_t kLayerWindow = 7;

bool HasText(const AccessibleNode& node) {
    return node.role == AccessibleRole::Text || node.role == AccessibleRole::Status ||
           node.role == AccessibleRole::EditField;
}

// The actions the Action interface lists: all but setting text, which is
// EditableText's.
std::vector<AccessibleAction> Listed(const AccessibleNode& node) {
    // The order of kAllAccessibleActions decides the index a client uses. GetActions, GetName,
    // DoAction and NActions all go through this list, so within one view they agree on which
    // action an index means.
    std::vector<AccessibleAction> listed;
    for (AccessibleAction action : kAllAccessibleActions)
        if (action != AccessibleAction::SetText && node.Offers(action))
            listed.push_back(action);
    return listed;
}

// Counts UTF-8 characters by skipping continuation bytes, those of the form 10xxxxxx. "aé" is
// three bytes (61 C3 A9), and A9 is skipped, so the count is 2. The bus's offsets are in
// characters, not bytes.
size_t Characters(const std::string& text) {
    size_t count = 0;
    for (unsigned char c : text)
        count += (c & 0xC0) != 0x80;
    return count;
}

// The byte offset of the character at `index` (the end when past it).
size_t ByteAt(const std::string& text, size_t index) {
    size_t seen = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if ((static_cast<unsigned char>(text[i]) & 0xC0) == 0x80)
            continue;
        // Compared before it is incremented, so index 0 matches the first character. In "aéb",
        // index 2 passes over "a" at byte 0 and "é" at byte 1 and returns byte 3.
        if (seen++ == index)
            return i;
    }
    return text.size();
}

// Characters start..end of the text; a negative end means its end.
std::string Slice(const std::string& text, int32_t start, int32_t end) {
    const size_t count = Characters(text);
    size_t from = start < 0 ? 0 : std::min<size_t>(static_cast<size_t>(start), count);
    size_t to = end < 0 ? count : std::min<size_t>(static_cast<size_t>(end), count);
    // Without this check the byte length below would be an unsigned difference below zero, and the
    // huge result would make substr return the whole rest of the text. Equal ends pass through and
    // give an empty string.
    if (to < from)
        return {};
    // Both ends are turned into byte offsets, so a character is never cut in half. For "aéb" with
    // start 1 and end 2 the offsets are 1 and 3, which gives the two bytes of "é".
    size_t a = ByteAt(text, from);
    return text.substr(a, ByteAt(text, to) - a);
}

DBusMessage* ErrorReply(DBusMessage* call, const char* name, const std::string& message) {
    return dbus_message_new_error(call, name, message.c_str());
}

}  // namespace

// What a handler needs for one call. It refers to the message, view and node without owning them,
// so it must not outlive the Answer call that made it.
struct AtspiService::Call {
    DBusMessage* message;
    const AtspiView& view;
    const AccessibleNode& node;
    std::string member;

    // Pairs of a D-Bus type and where its value goes, as libdbus takes them.
    template <class... T>
    bool Read(T... typesAndValues) {
        // The values are read from the first argument on, and false means that one is absent or
        // has another type. Strings come back as pointers into the message: they must not be freed
        // and hold only as long as the message does.
        DBusError error;
        dbus_error_init(&error);
        bool ok = dbus_message_get_args(message, &error, typesAndValues..., DBUS_TYPE_INVALID);
        dbus_error_free(&error);
        return ok;
    }
    DBusMessage* Reply() const { return dbus_message_new_method_return(message); }
    DBusMessage* BadArguments() const {
        return ErrorReply(message, DBUS_ERROR_INVALID_ARGS, "wrong arguments for " + member);
    }
    // A node that has no rectangle in the view gets a default ScreenRect instead of an error.
    ScreenRect Rect() const {
        auto at = view.rects.find(node.id);
        return at == view.rects.end() ? ScreenRect{} : at->second;
    }
};

AtspiService::AtspiService(std::string busName, Request request)
    : m_busName(std::move(busName)), m_request(std::move(request)) {}

// Kept for the root's Parent property. Until a desktop bus name is set, that property falls back
// on the application's own bus name.
void AtspiService::SetDesktop(std::string bus, std::string path) {
    m_desktopBus = std::move(bus);
    m_desktopPath = std::move(path);
}

// Answer reverses this mapping: the root has a fixed path, and any other node has the prefix
// followed by its id in decimal, so node 42 ends in "42". A change to one side has to be made to
// the other.
std::string AtspiService::PathOf(uint64_t id) const {
    return id == AccessibleNode::kRootId ? kRootPath : kPathPrefix + std::to_string(id);
}

void AtspiService::WriteReference(DbusWriter& out, uint64_t id) const {
    out.Reference(m_busName, PathOf(id));
}

// Null means the message is not for this service: it is no method call, or its path lies outside
// the prefix. Otherwise the caller gets a new message, either a reply or an error, and has to
// release it.
DBusMessage* AtspiService::Answer(DBusMessage* message, const AtspiView& view) {
    const char* path = dbus_message_get_path(message);
    const char* interface = dbus_message_get_interface(message);
    const char* member = dbus_message_get_member(message);
    if (!path || !member || dbus_message_get_type(message) != DBUS_MESSAGE_TYPE_METHOD_CALL)
        return nullptr;
    const size_t prefix = std::strlen(kPathPrefix);
    if (std::strncmp(path, kPathPrefix, prefix) != 0)
        return nullptr;
    std::string_view rest(path + prefix);
    uint64_t id = AccessibleNode::kRootId;
    if (rest != "root") {
        auto [end, code] = std::from_chars(rest.data(), rest.data() + rest.size(), id);
        // from_chars leaves id untouched when it finds no number, which would make a malformed
        // path mean the root, and it stops quietly at the first other character, which would make
        // "12x" mean node 12. Both cases, and a number too large for 64 bits, are sent to
        // kNoParent so that the lookup fails.
        if (code != std::errc() || end != rest.data() + rest.size())
            id = AccessibleNode::kNoParent;
    }
    const AccessibleNode* node = view.tree ? view.tree->Find(id) : nullptr;
    if (!node)
        return ErrorReply(message, DBUS_ERROR_UNKNOWN_OBJECT,
                          std::string(path) + " is not on the screen any more");
    Call call{message, view, *node, member};
    const std::string iface = interface ? interface : "";
    DBusMessage* reply = nullptr;
    // The conditions on each interface are the ones GetInterfaces uses, so a node answers just
    // what it advertises, besides Properties. D-Bus lets a caller leave the interface out, and
    // such a call is tried as an Accessible one.
    if (iface == kProperties)
        reply = Properties(call);
    else if (iface == kAccessible || iface.empty())
        reply = Accessible(call);
    else if (iface == kApplication && id == AccessibleNode::kRootId)
        reply = Application(call);
    else if (iface == kComponent && id != AccessibleNode::kRootId)
        reply = Component(call);
    else if (iface == kAction && !Listed(*node).empty())
        reply = Action(call);
    else if (iface == kText && HasText(*node))
        reply = Text(call);
    else if (iface == kEditableText && node->role == AccessibleRole::EditField)
        reply = EditableText(call);
    // A handler returns null for a member it does not know, while wrong arguments come back as a
    // ready error reply. That is why only null turns into the unknown method error.
    if (reply)
        return reply;
    return ErrorReply(message, DBUS_ERROR_UNKNOWN_METHOD,
                      "no method " + iface + "." + call.member + " on " + path);
}

// The reply is created before the member is known, so a branch that does not return it has to
// unref it first.
DBusMessage* AtspiService::Accessible(Call& call) {
    const AccessibleNode& node = call.node;
    const AccessibleTree& tree = *call.view.tree;
    const std::string& m = call.member;
    DBusMessage* reply = call.Reply();
    DbusWriter out(reply);
    if (m == "GetChildren") {
        DbusWriter list = out.Array("(so)");
        for (uint64_t child : node.children)
            WriteReference(list, child);
    } else if (m == "GetChildAtIndex") {
        int32_t index = 0;
        if (!call.Read(DBUS_TYPE_INT32, &index)) {
            dbus_message_unref(reply);
            return call.BadArguments();
        }
        // An index out of range is not an error: the client gets a reference to the bus's null
        // object, so the reply keeps its signature.
        if (index >= 0 && static_cast<size_t>(index) < node.children.size())
            WriteReference(out, node.children[static_cast<size_t>(index)]);
        else
            out.Reference(m_busName, "/org/a11y/atspi/null");
    } else if (m == "GetIndexInParent") {
        // Stays -1 when the parent is not in the tree.
        int32_t index = -1;
        if (const AccessibleNode* parent = tree.Find(node.parent))
            for (size_t i = 0; i < parent->children.size(); ++i)
                if (parent->children[i] == node.id)
                    index = static_cast<int32_t>(i);
        out.I32(index);
    } else if (m == "GetRelationSet") {
        // No relations are reported, but the empty array has to be there, since the client expects
        // a reply of this type.
        out.Array("(ua(so))");
    } else if (m == "GetRole") {
        out.U32(AtspiCodes::Role(node.role));
    } else if (m == "GetRoleName" || m == "GetLocalizedRoleName") {
        out.String(AtspiCodes::RoleName(node.role));
    } else if (m == "GetState") {
        // The words go out in array order, states 0 to 31 first and 32 to 63 second.
        DbusWriter bits = out.Array("u");
        for (uint32_t word : AtspiCodes::States(node))
            bits.U32(word);
    } else if (m == "GetAttributes") {
        DbusWriter map = out.Array("{ss}");
        // A live node asks screen readers to speak its changes when they are next idle, without
        // interrupting what is being said.
        if (node.live) {
            map.Entry().String("live").String("polite");
            map.Entry().String("container-live").String("polite");
        }
        if (!node.path.empty())
            map.Entry().String("id").String(node.path);
    } else if (m == "GetApplication") {
        WriteReference(out, AccessibleNode::kRootId);
    } else if (m == "GetInterfaces") {
        DbusWriter names = out.Array("s");
        names.String(kAccessible);
        if (node.id == AccessibleNode::kRootId)
            names.String(kApplication);
        else
            names.String(kComponent);
        if (!Listed(node).empty())
            names.String(kAction);
        if (HasText(node))
            names.String(kText);
        if (node.role == AccessibleRole::EditField)
            names.String(kEditableText);
    } else {
        dbus_message_unref(reply);
        return nullptr;
    }
    return reply;
}

DBusMessage* AtspiService::Application(Call& call) {
    DBusMessage* reply = call.Reply();
    DbusWriter out(reply);
    if (call.member == "GetLocale") {
        out.String("en_US.UTF-8");
    } else if (call.member == "GetApplicationBusAddress") {
        out.String("");  // no peer-to-peer bus: everything goes over the registry's
    } else {
        dbus_message_unref(reply);
        return nullptr;
    }
    return reply;
}

DBusMessage* AtspiService::Component(Call& call) {
    const std::string& m = call.member;
    const ScreenRect rect = call.Rect();
    DBusMessage* reply = call.Reply();
    DbusWriter out(reply);
    // Window and screen coordinates are told alike: the app does not know
    // where the window manager put its window.
    if (m == "GetExtents") {
        // The client expects the four numbers as one struct here, whereas GetPosition and GetSize
        // return two separate integers.
        out.Struct().I32(rect.x).I32(rect.y).I32(rect.width).I32(rect.height);
    } else if (m == "GetPosition") {
        out.I32(rect.x).I32(rect.y);
    } else if (m == "GetSize") {
        out.I32(rect.width).I32(rect.height);
    } else if (m == "Contains") {
        int32_t x = 0, y = 0;
        uint32_t kind = 0;
        if (!call.Read(DBUS_TYPE_INT32, &x, DBUS_TYPE_INT32, &y, DBUS_TYPE_UINT32, &kind)) {
            dbus_message_unref(reply);
            return call.BadArguments();
        }
        // The right and bottom edges are outside: with x 10 and width 5, the points 10 to 14 are
        // inside and 15 is not. Neighbours that share an edge thus never both hold a point. The
        // coordinate kind is read but makes no difference.
        out.Bool(x >= rect.x && y >= rect.y && x < rect.x + rect.width && y < rect.y + rect.height);
    } else if (m == "GetAccessibleAtPoint") {
        int32_t x = 0, y = 0;
        uint32_t kind = 0;
        if (!call.Read(DBUS_TYPE_INT32, &x, DBUS_TYPE_INT32, &y, DBUS_TYPE_UINT32, &kind)) {
            dbus_message_unref(reply);
            return call.BadArguments();
        }
        // The last child that holds the point lies on top.
        uint64_t hit = AccessibleNode::kNoParent;
        // Only direct children are tested, so a client that wants the deepest node has to ask the
        // returned child again. A child without a rectangle cannot be hit.
        for (uint64_t child : call.node.children) {
            auto at = call.view.rects.find(child);
            if (at == call.view.rects.end())
                continue;
            const ScreenRect& r = at->second;
            if (x >= r.x && y >= r.y && x < r.x + r.width && y < r.y + r.height)
                hit = child;
        }
        if (hit == AccessibleNode::kNoParent)
            out.Reference(m_busName, "/org/a11y/atspi/null");
        else
            WriteReference(out, hit);
    } else if (m == "GetLayer") {
        out.U32(call.node.role == AccessibleRole::Window ? kLayerWindow : kLayerWidget);
    } else if (m == "GetMDIZOrder") {
        out.I16(0);
    } else if (m == "GetAlpha") {
        out.Double(1.0);
    } else if (m == "GrabFocus") {
        // The answer says whether the node offers the action, not whether focus has moved. The
        // scroll calls below work the same way.
        bool can = call.node.Offers(AccessibleAction::Focus);
        if (can)
            m_request(call.node.id, AccessibleAction::Focus, {});
        out.Bool(can);
    } else if (m == "ScrollTo" || m == "ScrollToPoint") {
        bool can = call.node.Offers(AccessibleAction::ScrollIntoView);
        if (can)
            m_request(call.node.id, AccessibleAction::ScrollIntoView, {});
        out.Bool(can);
    } else {
        dbus_message_unref(reply);
        return nullptr;
    }
    return reply;
}

DBusMessage* AtspiService::Action(Call& call) {
    const std::vector<AccessibleAction> listed = Listed(call.node);
    const std::string& m = call.member;
    // Handled before the index is read, because it is the one member here that takes no argument.
    if (m == "GetActions") {
        DBusMessage* reply = call.Reply();
        DbusWriter out(reply);
        DbusWriter list = out.Array("(sss)");
        for (AccessibleAction action : listed)
            list.Struct().String(std::string(ActionName(action))).String("").String("");
        return reply;
    }
    int32_t index = -1;
    if (!call.Read(DBUS_TYPE_INT32, &index))
        return call.BadArguments();
    // Checked once for the members below: a bad index makes DoAction answer false and GetName
    // answer an empty string, and neither touches the list.
    const bool valid = index >= 0 && static_cast<size_t>(index) < listed.size();
    DBusMessage* reply = call.Reply();
    DbusWriter out(reply);
    if (m == "DoAction") {
        if (valid)
            m_request(call.node.id, listed[static_cast<size_t>(index)], {});
        out.Bool(valid);
    } else if (m == "GetName" || m == "GetLocalizedName") {
        out.String(valid ? std::string(ActionName(listed[static_cast<size_t>(index)])) : "");
    } else if (m == "GetDescription" || m == "GetKeyBinding") {
        out.String("");
    } else {
        dbus_message_unref(reply);
        return nullptr;
    }
    return reply;
}

DBusMessage* AtspiService::Text(Call& call) {
    const std::string& text = call.node.text;
    const int32_t count = static_cast<int32_t>(Characters(text));
    const std::string& m = call.member;
    DBusMessage* reply = call.Reply();
    DbusWriter out(reply);
    if (m == "GetText") {
        int32_t start = 0, end = -1;
        if (!call.Read(DBUS_TYPE_INT32, &start, DBUS_TYPE_INT32, &end)) {
            dbus_message_unref(reply);
            return call.BadArguments();
        }
        out.String(Slice(text, start, end));
    } else if (m == "GetCharacterAtOffset") {
        int32_t offset = 0;
        if (!call.Read(DBUS_TYPE_INT32, &offset)) {
            dbus_message_unref(reply);
            return call.BadArguments();
        }
        // An offset outside the text gives an empty string, and the code then stays 0.
        std::string one = offset >= 0 && offset < count ? Slice(text, offset, offset + 1) : "";
        // The code point of the UTF-8 character.
        int32_t code = 0;
        if (!one.empty()) {
            auto lead = static_cast<unsigned char>(one[0]);
            // The lead byte tells how many bytes follow, and the mask drops its length bits. For
            // "é" (C3 A9) one byte follows: C3 & 1F is 3, and 3 shifted by 6 with 29 added gives
            // E9, which is U+00E9. The loop also checks the size, so a sequence cut short is not
            // read past its end.
            int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
            code = extra ? lead & (0x3F >> extra) : lead;
            for (int i = 1; i <= extra && static_cast<size_t>(i) < one.size(); ++i)
                code = (code << 6) | (static_cast<unsigned char>(one[i]) & 0x3F);
        }
        out.I32(code);
    } else if (m == "GetStringAtOffset" || m == "GetTextAtOffset" || m == "GetTextBeforeOffset" ||
               m == "GetTextAfterOffset") {
        // One line of text: every unit of it is the whole text.
        out.String(text).I32(0).I32(count);
    } else if (m == "GetNSelections") {
        out.I32(0);
    } else if (m == "GetSelection") {
        out.I32(0).I32(0);
    } else if (m == "SetCaretOffset" || m == "AddSelection" || m == "RemoveSelection" ||
               m == "SetSelection") {
        out.Bool(false);
    } else if (m == "GetDefaultAttributes" || m == "GetDefaultAttributeSet") {
        out.Array("{ss}");
    } else if (m == "GetAttributes" || m == "GetAttributeRun") {
        out.Array("{ss}");
        out.I32(0).I32(count);
    } else if (m == "GetCharacterExtents" || m == "GetRangeExtents") {
        // The node's whole rectangle stands for any character or range, as no glyph positions are
        // kept. The numbers go out as four plain integers, unlike the struct of GetExtents.
        const ScreenRect rect = call.Rect();
        out.I32(rect.x).I32(rect.y).I32(rect.width).I32(rect.height);
    } else {
        dbus_message_unref(reply);
        return nullptr;
    }
    return reply;
}

// Every edit is worked out as the complete new text and sent as a single SetText request. It
// starts from the text in this view, so an edit that is still waiting to be done is not part of
// it.
DBusMessage* AtspiService::EditableText(Call& call) {
    const std::string& text = call.node.text;
    const std::string& m = call.member;
    std::string changed;
    if (m == "SetTextContents") {
        const char* contents = nullptr;
        if (!call.Read(DBUS_TYPE_STRING, &contents))
            return call.BadArguments();
        changed = contents;
    } else if (m == "InsertText") {
        int32_t position = 0, length = 0;
        const char* inserted = nullptr;
        if (!call.Read(DBUS_TYPE_INT32, &position, DBUS_TYPE_STRING, &inserted, DBUS_TYPE_INT32,
                       &length))
            return call.BadArguments();
        // The length counts characters, as the position does. Inserting "XY" with length 2 at
        // position 2 of "abcd" joins "ab", "XY" and "cd".
        std::string piece = Slice(inserted, 0, length < 0 ? -1 : length);
        changed = Slice(text, 0, position) + piece + Slice(text, position, -1);
    } else if (m == "DeleteText") {
        int32_t start = 0, end = 0;
        if (!call.Read(DBUS_TYPE_INT32, &start, DBUS_TYPE_INT32, &end))
            return call.BadArguments();
        // Keeps what lies before start and from end on: 2 to 4 in "abcdef" leaves "abef".
        changed = Slice(text, 0, start) + Slice(text, end, -1);
    } else if (m == "CopyText" || m == "CutText" || m == "PasteText") {
        DBusMessage* reply = call.Reply();
        DbusWriter(reply).Bool(false);  // no clipboard on the phone screen
        return reply;
    } else {
        return nullptr;
    }
    // True in the reply below means that the request was handed on. The new text can be read once
    // a view that contains it is being served.
    m_request(call.node.id, AccessibleAction::SetText, std::move(changed));
    DBusMessage* reply = call.Reply();
    DbusWriter(reply).Bool(true);
    return reply;
}

// Writes one property as a variant and returns true, or returns false with nothing written. GetAll
// relies on this to find out which names belong to an interface, so a new branch must not write
// before it knows the name.
bool AtspiService::Property(const Call& call, const std::string& interface, const std::string& name,
                            DbusWriter& out) const {
    const AccessibleNode& node = call.node;
    if (interface == kAccessible) {
        if (name == "Name") {
            out.Variant("s").String(node.name);
        } else if (name == "Description" || name == "HelpText") {
            out.Variant("s").String("");
        } else if (name == "Locale") {
            out.Variant("s").String("en_US.UTF-8");
        } else if (name == "AccessibleId") {
            out.Variant("s").String(node.path);
        } else if (name == "Parent") {
            DbusWriter value = out.Variant("(so)");
            if (node.id == AccessibleNode::kRootId)
                value.Reference(m_desktopBus.empty() ? m_busName : m_desktopBus, m_desktopPath);
            else
                WriteReference(value, node.parent);
        } else if (name == "ChildCount") {
            out.Variant("i").I32(static_cast<int32_t>(node.children.size()));
        } else {
            return false;
        }
        return true;
    }
    if (interface == kApplication && node.id == AccessibleNode::kRootId) {
        if (name == "ToolkitName")
            out.Variant("s").String("Velmora runtime");
        else if (name == "Version")
            out.Variant("s").String("1.0");
        else if (name == "AtspiVersion")
            out.Variant("s").String("2.1");
        else if (name == "Id")
            out.Variant("i").I32(m_appId);
        else
            return false;
        return true;
    }
    if (interface == kAction && !Listed(node).empty() && name == "NActions") {
        out.Variant("i").I32(static_cast<int32_t>(Listed(node).size()));
        return true;
    }
    if (interface == kText && HasText(node)) {
        if (name == "CharacterCount")
            out.Variant("i").I32(static_cast<int32_t>(Characters(node.text)));
        else if (name == "CaretOffset")
            out.Variant("i").I32(static_cast<int32_t>(Characters(node.text)));
        else
            return false;
        return true;
    }
    return false;
}

DBusMessage* AtspiService::Properties(Call& call) {
    const char* interface = nullptr;
    const char* name = nullptr;
    if (call.member == "Get") {
        if (!call.Read(DBUS_TYPE_STRING, &interface, DBUS_TYPE_STRING, &name))
            return call.BadArguments();
        DBusMessage* reply = call.Reply();
        bool found = false;
        {
            DbusWriter out(reply);
            found = Property(call, interface, name, out);
        }
        if (found)
            return reply;
        dbus_message_unref(reply);
        return ErrorReply(call.message, DBUS_ERROR_UNKNOWN_PROPERTY,
                          std::string("no property ") + interface + "." + name);
    }
    if (call.member == "GetAll") {
        if (!call.Read(DBUS_TYPE_STRING, &interface))
            return call.BadArguments();
        // Holds the names of all interfaces together, and Property picks those that fit the one
        // asked for. A new property has to be added here as well, or only Get will find it.
        static const char* const kNames[] = {
            "Name",       "Description", "Locale",         "AccessibleId", "Parent",
            "ChildCount", "HelpText",    "ToolkitName",    "Version",      "AtspiVersion",
            "Id",         "NActions",    "CharacterCount", "CaretOffset"};
        DBusMessage* reply = call.Reply();
        {
            DbusWriter out(reply);
            DbusWriter map = out.Array("{sv}");
            for (const char* each : kNames) {
                // Written into a scratch message first: only known ones go in.
                DBusMessage* scratch = dbus_message_new_method_return(call.message);
                bool known = false;
                {
                    DbusWriter probe(scratch);
                    known = Property(call, interface, each, probe);
                }
                dbus_message_unref(scratch);
                if (!known)
                    continue;
                // Opened only once the name is known to exist, because each map entry needs both a
                // key and a value. An interface without properties gives an empty map.
                DbusWriter entry = map.Entry();
                entry.String(each);
                Property(call, interface, each, entry);
            }
        }
        return reply;
    }
    if (call.member == "Set") {
        // The registry numbers the applications it holds.
        DBusMessageIter args;
        // The arguments are walked by hand because dbus_message_get_args does not read variants.
        // Each step checks the type before it takes the value, and any mismatch ends in the
        // read-only error below.
        const char* setInterface = nullptr;
        const char* setName = nullptr;
        if (dbus_message_iter_init(call.message, &args) &&
            dbus_message_iter_get_arg_type(&args) == DBUS_TYPE_STRING) {
            dbus_message_iter_get_basic(&args, &setInterface);
            if (dbus_message_iter_next(&args) &&
                dbus_message_iter_get_arg_type(&args) == DBUS_TYPE_STRING) {
                dbus_message_iter_get_basic(&args, &setName);
                DBusMessageIter variant;
                if (dbus_message_iter_next(&args) &&
                    dbus_message_iter_get_arg_type(&args) == DBUS_TYPE_VARIANT) {
                    dbus_message_iter_recurse(&args, &variant);
                    if (std::string(setInterface) == kApplication && std::string(setName) == "Id" &&
                        dbus_message_iter_get_arg_type(&variant) == DBUS_TYPE_INT32) {
                        dbus_int32_t id = 0;
                        dbus_message_iter_get_basic(&variant, &id);
                        // Kept so that a later Get of Id returns the number the registry gave.
                        m_appId = id;
                        return call.Reply();
                    }
                }
            }
        }
        return ErrorReply(call.message, DBUS_ERROR_PROPERTY_READ_ONLY, "only the Id can be set");
    }
    return nullptr;
}

}  // namespace rt

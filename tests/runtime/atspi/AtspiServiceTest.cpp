#include "runtime/atspi/AtspiService.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "runtime/core/GameObject.h"
#include "runtime/ui/Accessibility.h"
#include "runtime/ui/Button.h"
#include "runtime/ui/InputField.h"
#include "runtime/ui/RectTransform.h"
#include "runtime/ui/Text.h"
#include "support/TestWorld.h"

namespace {

constexpr const char* kBus = ":1.7";

// A reply, released when it goes.
struct Reply {
    DBusMessage* message = nullptr;
    ~Reply() {
        if (message)
            dbus_message_unref(message);
    }
    bool IsError(const char* name) const {
        return message && dbus_message_get_type(message) == DBUS_MESSAGE_TYPE_ERROR &&
               std::string(dbus_message_get_error_name(message)) == name;
    }
    template <class T>
    T Basic() const {
        DBusMessageIter args;
        T value{};
        if (message && dbus_message_iter_init(message, &args))
            dbus_message_iter_get_basic(&args, &value);
        return value;
    }
    std::string String() const { return Basic<const char*>() ? Basic<const char*>() : ""; }
    // The first argument, an array of basic values.
    template <class T>
    std::vector<T> Array() const {
        std::vector<T> values;
        DBusMessageIter args, items;
        if (!message || !dbus_message_iter_init(message, &args) ||
            dbus_message_iter_get_arg_type(&args) != DBUS_TYPE_ARRAY)
            return values;
        dbus_message_iter_recurse(&args, &items);
        while (dbus_message_iter_get_arg_type(&items) != DBUS_TYPE_INVALID) {
            T value{};
            dbus_message_iter_get_basic(&items, &value);
            values.push_back(value);
            dbus_message_iter_next(&items);
        }
        return values;
    }
    // The object path of a (so) reference, as the first argument or in a variant.
    std::string ReferencePath() const {
        DBusMessageIter args, inner;
        if (!message || !dbus_message_iter_init(message, &args))
            return "";
        if (dbus_message_iter_get_arg_type(&args) == DBUS_TYPE_VARIANT) {
            dbus_message_iter_recurse(&args, &inner);
            args = inner;
        }
        if (dbus_message_iter_get_arg_type(&args) != DBUS_TYPE_STRUCT)
            return "";
        dbus_message_iter_recurse(&args, &inner);
        dbus_message_iter_next(&inner);
        const char* path = nullptr;
        dbus_message_iter_get_basic(&inner, &path);
        return path ? path : "";
    }
};

class AtspiServiceTest : public ::testing::Test {
protected:
    AtspiServiceTest()
        : service(kBus, [this](uint64_t id, rt::AccessibleAction action, std::string text) {
              requests.emplace_back(id, action, std::move(text));
          }) {}

    static rt::GameObject& Place(const std::string& name) {
        auto& object = rt::GameObject::Create(name);
        auto& rect = object.AddComponent<rt::RectTransform>();
        rect.SetAnchors({0, 0}, {0, 0});
        rect.SetAnchoredPosition({540, 960});
        rect.SetSizeDelta({200, 100});
        return object;
    }
    // The view of the world as it stands, every node at one rectangle.
    void Snap() {
        view.tree = std::make_shared<rt::AccessibleTree>(rt::Accessibility::Instance().Snapshot());
        for (const rt::AccessibleNode& node : view.tree->Nodes())
            view.rects[node.id] = rt::ScreenRect{10, 20, 30, 40};
    }
    std::string PathOf(const std::string& objectPath) {
        return service.PathOf(view.tree->AtPath(objectPath).at(0)->id);
    }
    // A call with its arguments in libdbus' (type, pointer) pairs.
    template <class... Args>
    Reply Call(const std::string& path, const char* interface, const char* member, Args... args) {
        DBusMessage* call = dbus_message_new_method_call(kBus, path.c_str(), interface, member);
        dbus_message_set_serial(call, 1);
        if constexpr (sizeof...(Args) > 0)
            dbus_message_append_args(call, args..., DBUS_TYPE_INVALID);
        Reply reply{service.Answer(call, view)};
        dbus_message_unref(call);
        return reply;
    }

    testing_support::TestWorld test;
    std::vector<std::tuple<uint64_t, rt::AccessibleAction, std::string>> requests;
    rt::AtspiService service;
    rt::AtspiView view;
};

constexpr const char* kAccessible = "org.a11y.atspi.Accessible";
constexpr const char* kText = "org.a11y.atspi.Text";
constexpr const char* kEditable = "org.a11y.atspi.EditableText";
constexpr const char* kAction = "org.a11y.atspi.Action";

bool HasState(const std::vector<uint32_t>& words, uint32_t state) {
    return words.size() == 2 && (words[state / 32] >> (state % 32) & 1u) != 0;
}

TEST_F(AtspiServiceTest, AButtonTellsItsRoleStatesAndPlace) {
    Place("Connect").AddComponent<rt::Button>();
    auto& off = Place("Off").AddComponent<rt::Button>();
    off.SetInteractable(false);
    Snap();
    const std::string path = PathOf("Connect");
    EXPECT_EQ(Call(path, kAccessible, "GetRole").Basic<uint32_t>(), 43u);  // push button
    const std::vector<uint32_t> on = Call(path, kAccessible, "GetState").Array<uint32_t>();
    const std::vector<uint32_t> offStates =
        Call(PathOf("Off"), kAccessible, "GetState").Array<uint32_t>();
    // enabled 8, focusable 11, sensitive 24, showing 25, visible 30
    for (uint32_t state : {8u, 11u, 24u, 25u, 30u})
        EXPECT_TRUE(HasState(on, state)) << state;
    for (uint32_t state : {8u, 11u, 24u})
        EXPECT_FALSE(HasState(offStates, state)) << state;
    EXPECT_EQ(Call(path, kAccessible, "GetApplication").ReferencePath(),
              rt::AtspiService::kRootPath);

    const char* iface = kAccessible;
    const char* name = "Parent";
    EXPECT_EQ(Call(path, "org.freedesktop.DBus.Properties", "Get", DBUS_TYPE_STRING, &iface,
                   DBUS_TYPE_STRING, &name)
                  .ReferencePath(),
              service.PathOf(rt::AccessibleNode::kWindowId));
    // The root hangs under the desktop it was embedded in.
    service.SetDesktop(":1.2", "/org/a11y/atspi/accessible/root");
    EXPECT_EQ(Call(rt::AtspiService::kRootPath, "org.freedesktop.DBus.Properties", "Get",
                   DBUS_TYPE_STRING, &iface, DBUS_TYPE_STRING, &name)
                  .ReferencePath(),
              "/org/a11y/atspi/accessible/root");
}

TEST_F(AtspiServiceTest, CallsOnWhatIsNotThereAreRefused) {
    Place("Connect").AddComponent<rt::Button>();
    Snap();
    const std::string path = PathOf("Connect");
    EXPECT_TRUE(Call("/org/a11y/atspi/accessible/999", kAccessible, "GetRole")
                    .IsError(DBUS_ERROR_UNKNOWN_OBJECT));
    EXPECT_TRUE(Call("/org/a11y/atspi/accessible/2x", kAccessible, "GetRole")
                    .IsError(DBUS_ERROR_UNKNOWN_OBJECT));
    // A button has no text.
    int32_t start = 0, end = -1;
    EXPECT_TRUE(Call(path, kText, "GetText", DBUS_TYPE_INT32, &start, DBUS_TYPE_INT32, &end)
                    .IsError(DBUS_ERROR_UNKNOWN_METHOD));
    // Arguments of the wrong type.
    const char* word = "one";
    EXPECT_TRUE(
        Call(path, kAction, "DoAction", DBUS_TYPE_STRING, &word).IsError(DBUS_ERROR_INVALID_ARGS));
    // Calls outside the accessible objects are not the service's.
    EXPECT_EQ(Call("/org/other", kAccessible, "GetRole").message, nullptr);
    EXPECT_TRUE(requests.empty());
}

TEST_F(AtspiServiceTest, ActionsAreListedByNameAndDoneByIndex) {
    Place("Connect").AddComponent<rt::Button>();
    Snap();
    const std::string path = PathOf("Connect");
    const uint64_t id = view.tree->AtPath("Connect").at(0)->id;
    int32_t first = 0, past = 5;
    EXPECT_EQ(Call(path, kAction, "GetName", DBUS_TYPE_INT32, &first).String(), "press");
    EXPECT_TRUE(Call(path, kAction, "DoAction", DBUS_TYPE_INT32, &first).Basic<dbus_bool_t>());
    EXPECT_FALSE(Call(path, kAction, "DoAction", DBUS_TYPE_INT32, &past).Basic<dbus_bool_t>());
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(std::get<0>(requests[0]), id);
    EXPECT_EQ(std::get<1>(requests[0]), rt::AccessibleAction::Press);
}

TEST_F(AtspiServiceTest, TextIsCountedInCharactersNotBytes) {
    Place("Name").AddComponent<rt::Text>().SetText("Côte d'Ivoire");
    Snap();
    const std::string path = PathOf("Name");
    struct Case {
        int32_t start, end;
        const char* want;
    };
    for (const Case& c : {Case{0, -1, "Côte d'Ivoire"}, Case{1, 4, "ôte"}, Case{5, 100, "d'Ivoire"},
                          Case{-3, 2, "Cô"}, Case{6, 2, ""}}) {
        EXPECT_EQ(Call(path, kText, "GetText", DBUS_TYPE_INT32, &c.start, DBUS_TYPE_INT32, &c.end)
                      .String(),
                  c.want)
            << c.start << ".." << c.end;
    }
    int32_t offset = 1;
    EXPECT_EQ(Call(path, kText, "GetCharacterAtOffset", DBUS_TYPE_INT32, &offset).Basic<int32_t>(),
              0xF4);  // ô
    const char* iface = kText;
    const char* name = "CharacterCount";
    Reply count = Call(path, "org.freedesktop.DBus.Properties", "Get", DBUS_TYPE_STRING, &iface,
                       DBUS_TYPE_STRING, &name);
    DBusMessageIter args, value;
    ASSERT_TRUE(dbus_message_iter_init(count.message, &args));
    dbus_message_iter_recurse(&args, &value);
    int32_t characters = 0;
    dbus_message_iter_get_basic(&value, &characters);
    EXPECT_EQ(characters, 13);
}

TEST_F(AtspiServiceTest, EditingTheFieldAsksForItsWholeNewText) {
    auto& field = Place("Search").AddComponent<rt::InputField>();
    field.SetText("Türkye");
    Snap();
    const std::string path = PathOf("Search");
    const char* set = "swe";
    const char* inserted = "iXX";
    int32_t position = 3, length = 1, from = 1, to = 3;
    EXPECT_TRUE(
        Call(path, kEditable, "SetTextContents", DBUS_TYPE_STRING, &set).Basic<dbus_bool_t>());
    EXPECT_TRUE(Call(path, kEditable, "InsertText", DBUS_TYPE_INT32, &position, DBUS_TYPE_STRING,
                     &inserted, DBUS_TYPE_INT32, &length)
                    .Basic<dbus_bool_t>());
    EXPECT_TRUE(Call(path, kEditable, "DeleteText", DBUS_TYPE_INT32, &from, DBUS_TYPE_INT32, &to)
                    .Basic<dbus_bool_t>());
    std::vector<std::string> texts;
    for (const auto& [id, action, text] : requests) {
        EXPECT_EQ(action, rt::AccessibleAction::SetText);
        texts.push_back(text);
    }
    EXPECT_EQ(texts, (std::vector<std::string>{"swe", "Türikye", "Tkye"}));
    // Nothing but edit fields can be edited.
    Place("Label").AddComponent<rt::Text>().SetText("Sweden");
    Snap();
    EXPECT_TRUE(Call(PathOf("Label"), kEditable, "SetTextContents", DBUS_TYPE_STRING, &set)
                    .IsError(DBUS_ERROR_UNKNOWN_METHOD));
    EXPECT_EQ(requests.size(), 3u);
}

}  // namespace

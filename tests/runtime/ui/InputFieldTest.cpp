/*
 * Checks how a text field edits its text around a caret and an anchor, the two ends of the
 * selection, and when it reports a change. The first test runs a table of small edit scripts, each
 * on a new field in a new world, and compares text, caret and anchor. The second collects the
 * change events.
 */
#include "runtime/ui/InputField.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "runtime/core/GameObject.h"
#include "support/TestWorld.h"

namespace {

using Field = rt::InputField;
using Move = rt::InputField::CaretMove;
using Extend = rt::InputField::Extend;
using Span = rt::InputField::Span;

// Each case starts from its text with the caret at the end, runs its edits
// and ends with the text, the caret and the anchor given.
struct Case {
    const char* name;
    std::string text;
    // 0 means no limit; other values count characters, not bytes.
    int limit;
    std::function<void(Field&)> edit;
    std::string after;
    // Byte offsets into UTF-8 text: after "abçç" the caret is at 2 + 2 * 2 = 6. They are equal
    // when nothing is selected.
    size_t caret, anchor;
};

TEST(InputField, EditingKeepsTheCaretOnCharactersAndTheLimit) {
    const std::vector<Case> cases = {
        {"a selection is replaced by typing", "hello world", 0,
         [](Field& f) {
             f.SelectAll();
             f.Insert("x");
         },
         "x", 1, 1},
        {"the caret steps over a whole character", "Türkiye", 0,
         [](Field& f) {
             // Five steps left from the end stop just after the ü, whose two bytes must go
             // together.
             for (int i = 0; i < 5; ++i)
                 f.MoveCaret(Move::Left, Extend::No);
             f.DeleteBackward(Span::Character);
         },
         "Trkiye", 1, 1},
        {"a word and the spaces after it go together", "new  zeal", 0,
         [](Field& f) {
             // Leaves the caret before the l, so the first word deletion takes "zea" and the
             // second "new" with both spaces.
             f.MoveCaret(Move::Left, Extend::No);
             f.DeleteBackward(Span::Word);
             f.DeleteBackward(Span::Word);
         },
         "l", 0, 0},
        {"shift selects and an arrow collapses to its side", "abcd", 0,
         [](Field& f) {
             f.MoveCaret(Move::Left, Extend::Yes);
             f.MoveCaret(Move::Left, Extend::Yes);
             // The selection runs from 2 to 4; the arrow drops it and stops at its left side, 2,
             // without a further step to 1.
             f.MoveCaret(Move::Left, Extend::No);
         },
         "abcd", 2, 2},
        {"home and end move to the ends", "abc", 0,
         [](Field& f) {
             f.MoveCaret(Move::Start, Extend::No);
             f.Insert(">");
             f.MoveCaret(Move::End, Extend::Yes);
         },
         ">abc", 4, 1},
        {"typing takes what the limit leaves, counting characters", "ab", 4,
         [](Field& f) { f.Insert("ççç"); }, "abçç", 6, 6},
        {"a replaced selection frees its room", "abcd", 4,
         [](Field& f) {
             f.MoveCaret(Move::Left, Extend::Yes);
             f.MoveCaret(Move::Left, Extend::Yes);
             // Replacing "cd" leaves two of the four characters, so "xy" fits and z is cut off.
             f.Insert("xyz");
         },
         "abxy", 4, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing_support::TestWorld world;
        auto& field = rt::GameObject::Create("Field").AddComponent<Field>();
        // Set before the text, so that the limit is in force for all that follows.
        field.SetCharacterLimit(c.limit);
        field.SetText(c.text);
        c.edit(field);
        EXPECT_EQ(field.GetText(), c.after);
        EXPECT_EQ(field.Caret(), c.caret);
        EXPECT_EQ(field.Anchor(), c.anchor);
    }
}

TEST(InputField, OnlyRealChangesAreReported) {
    testing_support::TestWorld world;
    auto& field = rt::GameObject::Create("Field").AddComponent<Field>();
    std::vector<std::string> changes;
    field.onValueChanged += [&](const std::string& text) { changes.push_back(text); };
    field.SetText("ab");
    EXPECT_TRUE(field.DeleteBackward(Span::Word));
    // The field is already empty; this call and the three below have nothing to change, return
    // false and add no event.
    EXPECT_FALSE(field.DeleteBackward(Span::Word));
    EXPECT_FALSE(field.MoveCaret(Move::Start, Extend::No));
    EXPECT_FALSE(field.Insert(""));
    EXPECT_FALSE(field.SelectAll());
    EXPECT_EQ(changes, (std::vector<std::string>{"ab", ""}));
}

}  // namespace

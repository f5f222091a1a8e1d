/*
 * Checks how the static Logw log gathers text and how its console component draws it. Logging goes
 * to two places: the platform log, which the fixture captures in platformLog, and a shared buffer
 * that stays empty until a console component has been added. Tests that draw install a mock GUI
 * backend before calling OnGUI by hand. The LogwVisiblePart tests need no world, because
 * VisiblePart works only from the text, area and font size it is given.
 */
#include "util/Logw.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/core/Debug.h"
#include "runtime/core/GameObject.h"
#include "support/TestWorld.h"

namespace velmora {
namespace {

using ::testing::_;
using ::testing::Field;
using ::testing::InSequence;
using ::testing::Return;

// Once a test expects Button or Label, gMock fails a call to that method that matches no
// expectation. Box gets no expectation here, so a call to it would only produce a warning.
class MockGUI : public rt::GUIBackend {
public:
    MOCK_METHOD(bool, Button, (const rt::GUIRect&, const std::string&, const rt::GUIStyle&),
                (override));
    MOCK_METHOD(void, Label, (const rt::GUIRect&, const std::string&, const rt::GUIStyle&),
                (override));
    MOCK_METHOD(void, Box, (const rt::GUIRect&, const rt::Color&, float), (override));
};

class LogwTest : public ::testing::Test {
protected:
    LogwTest() {
        // The handler captures this fixture and drops the level, so tests compare only the texts
        // and their order.
        rt::Debug::LogReceived() += rt::Handler<rt::LogLevel, const std::string&>(
            [this](rt::LogLevel, const std::string& text) { platformLog.push_back(text); });
    }
    // The mock is a local of the test body and is already gone here, so the backend pointer must
    // be reset before anything else draws.
    ~LogwTest() override { rt::GUI::SetBackend(nullptr); }

    // Tests call this themselves, because the moment a console appears decides whether the buffer
    // collects.
    Logw& AddConsole() { return rt::GameObject::Create("Console").AddComponent<Logw>(); }

    testing_support::TestWorld world;
    std::vector<std::string> platformLog;
};

TEST_F(LogwTest, BeforeAnyConsoleLinesGoToThePlatformLogOnly) {
    Logw::Log("a");
    EXPECT_EQ(platformLog, (std::vector<std::string>{"a"}));
    EXPECT_EQ(Logw::Buffer(), "");
}

TEST_F(LogwTest, EnabledConsoleCollectsEachEntryAfterALineBreak) {
    AddConsole();
    Logw::Log("a");
    Logw::Log(std::string("b"));
    EXPECT_EQ(Logw::Buffer(), "\na\nb");
    EXPECT_EQ(platformLog, (std::vector<std::string>{"a", "b"}));
}

TEST_F(LogwTest, AbsentTextAppendsOnlyALineBreak) {
    AddConsole();
    // The cast selects the C string overload. Absent text reads "Null" in the platform log but
    // adds just the break to the buffer.
    Logw::Log(static_cast<const char*>(nullptr));
    Logw::Log(std::optional<std::string>());
    EXPECT_EQ(Logw::Buffer(), "\n\n");
    EXPECT_EQ(platformLog, (std::vector<std::string>{"Null", "Null"}));
}

// Collection, once switched on, is not tied to the component: an entry logged while it is disabled
// and one logged after its object is destroyed both reach the buffer.
TEST_F(LogwTest, CollectingOutlivesTheComponent) {
    Logw& console = AddConsole();
    console.SetEnabled(false);
    Logw::Log("after disable");
    rt::Destroy(console.GameObject());
    world.Frames(1);
    Logw::Log("after destroy");
    EXPECT_EQ(Logw::Buffer(), "\nafter disable\nafter destroy");
}

TEST_F(LogwTest, DrawsButtonBufferAndFrameRate) {
    MockGUI gui;
    rt::GUI::SetBackend(&gui);
    Logw& console = AddConsole();
    world.Frames(1);
    Logw::Log("登录成功");
    // Expectations set from here on must be met in this order: button, buffer, frame rate. A
    // button that returns false leaves the buffer as it is.
    InSequence order;
    EXPECT_CALL(gui, Button(Field(&rt::GUIRect::width, 200.0f), "Clear Log", _))
        .WillOnce(Return(false));
    EXPECT_CALL(gui, Label(Field(&rt::GUIRect::y, 100.0f), "\n登录成功",
                           Field(&rt::GUIStyle::fontSize, 40)));
    EXPECT_CALL(gui, Label(Field(&rt::GUIRect::x, 200.0f), ::testing::StartsWith("FPS: "),
                           Field(&rt::GUIStyle::fontSize, 40)));
    console.OnGUI();
}

TEST_F(LogwTest, ClearLogEmptiesTheBufferAndLoggingGoesOn) {
    MockGUI gui;
    rt::GUI::SetBackend(&gui);
    Logw& console = AddConsole();
    Logw::Log("old");
    // A pressed button clears before the buffer is drawn, so the label in the same OnGUI call is
    // already empty and not "\nold".
    EXPECT_CALL(gui, Button(_, "Clear Log", _)).WillOnce(Return(true));
    EXPECT_CALL(gui, Label(_, "", _));
    EXPECT_CALL(gui, Label(_, ::testing::StartsWith("FPS: "), _));
    console.OnGUI();
    Logw::Log("new");
    EXPECT_EQ(Logw::Buffer(), "\nnew");
}

TEST_F(LogwTest, LinesAreTheTextsBetweenLineBreaksAndClearEmptiesThem) {
    AddConsole();
    Logw::Log("a");
    Logw::Log(std::optional<std::string>());
    Logw::Log("two\nrows");
    Logw::Log("last");
    std::vector<std::string> lines;
    for (size_t i = 0; i < Logw::LineCount(); ++i)
        lines.emplace_back(Logw::Line(i));
    // The buffer is "\na\n\ntwo\nrows\nlast". The leading break opens the first line instead of
    // adding an empty one, the absent text gives "", and the embedded break splits one entry in
    // two, so four entries make five lines.
    EXPECT_EQ(lines, (std::vector<std::string>{"a", "", "two", "rows", "last"}));
    Logw::Clear();
    EXPECT_EQ(Logw::LineCount(), 0u);
    EXPECT_EQ(Logw::Buffer(), "");
    Logw::Log("again");
    ASSERT_EQ(Logw::LineCount(), 1u);
    EXPECT_EQ(Logw::Line(0), "again");
}

TEST_F(LogwTest, FrameRateFollowsRealTimeAndPrintsInGeneralForm) {
    MockGUI gui;
    rt::GUI::SetBackend(&gui);
    Logw& console = AddConsole();
    world.Advance(1.0);
    EXPECT_NEAR(console.FPS(), 60.0f, 0.5f);
    EXPECT_CALL(gui, Button(_, _, _)).WillOnce(Return(false));
    EXPECT_CALL(gui, Label(Field(&rt::GUIRect::y, 100.0f), _, _));
    // General form: at most 7 significant digits, no padding zeros.
    EXPECT_CALL(gui, Label(Field(&rt::GUIRect::x, 200.0f),
                           ::testing::MatchesRegex("FPS: [0-9]{2}(\\.[0-9]{1,5})?"), _));
    console.OnGUI();
}

TEST(LogwVisiblePart, KeepsShortTextWhole) {
    const rt::GUIRect area{0, 100, 1080, 1920};
    EXPECT_EQ(Logw::VisiblePart("\na\nb", area, 40), "\na\nb");
    EXPECT_EQ(Logw::VisiblePart("", area, 40), "");
}

// The 100-line text is 790 bytes long (10 lines of 7 and 90 of 8). Equal results therefore mean
// the cut falls within those bytes however much text follows.
TEST(LogwVisiblePart, IsBoundedByTheAreaNotTheBuffer) {
    const rt::GUIRect area{0, 100, 1080, 1920};
    std::string hundred, many;
    for (int i = 0; i < 100; ++i)
        hundred += "\nline " + std::to_string(i);
    many = hundred;
    for (int i = 100; i < 100000; ++i)
        many += "\nline " + std::to_string(i);
    const std::string_view fromHundred = Logw::VisiblePart(hundred, area, 40);
    const std::string_view fromMany = Logw::VisiblePart(many, area, 40);
    EXPECT_EQ(fromHundred, fromMany);
    // 1920 px at 40 px a row holds 48 rows: every one of them is kept.
    EXPECT_NE(fromMany.find("\nline 47"), std::string_view::npos);
    EXPECT_LT(fromMany.size(), 1000u);
}

TEST(LogwVisiblePart, CutsAnEndlessLineWithoutSplittingACharacter) {
    const rt::GUIRect area{0, 0, 400, 80};
    std::string line = "\n";
    // Each round adds two characters of three bytes, so the line is 60001 bytes with its break.
    // The part kept must have at least 1 + 306 of them.
    for (int i = 0; i < 10000; ++i)
        line += "日志";
    const std::string_view part = Logw::VisiblePart(line, area, 40);
    EXPECT_LT(part.size(), line.size());
    // 80 px of 40 px rows, 400 px of at most 51 characters a row.
    EXPECT_GE(part.size(), 1 + 2 * 51 * 3u);
    // Leaving out the one-byte break, a length divisible by three means that no character was cut
    // in half.
    EXPECT_EQ((part.size() - 1) % 3, 0u);
}

}  // namespace
}  // namespace velmora

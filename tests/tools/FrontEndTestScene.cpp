/*
 * Builds a fixed interface scene and runs it in the real front end from command-line arguments.
 * Run checks the arguments before it creates anything, sends trace events to standard output, then
 * makes a real-time world, has Build fill it and attaches a FrontEnd. After one frame it reports
 * where the button and the lamp are, so that an outside script can press the one and look at the
 * other. A press travels from the Button through onClick to the PressCounter, which changes the
 * label and the lamp and emits a trace event.
 */
#include "FrontEndTestScene.h"

#include <cstdio>
#include <exception>
#include <iostream>
#include <optional>

#include "runtime/core/Application.h"
#include "runtime/core/Debug.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/Trace.h"
#include "runtime/core/World.h"
#include "runtime/frontend/FrontEnd.h"
#include "runtime/ui/Button.h"
#include "runtime/ui/CanvasGroup.h"
#include "runtime/ui/Image.h"
#include "runtime/ui/Input.h"
#include "runtime/ui/InputField.h"
#include "runtime/ui/Text.h"

namespace rt {

namespace {
constexpr Color kRed = Color::FromRgb(0xE5484D);
constexpr Color kGreen = Color::FromRgb(0x30A46C);
// In canvas units. Build places the objects from these two points and Run reports the same points,
// so the reported positions follow when they are moved here.
const glm::vec2 kButtonCenter{540.0f, 960.0f};
const glm::vec2 kLampCenter{540.0f, 1300.0f};

// Counts the button's presses into the label and lights the lamp.
class PressCounter : public Component {
public:
    // Build sets both references after adding the component. OnPress uses them unchecked, so they
    // must be set before the first press.
    Ref<Text> label;
    Ref<Image> lamp;

    void OnPress() {
        ++m_presses;
        label->SetText("Presses: " + std::to_string(m_presses));
        lamp->SetColor(kGreen);
        // Comes after the label and the lamp have changed and carries the new count, so the first
        // press reports 1.
        Trace::Emit("state", {{"presses", m_presses}});
    }

private:
    int m_presses = 0;
};

// Both anchors sit on the parent's (0, 0) corner, so the center is an offset from that corner and
// the size delta is the size itself, whatever size the parent has.
RectTransform& Place(GameObject& object, glm::vec2 center, glm::vec2 size) {
    auto& rect = object.AddComponent<RectTransform>();
    rect.SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
    rect.SetAnchoredPosition(center);
    rect.SetSizeDelta(size);
    return rect;
}

Text& Label(GameObject& object, const std::string& text, int size, const Color& color) {
    auto& label = object.AddComponent<Text>();
    label.SetText(text);
    label.SetFontSize(size);
    label.SetColor(color);
    return label;
}

// Gives a value when the whole text is a number of zero or more. "2.5" gives 2.5, while "2.5s"
// leaves one character unused and gives nothing. Negative numbers are refused because Run uses -1
// for a missing --run-for.
std::optional<double> Number(const std::string& text) {
    try {
        size_t used = 0;
        double value = std::stod(text, &used);
        if (used == text.size() && value >= 0.0)
            return value;
    } catch (const std::exception&) {
    }
    // Also reached when stod throws, for text with no number in it or one beyond the range of
    // double.
    return std::nullopt;
}
}  // namespace

void FrontEndTestScene::Build() {
    auto& root = GameObject::Create("TestScene");
    auto& canvas = root.AddComponent<RectTransform>();
    // Anchors at opposite corners with a zero size delta stretch the rectangle over its parent;
    // the button's label below does the same.
    canvas.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    canvas.SetSizeDelta({0.0f, 0.0f});
    root.AddComponent<Image>().SetColor(Color::FromRgb(0x14213D));

    auto& title = GameObject::Create("Title", &root);
    Place(title, {540.0f, 1720.0f}, {960.0f, 120.0f});
    Label(title, "Front end test", 72, Color{}).SetBold(true);

    auto& chinese = GameObject::Create("Chinese", &root);
    Place(chinese, {540.0f, 1580.0f}, {960.0f, 90.0f});
    Label(chinese, "连接成功 · 中文", 56, Color::FromRgb(0xFFD166));

    auto& lamp = GameObject::Create("Lamp", &root);
    Place(lamp, kLampCenter, {180.0f, 180.0f});
    auto& lampImage = lamp.AddComponent<Image>();
    lampImage.SetShape(ImageShape::Circle);
    lampImage.SetColor(kRed);
    auto& ring = GameObject::Create("Ring", &lamp);
    // The ring is the lamp's child, so (90, 90) is the middle of the 180 by 180 lamp. At 220
    // across it reaches 20 units past the lamp on each side.
    Place(ring, {90.0f, 90.0f}, {220.0f, 220.0f});
    auto& ringImage = ring.AddComponent<Image>();
    ringImage.SetShape(ImageShape::Circle);
    ringImage.SetOutlineWidth(8.0f);
    ringImage.SetColor(Color{0.9f, 0.9f, 0.9f, 1.0f});

    auto& button = GameObject::Create("Button", &root);
    Place(button, kButtonCenter, {640.0f, 200.0f});
    auto& buttonImage = button.AddComponent<Image>();
    buttonImage.SetShape(ImageShape::Rounded, 48.0f);
    buttonImage.SetColor(Color::FromRgb(0x2F80ED));
    auto& pressable = button.AddComponent<Button>();
    auto& buttonLabel = GameObject::Create("Label", &button);
    auto& labelRect = buttonLabel.AddComponent<RectTransform>();
    labelRect.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    labelRect.SetSizeDelta({0.0f, 0.0f});
    Label(buttonLabel, "Press me", 64, Color{}).SetBold(true);

    auto& count = GameObject::Create("Count", &root);
    Place(count, {540.0f, 720.0f}, {960.0f, 90.0f});
    auto& countText = Label(count, "Presses: 0", 52, Color{});

    auto& input = GameObject::Create("Input", &root);
    Place(input, {540.0f, 500.0f}, {800.0f, 130.0f});
    auto& inputImage = input.AddComponent<Image>();
    inputImage.SetShape(ImageShape::Rounded, 24.0f);
    input.AddComponent<InputField>().SetPlaceholder("Type here");

    auto& badge = GameObject::Create("Badge", &root);
    Place(badge, {200.0f, 220.0f}, {140.0f, 140.0f});
    badge.AddComponent<Image>().SetColor(Color::FromRgb(0xFFD166));
    badge.AddComponent<CanvasGroup>().SetAlpha(0.6f);
    badge.GetTransform().SetLocalEulerAngles({0.0f, 0.0f, 30.0f});
    // Scale multiplies the 140 unit square to 168 units, on top of the 30 degree turn and the
    // fading.
    badge.GetTransform().SetLocalScale({1.2f, 1.2f, 1.0f});

    // Wired last, because the counter needs the count text and the lamp image made above.
    auto& counter = root.AddComponent<PressCounter>();
    counter.label = countText;
    counter.lamp = lampImage;
    pressable.onClick += Bind(&counter, &PressCounter::OnPress);
}

// Options are applied from left to right and a later one overrides an earlier one. As --headless
// also sets the size, "--headless --size 800x600" ends at 800x600, but the reverse order ends at
// 540x960.
int FrontEndTestScene::Run(const std::vector<std::string>& args) {
    FrontEnd::Options options;
    std::optional<double> runFor;
    std::string screenshot;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // An option that takes a value but stands last matches no branch of its own and ends as an
        // unknown argument, with exit code 2.
        bool hasValue = i + 1 < args.size();
        if (arg == "--headless") {
            options.mode = FrontEnd::Mode::Headless;
            options.size = {540, 960};
            options.devicePanel = false;
        } else if (arg == "--no-panel") {
            options.devicePanel = false;
        } else if (arg == "--size" && hasValue) {
            int w = 0, h = 0;
            char end = 0;
            // The trailing %c catches leftover text: "800x600" converts two items and passes,
            // "800x600a" converts three and "800" one, and both are refused. The limits 64 and
            // 8192 themselves are accepted.
            if (std::sscanf(args[++i].c_str(), "%dx%d%c", &w, &h, &end) != 2 || w < 64 || h < 64 ||
                w > 8192 || h > 8192) {
                std::cerr << "velmora: --size wants WIDTHxHEIGHT between 64 and 8192, not '"
                          << args[i] << "'\n";
                return 2;
            }
            options.size = {w, h};
        } else if (arg == "--run-for" && hasValue) {
            runFor = Number(args[++i]);
            if (!runFor) {
                std::cerr << "velmora: --run-for wants a number of seconds, not '" << args[i]
                          << "'\n";
                return 2;
            }
        } else if (arg == "--screenshot" && hasValue) {
            screenshot = args[++i];
        } else {
            std::cerr << "velmora: unknown test-scene argument '" << arg << "'\n";
            return 2;
        }
    }
    // The capture below dereferences runFor, so this check must stay ahead of it.
    if (!screenshot.empty() && !runFor) {
        std::cerr << "velmora: --screenshot needs --run-for\n";
        return 2;
    }

    // std::endl flushes after each event, so a program reading through a pipe sees it at once.
    Trace::SetSink(
        [](const nlohmann::ordered_json& event) { std::cout << event.dump() << std::endl; });
    try {
        World world(World::ClockKind::Real);
        Build();
        FrontEnd frontEnd(world, options);
        Input::Back() += [] { Application::Quit(); };
        world.Frame();
        glm::vec2 button = frontEnd.CanvasToWindow(kButtonCenter);
        // Subtracting the phone's minimum corner makes the point relative to the phone's picture:
        // a pixel x of 300 with the phone starting at 40 gives 260.
        glm::vec2 lamp =
            frontEnd.Layout().CanvasToPixel(kLampCenter) - frontEnd.Layout().Phone().Min();
        Trace::Emit("test-scene",
                    {{"button", {{"x", std::lround(button.x)}, {"y", std::lround(button.y)}}},
                     {"lamp", {{"x", std::lround(lamp.x)}, {"y", std::lround(lamp.y)}}}});
        int code = 0;
        if (screenshot.empty())
            frontEnd.Run(runFor.value_or(-1.0));
        else
            code = frontEnd.RunAndCapture(*runFor, screenshot);
        Trace::SetSink(nullptr);
        return code;
    } catch (const std::exception& e) {
        Trace::SetSink(nullptr);
        std::cerr << "velmora: " << e.what() << "\n";
        return 1;
    }
}

}  // namespace rt

#include "runtime/frontend/WidgetLayout.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "runtime/core/GameObject.h"
#include "runtime/core/World.h"
#include "runtime/ui/RectMask.h"
#include "runtime/ui/RectTransform.h"

namespace {

// A rectangle of the given canvas size, its top-left corner the given
// offset from its parent's top-left corner.
rt::GameObject& Box(const std::string& name, rt::GameObject* parent, glm::vec2 offset,
                    glm::vec2 size) {
    rt::GameObject& object = rt::GameObject::Create(name, parent);
    auto& rect = object.AddComponent<rt::RectTransform>();
    rect.SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
    rect.SetPivot({0.0f, 1.0f});
    rect.SetAnchoredPosition({offset.x, -offset.y});
    rect.SetSizeDelta(size);
    return object;
}

std::set<std::string> Placed(const rt::World& world) {
    std::set<std::string> names;
    for (const rt::PlacedWidget& widget :
         rt::WidgetLayout::Collect(world, rt::ScreenLayout::Fit({540, 960}, 0)))
        names.insert(widget.object->Name());
    return names;
}

// A view 400 high with rows of 100 in its content: one in sight, one cut by
// its bottom edge, one scrolled far below; each row has a part inside it.
TEST(WidgetLayout, AMaskThatSkipsWhatIsOutsideLeavesOutOnlyRowsWhollyOutOfSight) {
    struct Case {
        bool skipOutside;
        std::set<std::string> expected;
    } cases[] = {
        {false,
         {"View", "Content", "InSight", "InSightPart", "CutByEdge", "CutByEdgePart", "Below",
          "BelowPart", "Beside"}},
        {true,
         {"View", "Content", "InSight", "InSightPart", "CutByEdge", "CutByEdgePart", "Beside"}},
    };
    for (const Case& c : cases) {
        rt::World world;
        rt::GameObject& view = Box("View", nullptr, {100.0f, 100.0f}, {600.0f, 400.0f});
        view.AddComponent<rt::RectMask>().skipOutside = c.skipOutside;
        rt::GameObject& content = Box("Content", &view, {0.0f, 0.0f}, {600.0f, 2000.0f});
        struct Row {
            const char* name;
            float top;
        } rows[] = {{"InSight", 0.0f}, {"CutByEdge", 350.0f}, {"Below", 1500.0f}};
        for (const Row& row : rows) {
            rt::GameObject& object = Box(row.name, &content, {0.0f, row.top}, {600.0f, 100.0f});
            Box(std::string(row.name) + "Part", &object, {10.0f, 10.0f}, {80.0f, 80.0f});
        }
        // Outside the view but not under its mask: always laid out.
        Box("Beside", nullptr, {100.0f, 1700.0f}, {600.0f, 100.0f});
        world.RunFrames(1);
        EXPECT_EQ(Placed(world), c.expected) << "skipOutside " << c.skipOutside;
    }
}

}  // namespace

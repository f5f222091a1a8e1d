/*
 * Walks the object tree once into a flat list of placed widgets, parents before children, and
 * answers hit tests from that list. Transform, alpha and clip pass down the walk by value, so what
 * an object adds reaches its subtree but not its siblings. HitTest reads the list backwards, and
 * so relies on the order Collect made.
 */
#include "runtime/frontend/WidgetLayout.h"

#include <cmath>
#include <optional>

#include "runtime/core/GameObject.h"
#include "runtime/core/World.h"
#include "runtime/ui/Button.h"
#include "runtime/ui/CanvasGroup.h"
#include "runtime/ui/Image.h"
#include "runtime/ui/InputField.h"
#include "runtime/ui/RectMask.h"

namespace rt {

namespace {
// The turn about the screen's z axis, whatever the quaternion's other axes.
float ZRotation(const glm::quat& rotation) {
    // Follows where the x axis lands on the screen: a quarter turn sends it to (0, 1), and
    // atan2(1, 0) is about 1.571.
    glm::vec3 x = rotation * glm::vec3(1.0f, 0.0f, 0.0f);
    return std::atan2(x.y, x.x);
}

template <class T>
bool HasLive(const GameObject& object) {
    const T* component = object.GetComponent<T>();
    return component && component->IsActiveAndEnabled();
}

// The clip of the nearest masks above, and whether the nearest one leaves
// out what lies wholly outside it.
struct Clip {
    std::optional<PixelRect> rect;
    bool skipOutside = false;
};

void Walk(GameObject& object, const ScreenLayout& layout, const Affine2D& parentTransform,
          float parentAlpha, Clip clip, std::vector<PlacedWidget>& out) {
    if (!object.ActiveSelf() || object.IsDestroyPending())
        return;
    Affine2D transform = parentTransform;
    float alpha = parentAlpha;
    // Groups multiply, with each other and with those above: 0.5 inside 0.5 gives 0.25. This
    // happens outside the RectTransform branch, so a plain object can fade its children too.
    for (CanvasGroup* group : object.GetComponents<CanvasGroup>())
        if (group->IsActiveAndEnabled())
            alpha *= group->Alpha();
    if (auto* rectTransform = object.GetComponent<RectTransform>()) {
        RectTransform::Rect canvasRect = rectTransform->CanvasRect();
        PixelRect rect = layout.CanvasRectToPixel(canvasRect);
        glm::vec2 pivot =
            layout.CanvasToPixel({canvasRect.x + canvasRect.width * rectTransform->Pivot().x,
                                  canvasRect.y + canvasRect.height * rectTransform->Pivot().y});
        const Transform& own = object.GetTransform();
        glm::vec2 scale{own.LocalScale().x, own.LocalScale().y};
        float turn = ZRotation(own.LocalRotation());
        // An unscaled, unturned object adds no product, so an identity transform stays exactly
        // that. Otherwise its own change applies first, then the parent's.
        if (scale != glm::vec2(1.0f) || turn != 0.0f)
            transform = transform * Affine2D::About(pivot, turn, scale);
        PlacedWidget placed{&object, rect, transform, alpha, std::nullopt};
        // Tested against the clip from above, before the object's own mask joins in. Returning
        // here also skips the children.
        if (clip.skipOutside && clip.rect && !clip.rect->Overlaps(placed.Bounds()))
            return;
        if (const auto* mask = object.GetComponent<RectMask>();
            mask && mask->IsActiveAndEnabled()) {
            PixelRect bounds = placed.Bounds();
            // Nested masks can narrow the clip but not widen it, while `skipOutside` is simply the
            // nearest mask's.
            clip.rect = clip.rect ? clip.rect->Intersect(bounds) : bounds;
            clip.skipOutside = mask->skipOutside;
        }
        // Set after the mask step, so a mask's own widget is clipped to its bounds as well.
        placed.clip = clip.rect;
        out.push_back(placed);
    }
    for (GameObject* child : object.Children())
        Walk(*child, layout, transform, alpha, clip, out);
}

}  // namespace

std::vector<PlacedWidget> WidgetLayout::Collect(const World& world, const ScreenLayout& layout) {
    std::vector<PlacedWidget> widgets;
    for (GameObject* root : world.RootObjects())
        Walk(*root, layout, Affine2D{}, 1.0f, Clip{}, widgets);
    return widgets;
}

bool WidgetLayout::Contains(const PlacedWidget& widget, glm::vec2 pixel) {
    // Takes the pixel back into the unturned rectangle, where a plain range test with inclusive
    // edges will do. A widget scaled to zero has no inverse and contains nothing.
    auto inverse = widget.transform.Inverse();
    if (!inverse)
        return false;
    glm::vec2 local = inverse->Apply(pixel);
    const PixelRect& r = widget.rect;
    return local.x >= r.x && local.x <= r.x + r.width && local.y >= r.y &&
           local.y <= r.y + r.height;
}

GameObject* WidgetLayout::HitTest(const std::vector<PlacedWidget>& widgets, glm::vec2 pixel) {
    for (auto it = widgets.rbegin(); it != widgets.rend(); ++it) {
        const GameObject& object = *it->object;
        if (!HasLive<Image>(object) && !HasLive<Button>(object) && !HasLive<InputField>(object))
            continue;
        // The clip is in screen pixels, so it is tested with the pixel as given, not one taken
        // back through the transform.
        if (it->clip && !it->clip->Contains(pixel))
            continue;
        if (Contains(*it, pixel))
            return it->object;
    }
    return nullptr;
}

}  // namespace rt

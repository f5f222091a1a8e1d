#pragma once

#include "runtime/core/Component.h"
#include "runtime/core/Delegate.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/Ref.h"
#include "runtime/ui/RectTransform.h"

namespace rt {

// A vertical scroll view: moves its content, a child anchored to the top
// of this object's RectTransform, up and down inside it. The content's
// height (its canvas rectangle) says how far it reaches; it can be scrolled
// from the top (position 0) until its bottom meets the view's bottom. Put a
// RectMask on the same object to clip the content to the view. The front
// end scrolls it by the wheel, by dragging and by Page Up and Down; when the
// keyboard focus (rt::Focus) moves to a control inside it, it scrolls that
// control into view, before the frame is drawn.
class ScrollRect : public Component {
public:
    // Anchored to the top (anchors' y and pivot's y are 1); scrolling sets
    // its anchored position's y.
    Ref<RectTransform> content;
    // Canvas units a wheel notch moves.
    float wheelStep = 160.0f;
    // Canvas units around a revealed target that come into view with it.
    float revealMargin = 0.0f;
    // Raised with the new position each time it changes, before anything
    // is drawn at it, so that a list can bind the rows that come into view.
    Event<float> onScrolled;

    // Canvas units scrolled down from the top, 0 to MaxPosition().
    float Position() const;
    float MaxPosition() const;
    // Clamped to 0..MaxPosition(); returns whether the position changed.
    bool SetPosition(float position);
    bool ScrollBy(float delta) { return SetPosition(Position() + delta); }
    // Scrolls the least that brings the target (a widget inside the
    // content) and its margin wholly into view, or its top when it is
    // taller than the view.
    bool Reveal(const RectTransform& target);
    // The view's height in canvas units.
    float ViewHeight() const;

    // Keeps the position inside its range when the content shrinks, and
    // the newly focused control in view.
    void Update() override;

private:
    Ref<Component> m_focusSeen;
};

}  // namespace rt

#pragma once

#include <string>
#include <vector>

namespace rt {

// Key-framed values over time, played by an Animator on its object.
//
// Each track animates one property of the animator's object or of a
// descendant named by a path ("Ring", "Icon/Glow"); values between keys are
// interpolated linearly and held before the first and after the last key.
// Events call a receiver by name on the animator's object when the clip's
// time reaches them (see Animator).
class AnimationClip {
public:
    enum class Property {
        Scale,     // uniform scale of x and y; z stays as it is
        Alpha,     // the object's CanvasGroup alpha (added when missing)
        Rotation,  // degrees about the z axis
    };
    struct Key {
        float time = 0.0f;
        float value = 0.0f;
    };
    struct Track {
        Property property = Property::Scale;
        std::string path;  // empty: the animator's own object
        std::vector<Key> keys;
    };
    struct Event {
        float time = 0.0f;
        std::string function;
        std::string argument;
    };

    explicit AnimationClip(std::string name = {}) : m_name(std::move(name)) {}

    const std::string& Name() const { return m_name; }

    // Keys stay sorted by time; a key at the time of an existing one replaces
    // it. A negative or non-finite time or value is logged and ignored.
    AnimationClip& AddKey(Property property, float time, float value, const std::string& path = {});
    // Events at the same time are raised in the order they were added.
    AnimationClip& AddEvent(float time, std::string function, std::string argument = {});
    // The clip lasts at least this long, and at least to its last key or event.
    AnimationClip& SetLength(float seconds);

    float Length() const;
    const std::vector<Track>& Tracks() const { return m_tracks; }
    const std::vector<Event>& Events() const { return m_events; }

    static float Evaluate(const Track& track, float time);

private:
    std::string m_name;
    std::vector<Track> m_tracks;
    std::vector<Event> m_events;
    float m_length = 0.0f;
};

}  // namespace rt

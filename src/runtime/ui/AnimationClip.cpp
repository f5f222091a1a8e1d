/*
 * Stores an animation as tracks of keys plus a list of events, and works out a track's value at a
 * given time. The adding methods check their input and insert in time order; Length and Evaluate
 * depend on that order and do not sort. Rejected input leaves the clip as it was, and the chain of
 * calls goes on.
 */
#include "runtime/ui/AnimationClip.h"

#include <algorithm>
#include <cmath>

#include "runtime/core/Debug.h"

namespace rt {

namespace {
bool ValidTime(float time) {
    return std::isfinite(time) && time >= 0.0f;
}
}  // namespace

AnimationClip& AnimationClip::AddKey(Property property, float time, float value,
                                     const std::string& path) {
    if (!ValidTime(time) || !std::isfinite(value)) {
        Debug::LogError("AnimationClip '" + m_name +
                        "': a key needs a finite time of 0 or more and a finite value.");
        return *this;
    }
    // There is one track for each pair of property and path, so keys added in separate calls end
    // up together.
    auto track = std::find_if(m_tracks.begin(), m_tracks.end(), [&](const Track& t) {
        return t.property == property && t.path == path;
    });
    if (track == m_tracks.end()) {
        m_tracks.push_back(Track{property, path, {}});
        track = std::prev(m_tracks.end());
    }
    auto& keys = track->keys;
    // Finds the first key not earlier than the new one. Replacing on an equal time keeps the times
    // strictly rising, so Evaluate never divides by a span of 0.
    auto at = std::lower_bound(keys.begin(), keys.end(), time,
                               [](const Key& k, float t) { return k.time < t; });
    if (at != keys.end() && at->time == time)
        at->value = value;
    else
        keys.insert(at, Key{time, value});
    return *this;
}

AnimationClip& AnimationClip::AddEvent(float time, std::string function, std::string argument) {
    if (!ValidTime(time) || function.empty()) {
        Debug::LogError("AnimationClip '" + m_name +
                        "': an event needs a finite time of 0 or more and a name.");
        return *this;
    }
    auto at = std::upper_bound(m_events.begin(), m_events.end(), time,
                               [](float t, const Event& e) { return t < e.time; });
    m_events.insert(at, Event{time, std::move(function), std::move(argument)});
    return *this;
}

AnimationClip& AnimationClip::SetLength(float seconds) {
    if (!ValidTime(seconds)) {
        Debug::LogError("AnimationClip '" + m_name + "': the length must be finite and 0 or more.");
        return *this;
    }
    m_length = seconds;
    return *this;
}

// The largest of the set length, the last keys and the last event: a length of 1 with a key at 2
// and an event at 1.5 gives 2.
float AnimationClip::Length() const {
    float length = m_length;
    for (const Track& track : m_tracks)
        if (!track.keys.empty())
            length = std::max(length, track.keys.back().time);
    if (!m_events.empty())
        length = std::max(length, m_events.back().time);
    return length;
}

float AnimationClip::Evaluate(const Track& track, float time) {
    const auto& keys = track.keys;
    if (keys.empty())
        return 0.0f;
    if (time <= keys.front().time)
        return keys.front().value;
    if (time >= keys.back().time)
        return keys.back().value;
    // The two returns above leave a time strictly inside the keys, so both neighbours exist. With
    // keys (1, 0) and (3, 10), time 1.5 gives f = 0.25 and the value 2.5.
    auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                 [](float t, const Key& k) { return t < k.time; });
    auto prev = std::prev(next);
    float span = next->time - prev->time;
    float f = (time - prev->time) / span;
    return prev->value + (next->value - prev->value) * f;
}

}  // namespace rt

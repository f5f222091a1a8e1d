#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace rt {

// One state of an accessibility node; a node's states are a set of them.
enum class AccessibleState : uint32_t {
    Focused = 1u << 0,
    Focusable = 1u << 1,
    Selected = 1u << 2,
    Checked = 1u << 3,
    Disabled = 1u << 4,
    // On the screen now: not scrolled out of its list's view.
    Showing = 1u << 5,
    Modal = 1u << 6,
};

class AccessibleStates {
public:
    bool Has(AccessibleState state) const { return (m_bits & Bit(state)) != 0; }
    void Set(AccessibleState state, bool on = true) {
        m_bits = on ? (m_bits | Bit(state)) : (m_bits & ~Bit(state));
    }
    uint32_t Bits() const { return m_bits; }
    friend bool operator==(AccessibleStates, AccessibleStates) = default;

    // The states' names, joined by spaces ("focusable showing").
    std::string Names() const;

private:
    static uint32_t Bit(AccessibleState state) { return static_cast<uint32_t>(state); }
    uint32_t m_bits = 0;
};

inline constexpr AccessibleState kAllAccessibleStates[] = {
    AccessibleState::Focused, AccessibleState::Focusable, AccessibleState::Selected,
    AccessibleState::Checked, AccessibleState::Disabled,  AccessibleState::Showing,
    AccessibleState::Modal,
};

// The state's name in scenarios and traces ("focused"), and back.
std::string_view StateName(AccessibleState state);
std::optional<AccessibleState> ParseState(std::string_view name);

}  // namespace rt

#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>

namespace rt {

class GameObject;

// Gives each object one accessibility id for as long as it lives, so that
// a screen reader's handle on a node holds from one tree to the next; an
// object made where a destroyed one was gets a new id.
class AccessibleIds {
public:
    uint64_t IdOf(const GameObject& object);

private:
    struct Entry {
        std::weak_ptr<char> alive;
        uint64_t id;
    };
    std::unordered_map<const GameObject*, Entry> m_ids;
    // 0 and 1 are the application's and the window's.
    uint64_t m_next = 2;
};

}  // namespace rt

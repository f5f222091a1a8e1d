#pragma once

#include <cstddef>

#include <glm/vec2.hpp>

#include "runtime/core/Component.h"

namespace velmora {

// Lays the children of its object out in a grid, left to right and top to
// bottom from the top-left corner, whenever their number changes (rows are
// added by the country list when it first opens).
class RowGrid : public rt::Component {
public:
    int columns = 1;
    glm::vec2 cellSize{400.0f, 120.0f};
    glm::vec2 spacing{20.0f, 20.0f};

    void Update() override;
    // Places the children now.
    void Arrange();

private:
    std::size_t m_arranged = 0;
};

}  // namespace velmora

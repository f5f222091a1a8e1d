#include "scenes/RowGrid.h"

#include <algorithm>

#include "runtime/core/GameObject.h"
#include "runtime/ui/RectTransform.h"

namespace velmora {

void RowGrid::Update() {
    if (GameObject().Children().size() != m_arranged)
        Arrange();
}

void RowGrid::Arrange() {
    const auto& children = GameObject().Children();
    const int perRow = std::max(1, columns);
    for (std::size_t i = 0; i < children.size(); ++i) {
        auto* rect = children[i]->GetComponent<rt::RectTransform>();
        if (!rect)
            continue;
        const auto column = static_cast<float>(static_cast<int>(i) % perRow);
        const auto row = static_cast<float>(static_cast<int>(i) / perRow);
        rect->SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
        rect->SetPivot({0.0f, 1.0f});
        rect->SetSizeDelta(cellSize);
        rect->SetAnchoredPosition(
            {column * (cellSize.x + spacing.x), -row * (cellSize.y + spacing.y)});
    }
    m_arranged = children.size();
}

}  // namespace velmora

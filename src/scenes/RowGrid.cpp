#include "scenes/RowGrid.h"

#include <algorithm>

#include "runtime/core/GameObject.h"
#include "runtime/ui/RectTransform.h"

namespace velmora {

void RowGrid::OnEnable() {
    Arrange();
}

void RowGrid::Start() {
    Arrange();
}

void RowGrid::Update() {
    if (!m_done || Shown() != m_arranged)
        Arrange();
}

std::vector<bool> RowGrid::Shown() const {
    std::vector<bool> shown;
    for (const rt::GameObject* child : GameObject().Children())
        shown.push_back(child->ActiveSelf());
    return shown;
}

void RowGrid::Arrange() {
    const auto& children = GameObject().Children();
    const int perRow = std::max(1, columns);
    int placed = 0;
    for (rt::GameObject* child : children) {
        auto* rect = child->GetComponent<rt::RectTransform>();
        if (!rect || !child->ActiveSelf())
            continue;
        const auto column = static_cast<float>(placed % perRow);
        const auto row = static_cast<float>(placed / perRow);
        rect->SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
        rect->SetPivot({0.0f, 1.0f});
        rect->SetSizeDelta(cellSize);
        rect->SetAnchoredPosition({padding + column * (cellSize.x + spacing.x),
                                   -padding - row * (cellSize.y + spacing.y)});
        ++placed;
    }
    if (auto* own = GameObject().GetComponent<rt::RectTransform>()) {
        const int rows = (placed + perRow - 1) / perRow;
        const float height =
            rows == 0 ? 0.0f : static_cast<float>(rows) * (cellSize.y + spacing.y) - spacing.y;
        own->SetSizeDelta({own->SizeDelta().x, height + 2.0f * padding});
    }
    m_arranged = Shown();
    m_done = true;
}

}  // namespace velmora

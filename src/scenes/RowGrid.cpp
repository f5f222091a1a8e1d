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
    if (ShownChanged())
        Arrange();
}

bool RowGrid::ShownChanged() const {
    const auto& children = GameObject().Children();
    if (children.size() != m_arranged.size())
        return true;
    for (size_t i = 0; i < children.size(); ++i)
        if (children[i]->ActiveSelf() != m_arranged[i])
            return true;
    return false;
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
    m_arranged.clear();
    for (const rt::GameObject* child : children)
        m_arranged.push_back(child->ActiveSelf());
}

}  // namespace velmora

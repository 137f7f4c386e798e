// Interface widgets: pivot, pixel-perfect sizing and the link to the panel that draws them.
#include "games/kit/sprite_ui/UIWidget.h"

#include "games/kit/sprite_ui/UIPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/MessageTable.h"
#include "engine/core/Transform.h"

#include <cmath>
#include <unordered_set>

namespace GamesKit {

const char* ToString(UIPivot pivot) {
    switch (pivot) {
    case UIPivot::TopLeft: return "TopLeft";
    case UIPivot::Top: return "Top";
    case UIPivot::TopRight: return "TopRight";
    case UIPivot::Left: return "Left";
    case UIPivot::Center: return "Center";
    case UIPivot::Right: return "Right";
    case UIPivot::BottomLeft: return "BottomLeft";
    case UIPivot::Bottom: return "Bottom";
    case UIPivot::BottomRight: return "BottomRight";
    }
    return "?";
}

engine::Vector2 UIWidget::pivotOffset() const {
    const int i = static_cast<int>(m_Pivot);
    const float column = static_cast<float>(i % 3) * 0.5f;     // left, middle, right
    const float row = 1.0f - static_cast<float>(i / 3) * 0.5f; // top, middle, bottom
    return {column, row};
}

engine::Vector2 UIWidget::localMin() const { return -pivotOffset(); }
engine::Vector2 UIWidget::localMax() const { return engine::Vector2(1.0f) - pivotOffset(); }

void UIWidget::MakePixelPerfect() {
    auto t = transform();
    if (!t) return;
    engine::Vector3 scale = t->localScale();
    const engine::Vector2 pixels = pixelSize();
    if (pixels.x > 0 && pixels.y > 0) {
        const float unit = unitsPerPixel();
        scale = {pixels.x * unit, pixels.y * unit, 1.0f};
        t->SetLocalScale(scale);
    }
    // Whole positions put the edges on whole pixels, except that a centred quad of an odd width
    // has its edges half a pixel off its centre: its centre then goes on a half pixel.
    const engine::Vector2 pivot = pivotOffset();
    auto place = [](float v, float size, float pivotFraction) {
        const long whole = std::lround(size);
        const bool half = pivotFraction == 0.5f && (whole % 2) != 0;
        return half ? std::floor(v) + 0.5f : std::round(v);
    };
    engine::Vector3 p = t->localPosition();
    p.x = place(p.x, scale.x, pivot.x);
    p.y = place(p.y, scale.y, pivot.y);
    p.z = std::round(p.z);
    t->SetLocalPosition(p);
}

void UIWidget::SendToAll(std::string_view message) {
    std::unordered_set<engine::GameObject*> sent;
    for (const auto& widget : engine::Object::FindObjectsOfType<UIWidget>()) {
        auto go = widget->gameObject();
        if (go && sent.insert(go.get()).second)
            engine::SendMessage(*go, message, engine::SendMessageOptions::DontRequireReceiver);
    }
}

void UIWidget::RegisterMessages() { engine::MessageTable::Register("MakePixelPerfect", &UIWidget::MakePixelPerfect); }

void UIWidget::OnEnable() {
    auto panelRef = GetComponentInParent<UIPanel>();
    m_Panel = panelRef;
    if (panelRef) panelRef->AddWidget(this);
}

void UIWidget::OnDisable() {
    if (auto p = m_Panel.Lock()) p->RemoveWidget(this);
    m_Panel = {};
}

} // namespace GamesKit

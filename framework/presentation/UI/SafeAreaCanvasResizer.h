// SafeAreaCanvasResizer: keeps a canvas's root rectangle inside the screen's safe area (clear of
// notches and rounded corners) by setting its anchors, and can give it its starting anchors
// back. The starting anchors are taken once, at its first action.
#pragma once

#include "framework/presentation/Export.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

#include "engine/core/Component.h"

namespace VumoUI {

class FRAMEWORK_PRESENTATION_API SafeAreaCanvasResizer : public engine::Component {
public:
    // The rectangle whose anchors are set; may be none.
    engine::Ref<engine::RectTransform> Root;

    void ResizeRootToSafeArea();
    void ResetRootToNotUseSafeArea();
    // The canvas on this object, else the nearest one above; logs an error when there is none.
    engine::Ref<engine::Canvas> Canvas();
    engine::Vector2 StartingAnchorMin() const { return m_StartingAnchorMin; }
    void SetStartingAnchorMin(const engine::Vector2& v) { m_StartingAnchorMin = v; }
    engine::Vector2 StartingAnchorMax() const { return m_StartingAnchorMax; }
    void SetStartingAnchorMax(const engine::Vector2& v) { m_StartingAnchorMax = v; }

    void Start() override;

private:
    void TakeStartingAnchors();

    engine::Ref<engine::Canvas> m_Canvas;
    bool m_IsInitialized = false;
    engine::Vector2 m_StartingAnchorMin{0.0f};
    engine::Vector2 m_StartingAnchorMax{0.0f};
};

} // namespace VumoUI

// SafeAreaCanvasResizer: anchors from the safe area over the canvas's pixel size.
#include "framework/presentation/UI/SafeAreaCanvasResizer.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/input/Screen.h"

namespace VumoUI {

// Fits Root to the screen's safe area by writing its anchors as fractions of the canvas's pixel
// size, and can put the earlier anchors back. Both directions first record the starting anchors,
// and the canvas is looked up once and kept.
engine::Ref<engine::Canvas> SafeAreaCanvasResizer::Canvas() {
    if (!m_Canvas) {
        m_Canvas = GetComponent<engine::Canvas>();
        if (!m_Canvas) m_Canvas = GetComponentInParent<engine::Canvas>(true);
        if (!m_Canvas) engine::Debug::LogError("Failed to find Canvas that was attached or attached to the parent.");
    }
    return m_Canvas;
}

void SafeAreaCanvasResizer::TakeStartingAnchors() {
    // Only the first call records, since a later one would save anchors already moved to the safe
    // area.
    if (m_IsInitialized) return;
    m_IsInitialized = true;
    if (Root) {
        m_StartingAnchorMin = Root->anchorMin();
        m_StartingAnchorMax = Root->anchorMax();
    }
}

void SafeAreaCanvasResizer::ResizeRootToSafeArea() {
    TakeStartingAnchors();
    if (!Root) return;
    auto canvas = Canvas();
    if (!canvas) return;
    const engine::Rect pixels = canvas->pixelRect();
    const float w = pixels.width, h = pixels.height;
    // A canvas without a size would make the divisions below meaningless, so the anchors stay as
    // they are.
    if (w <= 0 || h <= 0) return;
    const engine::Rect safe = engine::Screen::safeArea();
    // On a 1000 by 2000 canvas, a safe area starting at y 100 and 1800 high gives vertical anchors
    // 0.05 and 0.95.
    Root->SetAnchors({safe.x / w, safe.y / h}, {(safe.x + safe.width) / w, (safe.y + safe.height) / h});
}

void SafeAreaCanvasResizer::ResetRootToNotUseSafeArea() {
    TakeStartingAnchors();
    if (Root) Root->SetAnchors(m_StartingAnchorMin, m_StartingAnchorMax);
}

void SafeAreaCanvasResizer::Start() { ResizeRootToSafeArea(); }

} // namespace VumoUI

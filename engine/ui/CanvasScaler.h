// CanvasScaler: sets the scale factor of the root canvas on its object each frame.
// - ConstantPixelSize: the set scale factor (1 means one canvas unit per pixel).
// - ScaleWithScreenSize: layouts are made for a reference resolution; the canvas scales with
//   the screen, following its width, its height or a blend of both (matchWidthOrHeight 0..1,
//   blended on a log scale so that halving and doubling balance), or expanding or shrinking to
//   keep the whole reference area visible.
// - ConstantPhysicalSize: canvas units keep a physical size by the screen's density.
// World-space canvases take dynamicPixelsPerUnit.
#pragma once

#include "engine/ui/Export.h"

#include "engine/core/Math.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

class ENGINE_UI_API CanvasScaler : public UIBehaviour {
public:
    enum class ScaleMode { ConstantPixelSize = 0, ScaleWithScreenSize = 1, ConstantPhysicalSize = 2 };
    enum class ScreenMatchMode { MatchWidthOrHeight = 0, Expand = 1, Shrink = 2 };
    enum class Unit { Centimeters = 0, Millimeters = 1, Inches = 2, Points = 3, Picas = 4 };

    ScaleMode uiScaleMode() const { return m_UiScaleMode; }
    void SetUiScaleMode(ScaleMode m) { m_UiScaleMode = m; }
    float referencePixelsPerUnit() const { return m_ReferencePixelsPerUnit; }
    void SetReferencePixelsPerUnit(float v) { m_ReferencePixelsPerUnit = v; }
    float scaleFactor() const { return m_ScaleFactor; }
    void SetScaleFactor(float v) { m_ScaleFactor = v > 0.01f ? v : 0.01f; }
    Vector2 referenceResolution() const { return m_ReferenceResolution; }
    void SetReferenceResolution(const Vector2& v);
    ScreenMatchMode screenMatchMode() const { return m_ScreenMatchMode; }
    void SetScreenMatchMode(ScreenMatchMode m) { m_ScreenMatchMode = m; }
    float matchWidthOrHeight() const { return m_MatchWidthOrHeight; }
    void SetMatchWidthOrHeight(float v);
    Unit physicalUnit() const { return m_PhysicalUnit; }
    void SetPhysicalUnit(Unit u) { m_PhysicalUnit = u; }
    float fallbackScreenDPI() const { return m_FallbackScreenDPI; }
    void SetFallbackScreenDPI(float v) { m_FallbackScreenDPI = v; }
    float defaultSpriteDPI() const { return m_DefaultSpriteDPI; }
    void SetDefaultSpriteDPI(float v) { m_DefaultSpriteDPI = v > 1 ? v : 1; }
    float dynamicPixelsPerUnit() const { return m_DynamicPixelsPerUnit; }
    void SetDynamicPixelsPerUnit(float v) { m_DynamicPixelsPerUnit = v; }

    // Applies the scaling to the canvas now.
    void Handle();
    // Every enabled scaler's Handle (run by the canvas update before layout).
    static void HandleAll();

    void OnEnable() override;
    void OnDisable() override;

private:
    ScaleMode m_UiScaleMode = ScaleMode::ConstantPixelSize;
    float m_ReferencePixelsPerUnit = 100.0f;
    float m_ScaleFactor = 1.0f;
    Vector2 m_ReferenceResolution{800, 600};
    ScreenMatchMode m_ScreenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    float m_MatchWidthOrHeight = 0.0f;
    Unit m_PhysicalUnit = Unit::Points;
    float m_FallbackScreenDPI = 96.0f;
    float m_DefaultSpriteDPI = 96.0f;
    float m_DynamicPixelsPerUnit = 1.0f;
};

} // namespace engine

// Artboard: the fixed design rectangle (by default 1136 x 640 units) that screens are authored
// on, and the orthographic camera that watches it. The artboard's position is the top-left
// corner of the design rectangle. The visible area (CalculateBounds(true)) is as tall as the
// design and as wide as the screen's shape allows, centred on it; the elements below the
// artboard align to its edges.
#pragma once

#include "framework/presentation/Export.h"

#include "framework/presentation/Layout/LayoutComponent.h"

#include "engine/core/Math.h"
#include "engine/render/Camera.h"

namespace VumoLayout {

class FRAMEWORK_PRESENTATION_API Artboard : public LayoutComponent {
public:
    // Fields start zero or false; Reset gives the authoring defaults (opaque white, -1, layer lock).
    engine::Color32 BackgroundColor{0, 0, 0, 0};
    // Clear to the colour (true) or clear depth only.
    bool BackgroundOpaque = false;
    int CameraDepth = 0;
    // The render layer of the artboard's objects (0..31).
    int Layer = 0;
    // Puts every object under the artboard on Layer and lets the camera see only that layer.
    bool LockToLayer = false;
    engine::Vector2 Size{0.0f};

    // The cached camera, else the first camera on the artboard or below it, else a new child
    // "Camera" at world (0, 0, -10).
    engine::Ref<engine::Camera> Camera();
    engine::Ref<engine::Camera> GetCamera();
    engine::Bounds Bounds() { return CalculateBounds(true); }
    // The design rectangle (false), or the visible area by the camera's aspect (true).
    engine::Bounds CalculateBounds(bool useCameraAspect);
    float Aspect() const { return Size.x / Size.y; }
    engine::CameraClearFlags GetCameraClearFlags() const;
    float GetCameraSize() const { return Size.y / 2; }
    engine::Vector3 GetCameraPosition();

    // Sets the camera up: colour, clearing, order, orthographic size and position, layer lock.
    void Apply() override;
    void Reset() override;

private:
    engine::Ref<engine::Camera> m_Camera;
};

} // namespace VumoLayout

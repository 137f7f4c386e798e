// Canvas: the root of a tree of graphics, and how it is shown.
//
// Render modes:
// - ScreenSpaceOverlay: the canvas covers the screen and is drawn after every camera, in screen
//   pixels (its world space is the screen, origin lower left).
// - ScreenSpaceCamera: the canvas covers its camera's view at `planeDistance` in front of it and
//   is drawn by that camera; without a camera it behaves as an overlay.
// - WorldSpace: the canvas is an object in the world, placed and sized like any other.
//
// A canvas inside another (a sub-canvas) draws with its parent in hierarchy order, unless it
// overrides sorting: then it is drawn on its own at its `sortingOrder` among the root canvases
// of its mode. Within a canvas, later siblings are drawn over earlier ones. Graphics are joined
// into as few draw calls as their materials, textures and masks allow, and a canvas rebuilds
// its batches only when something it shows changed.
#pragma once

#include "engine/ui/Export.h"

#include "engine/core/Math.h"
#include "engine/ui/UIBehaviour.h"

#include <memory>
#include <vector>

namespace engine {

class Camera;
class Graphic;

enum class RenderMode { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1, WorldSpace = 2 };

namespace ui_internal {
struct CanvasBatches;
}

class ENGINE_UI_API Canvas : public UIBehaviour {
public:
    Canvas();
    Canvas(const Canvas& other);
    ~Canvas() override;

    // A sub-canvas reports its root's mode, camera and scale factor.
    RenderMode renderMode() const;
    void SetRenderMode(RenderMode mode);
    Camera* worldCamera() const;
    void SetWorldCamera(const Ref<Camera>& camera);
    float planeDistance() const { return m_PlaneDistance; }
    void SetPlaneDistance(float d);
    // Canvas units to screen pixels (set by a canvas scaler, or by hand).
    float scaleFactor() const;
    void SetScaleFactor(float s);
    float referencePixelsPerUnit() const;
    void SetReferencePixelsPerUnit(float v);

    bool pixelPerfect() const;
    void SetPixelPerfect(bool v);
    // A sub-canvas uses its own pixel-perfect setting instead of its root's.
    bool overridePixelPerfect() const { return m_OverridePixelPerfect; }
    void SetOverridePixelPerfect(bool v);
    bool overrideSorting() const { return m_OverrideSorting; }
    void SetOverrideSorting(bool v);
    // Higher orders draw on top and get pointer hits first. A sub-canvas without its own sorting
    // reports the order of the canvas it draws with.
    int sortingOrder() const;
    void SetSortingOrder(int order);
    int sortingLayerID() const { return m_SortingLayerID; }
    void SetSortingLayerID(int id) { m_SortingLayerID = id; }
    // Position among the screen overlays in drawing order.
    int renderOrder() const { return m_RenderOrder; }

    bool isRootCanvas() const;
    // The topmost enabled canvas at or above this one.
    Canvas* rootCanvas() const;
    // The canvas this one draws with: itself when it is a root or overrides sorting.
    Canvas* sortingCanvas() const;
    // The area the canvas covers, in pixels of its target.
    Rect pixelRect() const;

    // Graphics whose nearest canvas is this one, in drawing order (for raycasters).
    const std::vector<Graphic*>& graphics() const;

    // Runs the canvas update (layouts and graphics) now.
    static void ForceUpdateCanvases();
    // Enabled canvases, in the order they were enabled.
    static const std::vector<Canvas*>& allCanvases();

    void OnEnable() override;
    void OnDisable() override;
    void OnTransformParentChanged() override;

    // Internal: draw lists and batches.
    static void RefreshDrawLists();
    // Internal: when this canvas sorts, everything it draws in order (after RefreshDrawLists).
    const std::vector<Graphic*>& drawList() const { return m_DrawList; }
    ui_internal::CanvasBatches& batches();
    // Internal: sizes and places a root canvas's rectangle for its mode.
    void UpdateRootRect();

private:
    RenderMode m_RenderMode = RenderMode::ScreenSpaceOverlay;
    Ref<Camera> m_Camera;
    float m_PlaneDistance = 100.0f;
    float m_ScaleFactor = 1.0f;
    float m_ReferencePixelsPerUnit = 100.0f;
    bool m_PixelPerfect = false;
    bool m_OverridePixelPerfect = false;
    bool m_OverrideSorting = false;
    int m_SortingOrder = 0;
    int m_SortingLayerID = 0;

    int m_RenderOrder = 0;
    std::vector<Graphic*> m_Graphics; // nearest-canvas graphics
    std::vector<Graphic*> m_DrawList; // when this canvas sorts: everything it draws, in order
    std::unique_ptr<ui_internal::CanvasBatches> m_Batches;

    friend struct CanvasLists;
};

} // namespace engine

// ToolController: the one holder of the island's current tool. The tool bars, the food bar and the
// home action select tools through it; it takes one free finger from the touch dispatcher (at the
// lowest priority, TOOL, so the interface and the cameras have had their pick) and drives the
// current tool's Begin, Continue and End with it in its own per-frame step. It also turns screen
// points into map points for every tool: the main camera's ray against RaycastMask's colliders
// within 1000 units, else the terrain library's ray query.
//
// States: no tool; a tool, idle (no finger); a tool with a finger held but not begun (until the
// next per-frame step); a tool, active. SelectTool and Disable bring it back to idle or no tool; a
// held finger survives SelectTool and begins the new tool on the next step.
#pragma once

#include "games/nature/Export.h"
#include "games/nature/tools/NatureTool.h"

#include "engine/core/Math.h"

namespace engine {
class Camera;
}

namespace Feldra::Runtime::Nature {

class ToolWorld;

class GAMES_NATURE_API ToolController : public External::Zuduze::SingleBehaviour<ToolController> {
public:
    // The island: its size, water and terrain; null: the world root and the terrain library.
    ToolWorld* natureController = nullptr;
    ToolWorld& World() const;
    engine::Ref<NatureTool> currentTool;
    // The current tool (which points back at this controller) is let go.
    void OnDestroy() override { currentTool = nullptr; }
    // True between the tool's begin step and its end step.
    bool currentToolActive = false;
    // The one finger held for the current tool, or null.
    STTouchRef touch;
    // The layers whose colliders the screen-to-map ray may hit.
    int RaycastMask = 0;

    // Makes `tool` (or none) current: the previous tool gets Unselected (never End, even when it
    // was active), the new one Selected. Selecting the current tool again only calls Selected.
    void SelectTool(const engine::Ref<NatureTool>& tool, bool selectedByUser);
    // No tool and no finger. Every view change starts with it.
    void Disable();
    // Hands a finger already running (dragged out of a bar button) to the current tool: the tool
    // is active at once and gets BeginDrag, then Continue; there is no Begin for it.
    void BeginDrag(const STTouchRef& touch);
    // A zoom-view tap that hit neither food nor an animal goes to the current tool.
    void OnLeftOverRelease(const STTouchRef& touch);
    // Gives the held finger back to the dispatcher (not used, state Press), forgets it and
    // returns it (null when none was held).
    STTouchRef ReleaseTouch();

    // The map point under a screen point; the zero vector when nothing lies under it.
    engine::Vector3 ScreenToMapPos(engine::Vector2 pos) const;
    // ScreenToMapPos clamped into the island with `padding` (a zero point stays zero).
    engine::Vector3 ScreenToMapPosSafe(engine::Vector2 pos, float padding) const;
    // Where the main camera's ray through the point meets the water surface, kept 4 inside the
    // island; the zero vector for a ray parallel to the water or meeting it behind the camera.
    engine::Vector3 ScreenToMapWaterPos(engine::Vector2 v) const;
    // x and z (or the 2D x and y) clamped into [margin, Size - margin]; a margin over half the
    // island gives its centre.
    engine::Vector3 PosSafe(engine::Vector3 p, float margin) const;
    engine::Vector2 PosSafe2D(engine::Vector2 p, float margin) const;
    // Terrain height at a map point.
    float DepthOnMap(engine::Vector2 p) const;
    float Size() const;
    float WaterLevel() const;
    // The camera the screen points are seen through: the camera controller's main camera, or
    // `mainCamera` when one is set (the scenes leave it empty).
    engine::Ref<engine::Camera> MainCamera() const;
    engine::Ref<engine::Camera> mainCamera;

    // The touch dispatcher's call, once per dispatched frame, with the frame's fingers.
    void onTouch(const STTouchList& touches);
    // The driving step, once per frame: Begin, Continue or End of the current tool.
    void Drive();

    void OnEnable() override;
    void OnDisable() override;
    void Update() override { Drive(); }

private:
    void SetHolderLayer(STTouch& t) const;
    void Listen(bool on);
    bool m_Listening = false;
};

} // namespace Feldra::Runtime::Nature

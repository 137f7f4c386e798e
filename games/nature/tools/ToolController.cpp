// The tool controller: selection, the one held finger, the per-frame driving of the current tool,
// and the screen-to-map conversions over the camera controller's main camera and the island.
#include "games/nature/tools/ToolController.h"

#include "games/nature/base/NatureEnums.h"
#include "games/nature/camera/CameraController.h"
#include "games/nature/tools/NatureToolWorld.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"

#include <algorithm>

namespace Feldra::Runtime::Nature {

namespace {

using External::Zuduze::DedozaZazad;
using External::Zuduze::STTouchState;

// How far the screen-to-map ray looks for colliders, and the terrain ray query's settings.
constexpr float kRaycastReach = 1000;
constexpr float kRayPrecision = 0.001f;
constexpr int kRayIterations = 10;
// The margin ScreenToMapWaterPos keeps from the island's edge.
constexpr float kWaterPosMargin = 4;

bool IsZeroPoint(const engine::Vector3& p) { return glm::dot(p, p) < 1e-10f; }

float ClampIntoToolIsland(float v, float margin, float size) {
    if (margin * 2 > size) return size * 0.5f;
    return std::clamp(v, margin, size - margin);
}

} // namespace

void ToolController::OnEnable() {
    SingleBehaviour<ToolController>::OnEnable();
    Listen(true);
}

void ToolController::OnDisable() {
    Listen(false);
    SingleBehaviour<ToolController>::OnDisable();
}

void ToolController::Listen(bool on) {
    auto dispatcher = DedozaZazad::Instance();
    if (!dispatcher) {
        m_Listening = false;
        return;
    }
    DedozaZazad::OnTouchDelegate handler(this, &ToolController::onTouch);
    if (on) dispatcher->AddTouchDelegate(handler, TouchPriority::TOOL);
    else dispatcher->RemoveTouchDelegate(handler);
    m_Listening = on;
}

void ToolController::SelectTool(const engine::Ref<NatureTool>& tool, bool selectedByUser) {
    if (currentTool && currentTool != tool) {
        currentToolActive = false;
        currentTool->Unselected();
    }
    currentToolActive = false;
    currentTool = tool;
    if (currentTool) currentTool->Selected(selectedByUser);
}

void ToolController::Disable() {
    SelectTool(nullptr, true);
    touch = nullptr;
}

void ToolController::BeginDrag(const STTouchRef& t) {
    if (!currentTool || !t) return;
    // Held is claimed: a finger carried out of a tool button and across the bar must not be
    // taken by the buttons it passes over (they see the frame's touches before the tools do).
    touch = t;
    t->Used = true;
    currentToolActive = true;
    currentTool->BeginDrag(t);
    SetHolderLayer(*t);
}

void ToolController::OnLeftOverRelease(const STTouchRef& t) {
    if (currentTool) currentTool->OnLeftOverRelease(t);
}

STTouchRef ToolController::ReleaseTouch() {
    STTouchRef held = std::move(touch);
    touch = nullptr;
    if (held) {
        held->Used = false;
        held->State = STTouchState::Press;
    }
    return held;
}

void ToolController::onTouch(const STTouchList& touches) {
    if (!isActiveAndEnabled() || !currentTool) return;
    if (touch) {
        if (touch->State == STTouchState::Release) touch = nullptr;
        return;
    }
    // Every free new finger the tool accepts is taken; the last one taken drives the tool.
    for (const STTouchRef& t : touches) {
        if (!t || t->Used || t->State != STTouchState::Press) continue;
        if (!currentTool->CaptureTouch(t)) continue;
        touch = t;
        t->Used = true;
    }
}

void ToolController::Drive() {
    if (!m_Listening) Listen(true); // the dispatcher started after this controller
    if (!currentTool) return;
    if (touch && currentToolActive) {
        currentTool->Continue(touch);
    } else if (touch) {
        SetHolderLayer(*touch);
        currentToolActive = true;
        // Begin may deselect the tool (a tool bar reacting): the tool it was called on stays.
        engine::Ref<NatureTool> tool = currentTool;
        tool->Begin(touch);
    } else if (currentToolActive) {
        currentToolActive = false;
        currentTool->End();
    }
}

void ToolController::SetHolderLayer(STTouch& t) const {
    if (auto* go = gameObjectPtr()) t.HolderLayer = go->layer();
}

engine::Ref<engine::Camera> ToolController::MainCamera() const {
    if (mainCamera) return mainCamera;
    if (auto* cameras = Camera::CameraController::Instance()) return cameras->MainCamera();
    return nullptr;
}

engine::Vector3 ToolController::ScreenToMapPos(engine::Vector2 pos) const {
    auto camera = MainCamera();
    if (!camera) return engine::Vector3(0);
    const engine::Ray ray = camera->ScreenPointToRay(engine::Vector3(pos, 0));
    engine::RaycastHit hit;
    if (RaycastMask != 0 && engine::Physics::Raycast(ray, hit, kRaycastReach, RaycastMask)) return hit.point();
    engine::Vector3 point(0);
    if (World().GetPointByRay(ray, kRayPrecision, kRayIterations, point)) return point;
    return engine::Vector3(0);
}

engine::Vector3 ToolController::ScreenToMapPosSafe(engine::Vector2 pos, float padding) const {
    const engine::Vector3 p = ScreenToMapPos(pos);
    // No ground under the point: the zero point stays the sign of it, never a clamped corner.
    if (IsZeroPoint(p)) return p;
    return PosSafe(p, padding);
}

engine::Vector3 ToolController::ScreenToMapWaterPos(engine::Vector2 v) const {
    auto camera = MainCamera();
    if (!camera) return engine::Vector3(0);
    const engine::Ray ray = camera->ScreenPointToRay(engine::Vector3(v, 0));
    const engine::Vector3 up(0, 1, 0);
    const float facing = glm::dot(ray.direction, up);
    if (engine::Mathf::Approximately(facing, 0.0f)) return engine::Vector3(0);
    const float distance = (WaterLevel() - ray.origin.y) / facing;
    if (!(distance > 0)) return engine::Vector3(0);
    return PosSafe(ray.GetPoint(distance), kWaterPosMargin);
}

engine::Vector3 ToolController::PosSafe(engine::Vector3 p, float margin) const {
    const float size = Size();
    return {ClampIntoToolIsland(p.x, margin, size), p.y, ClampIntoToolIsland(p.z, margin, size)};
}

engine::Vector2 ToolController::PosSafe2D(engine::Vector2 p, float margin) const {
    const float size = Size();
    return {ClampIntoToolIsland(p.x, margin, size), ClampIntoToolIsland(p.y, margin, size)};
}

ToolWorld& ToolController::World() const {
    static NatureToolWorld game;
    return natureController ? *natureController : game;
}

float ToolController::DepthOnMap(engine::Vector2 p) const { return World().GetDepth(p.x, p.y); }

float ToolController::Size() const { return World().Size(); }

float ToolController::WaterLevel() const { return World().WaterLevel(); }

} // namespace Feldra::Runtime::Nature

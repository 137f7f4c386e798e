// Draggable panels: the drag on a plane, momentum after the finger lifts and the spring back.
#include "games/kit/sprite_ui/UIDraggablePanel.h"

#include "games/kit/sprite_ui/UICamera.h"

#include "engine/core/GameObject.h"
#include "engine/core/MessageTable.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

#include <cmath>
#include <limits>

namespace GamesKit {
namespace {

// How fast momentum dies away and the spring closes in (per second, exponential).
constexpr float kDragPanelDamping = 9.0f;
constexpr float kDragPanelSpring = 13.0f;
// Below this (world units) momentum is spent and a spring has arrived.
constexpr float kDragPanelRest = 0.001f;

// The camera of the interface input that sees an object's layer; null when none does.
engine::Ref<engine::Camera> DragPanelCamera(int layer) {
    for (const auto& ui : engine::Object::FindObjectsOfType<UICamera>()) {
        if (!ui->isActiveAndEnabled()) continue;
        auto camera = ui->GetComponent<engine::Camera>();
        if (camera && (camera->cullingMask() & (1 << layer)) != 0) return camera;
    }
    return {};
}

} // namespace

void UIDraggablePanel::RegisterMessages() {
    engine::MessageTable::Register("OnPress", &UIDraggablePanel::OnPress);
    engine::MessageTable::Register("OnDrag", &UIDraggablePanel::OnDrag);
}

UIPanel* UIDraggablePanel::panel() const {
    auto p = GetComponent<UIPanel>();
    return p ? p.get() : nullptr;
}

const engine::Bounds& UIDraggablePanel::bounds() {
    if (calculatedBounds) return m_Bounds;
    calculatedBounds = true;
    m_Bounds = engine::Bounds();
    UIPanel* p = panel();
    auto self = transform();
    if (!p || !self) return m_Bounds;
    const engine::Matrix4x4 toLocal = self->worldToLocalMatrix();
    bool first = true;
    for (UIWidget* w : p->widgets()) {
        auto t = w->transform();
        if (!t) continue;
        const engine::Matrix4x4 toPanel = toLocal * t->localToWorldMatrix();
        const engine::Vector2 mn = w->localMin(), mx = w->localMax();
        for (const engine::Vector2& c : {mn, mx, engine::Vector2(mn.x, mx.y), engine::Vector2(mx.x, mn.y)}) {
            const engine::Vector3 q(toPanel * engine::Vector4(c.x, c.y, 0.0f, 1.0f));
            if (first) m_Bounds = engine::Bounds(q, engine::Vector3(0));
            else m_Bounds.Encapsulate(q);
            first = false;
        }
    }
    return m_Bounds;
}

bool UIDraggablePanel::shouldMove() {
    if (!disableDragIfFits) return true;
    UIPanel* p = panel();
    if (!p || p->clipping() == UIClipping::None) return true;
    const engine::Rect clip = p->clipRect();
    const engine::Bounds& b = bounds();
    const engine::Vector3 size = b.size();
    return (scale.x != 0.0f && size.x > clip.width + 0.001f) || (scale.y != 0.0f && size.y > clip.height + 0.001f);
}

bool UIDraggablePanel::CastOnPlane(const engine::Camera* camera, engine::Vector2 screen, engine::Vector3& hit) const {
    if (!camera) return false;
    const engine::Ray ray = camera->ScreenPointToRay(engine::Vector3(screen.x, screen.y, 0.0f));
    // A ray along the plane meets it nowhere; one that meets it behind the camera does not count.
    const float along = glm::dot(dragPlane.normal, ray.direction);
    if (std::fabs(along) < 1e-6f) return false;
    const float enter = -dragPlane.GetDistanceToPoint(ray.origin) / along;
    if (enter <= 0.0f) return false;
    hit = ray.GetPoint(enter);
    return true;
}

void UIDraggablePanel::Press(bool isPressed, const engine::Camera* camera, engine::Vector2 screen) {
    calculatedBounds = false;
    if (!shouldMove()) return;
    pressed = isPressed;
    if (!isPressed) {
        DragEnded();
        return;
    }
    currentMomentum = engine::Vector3(0.0f);
    scroll = 0.0f;
    DisableSpring();
    auto self = transform();
    if (!self) return;
    // The plane through the panel, facing the way the panel faces.
    const engine::Vector3 normal = self->rotation() * engine::Vector3(0, 0, -1);
    dragPlane = engine::Plane(normal, self->position());
    engine::Vector3 hit;
    if (CastOnPlane(camera, screen, hit)) lastPos = hit;
    dragPlane = engine::Plane(normal, lastPos);
}

void UIDraggablePanel::Drag(const engine::Camera* camera, engine::Vector2 screen) {
    if (!pressed) return;
    engine::Vector3 hit;
    if (!CastOnPlane(camera, screen, hit)) return;
    engine::Vector3 offset = hit - lastPos;
    lastPos = hit;
    if (offset.x == 0.0f && offset.y == 0.0f) return;
    if (auto self = transform()) {
        // The drag scale works on the panel's own axes.
        offset = self->InverseTransformDirection(offset);
        offset *= scale;
        offset = self->rotation() * offset;
    }
    currentMomentum += 0.67f * (0.01f * momentumAmount * offset);
    MoveRelative(offset);
}

void UIDraggablePanel::DragEnded() {
    SetUpdatesIdleUntil(0); // momentum or a spring may have work now
    calculatedBounds = false;
    if (!shouldMove()) return;
    pressed = false;
    // Content left outside its window with no momentum to spend springs back now.
    if (restrictWithinPanel && glm::length(currentMomentum) < kDragPanelRest) RestrictWithinBounds(false);
}

void UIDraggablePanel::MoveRelative(const engine::Vector3& offset) {
    auto self = transform();
    if (!self) return;
    const engine::Vector3 local = self->InverseTransformVector(offset);
    self->SetPosition(self->position() + offset);
    if (UIPanel* p = panel()) {
        engine::Vector4 range = p->clipRange();
        range.x -= local.x;
        range.y -= local.y;
        p->SetClipRange(range);
    }
}

engine::Vector3 UIDraggablePanel::CalculateConstrainOffset() {
    UIPanel* p = panel();
    if (!p || p->clipping() == UIClipping::None) return engine::Vector3(0.0f);
    const engine::Rect clip = p->clipRect();
    const engine::Bounds& b = bounds();
    const float lo[2] = {b.min().x, b.min().y}, hi[2] = {b.max().x, b.max().y};
    const float areaLo[2] = {clip.xMin(), clip.yMin()}, areaHi[2] = {clip.xMax(), clip.yMax()};
    const float drags[2] = {scale.x, scale.y};
    engine::Vector3 local(0.0f);
    for (int a = 0; a < 2; ++a) {
        if (drags[a] == 0.0f) continue;
        float d = 0.0f;
        if (hi[a] - lo[a] <= areaHi[a] - areaLo[a]) {
            // Smaller than the window: kept inside it.
            if (lo[a] < areaLo[a]) d = areaLo[a] - lo[a];
            else if (hi[a] > areaHi[a]) d = areaHi[a] - hi[a];
        } else {
            // Larger: it covers the window, no gap at either edge.
            if (lo[a] > areaLo[a]) d = areaLo[a] - lo[a];
            else if (hi[a] < areaHi[a]) d = areaHi[a] - hi[a];
        }
        local[a] = d;
    }
    auto self = transform();
    return self ? self->TransformVector(local) : local;
}

bool UIDraggablePanel::RestrictWithinBounds(bool instant) {
    const engine::Vector3 offset = CalculateConstrainOffset();
    if (glm::length(offset) < kDragPanelRest) return false;
    auto self = transform();
    if (!self) return false;
    if (instant) {
        MoveRelative(offset);
        currentMomentum = engine::Vector3(0.0f);
        DisableSpring();
        return true;
    }
    m_SpringTarget = self->position() + offset;
    m_Springing = true;
    SetUpdatesIdleUntil(0);
    return true;
}

void UIDraggablePanel::OnPress(bool isPressed) {
    auto go = gameObject();
    auto camera = go ? DragPanelCamera(go->layer()) : engine::Ref<engine::Camera>();
    Press(isPressed, camera.get(), UICamera::lastTouchPosition());
}

void UIDraggablePanel::OnDrag(engine::Vector2) {
    auto go = gameObject();
    auto camera = go ? DragPanelCamera(go->layer()) : engine::Ref<engine::Camera>();
    Drag(camera.get(), UICamera::lastTouchPosition());
}

void UIDraggablePanel::LateUpdate() {
    const float dt = engine::Time::deltaTime();
    if (pressed || dt <= 0.0f) return;
    auto self = transform();
    if (!self) return;
    if (glm::length(currentMomentum) >= kDragPanelRest) {
        // Momentum decays exponentially; the content travels what it loses, so a flick goes as
        // far at any frame rate.
        const float keep = std::exp(-kDragPanelDamping * dt);
        const engine::Vector3 step = currentMomentum * (1.0f - keep);
        currentMomentum *= keep;
        MoveRelative(step);
        if (restrictWithinPanel) {
            calculatedBounds = false;
            // Past the edge the spring takes over at once.
            if (glm::length(CalculateConstrainOffset()) >= kDragPanelRest) {
                currentMomentum = engine::Vector3(0.0f);
                RestrictWithinBounds(false);
            }
        }
        if (glm::length(currentMomentum) < kDragPanelRest) {
            currentMomentum = engine::Vector3(0.0f);
            if (restrictWithinPanel && !m_Springing) RestrictWithinBounds(false);
        }
        return;
    }
    if (m_Springing) {
        const engine::Vector3 gap = m_SpringTarget - self->position();
        if (glm::length(gap) < kDragPanelRest) {
            MoveRelative(gap);
            m_Springing = false;
            return;
        }
        MoveRelative(gap * (1.0f - std::exp(-kDragPanelSpring * dt)));
        return;
    }
    // Nothing moves: no frame of its own until a finger comes.
    SetUpdatesIdleUntil(std::numeric_limits<double>::infinity());
}

} // namespace GamesKit

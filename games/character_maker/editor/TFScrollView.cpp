// The menus' scroll views (see the header). The drag follows the finger on a plane that faces the
// way the panel faces: set through the world's origin as the scroll view wakes, and through the
// finger's first point once a drag starts.
#include "games/character_maker/editor/TFScrollView.h"

#include "games/character_maker/editor/ColorSelectWheelMain.h"
#include "games/character_maker/editor/UserInteraction.h"

#include "games/kit/sprite_ui/UIDraggablePanel.h"

#include "framework/presentation/Audio/AudioManager.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/MessageTable.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"

#include <cmath>

namespace Dolbo {

using engine::GameObject;
using engine::Ref;

namespace {
// Converts screen drags into panel movement by meeting a camera ray with a plane that faces as the
// panel does. Awake finds the camera and the panel, looking through direct children before going
// deeper. A starting drag stores its grab point in the panel's lastPos and lays the plane through
// it; each update moves the panel by the step between two hits and adds momentum. The panel's
// pressed flag, set when it agrees to move, gates both the updates and the release.
Ref<GamesKit::UIDraggablePanel> FindDraggable(const engine::Transform& t) {
    for (int i = 0; i < t.childCount(); ++i) {
        auto child = t.GetChild(i);
        if (child->gameObject()->name().find("Draggable") == std::string::npos) continue;
        if (auto panel = child->GetComponent<GamesKit::UIDraggablePanel>()) return panel;
    }
    for (int i = 0; i < t.childCount(); ++i)
        if (auto panel = FindDraggable(*t.GetChild(i))) return panel;
    return nullptr;
}

// The panel's local -z axis in world space; an unrotated panel gives (0, 0, -1).
engine::Vector3 PanelNormal(const GamesKit::UIDraggablePanel& panel) {
    return panel.transform()->rotation() * engine::Vector3(0.0f, 0.0f, -1.0f);
}
} // namespace

void TFScrollView::Awake() {
    if (auto camera = GameObject::Find("Camera")) uiCamera = camera->GetComponent<engine::Camera>();
    // A panel handed in beforehand is kept and no search is made.
    if (!draggablePanel) draggablePanel = FindDraggable(*transform());
    if (!draggablePanel) {
        engine::Debug::LogError("Error! There is no draggable panel");
        return;
    }
    draggablePanel->dragPlane = engine::Plane(PanelNormal(*draggablePanel), engine::Vector3(0.0f));
}

bool TFScrollView::CastOnDragPlane(engine::Vector2 screen, engine::Vector3& hit) const {
    if (!uiCamera || !draggablePanel) return false;
    const engine::Ray ray = uiCamera->ScreenPointToRay({screen.x, screen.y, 0.0f});
    // A ray parallel to the plane, or meeting it behind the camera, misses.
    const engine::Plane& plane = draggablePanel->dragPlane;
    const float along = glm::dot(plane.normal, ray.direction);
    if (std::fabs(along) < 1e-6f) return false;
    // Solves dot(normal, point) + distance = 0 along the ray. With normal (0, 0, -1), distance 0,
    // origin (0, 0, -5) and direction (0, 0, 1), along is -1 and enter is -(5) / -1 = 5, which
    // lands on z = 0.
    const float enter = -(glm::dot(plane.normal, ray.origin) + plane.distance) / along;
    if (enter <= 0.0f) return false;
    hit = ray.GetPoint(enter);
    return true;
}

void TFScrollView::Drag(TFDragEvent e) {
    auto& panel = draggablePanel;
    switch (e.gesture.phase) {
    case engine::GesturePhase::Started: {
        // The hook and the sound come before the panel check, so they run even without a panel.
        DragStarting();
        if (!swipeClips.empty())
            if (auto audio = VumoAudio::AudioManager::Instance())
                audio->Play(
                    swipeClips[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(swipeClips.size())))]);
        if (!panel) return;
        panel->calculatedBounds = false;
        if (panel->shouldMove()) {
            panel->pressed = true;
            panel->currentMomentum = engine::Vector3(0.0f);
            panel->scroll = 0.0f;
            panel->DisableSpring();
            engine::Vector3 hit;
            if (CastOnDragPlane(e.gesture.position, hit)) panel->lastPos = hit;
            // The grab point is found on the old plane and the new plane passes through it, so
            // later hits start from the same depth. If the cast missed, the former lastPos anchors
            // the plane.
            panel->dragPlane = engine::Plane(PanelNormal(*panel), panel->lastPos);
        }
        break;
    }
    case engine::GesturePhase::Updated: {
        if (!panel || !panel->pressed) return;
        engine::Vector3 hit;
        if (!CastOnDragPlane(e.gesture.position, hit)) return;
        engine::Vector3 offset = hit - panel->lastPos;
        // Advanced before the zero test, so each offset covers just the step since the last hit.
        panel->lastPos = hit;
        if (offset.x == 0.0f && offset.y == 0.0f) return;
        auto t = panel->transform();
        // Scale is applied in the panel's own axes, then the result is turned back to world space
        // for MoveRelative.
        offset = t->rotation() * (t->InverseTransformDirection(offset) * panel->scale);
        // Momentum adds up over the drag. With a momentumAmount of 35, a step of 0.1 adds 0.67 *
        // 0.01 * 35 * 0.1, about 0.023.
        panel->currentMomentum += 0.67f * (0.01f * panel->momentumAmount * offset);
        panel->MoveRelative(offset);
        break;
    }
    case engine::GesturePhase::Ended: DragEnded(); break;
    }
}

void TFScrollView::DragEnded() {
    // Reached from the Ended phase and from two messages; a drag the panel did not accept ends
    // here without effect.
    if (!draggablePanel || !draggablePanel->pressed) return;
    // The panel carries on with its momentum and springs back inside its window.
    draggablePanel->DragEnded();
}

void TFScrollView::GestureEnded() { DragEnded(); }

void StampScrollView::DragStarting() {
    if (!ColorSelectWheelMain::isOpen) return;
    ColorSelectWheelMain::Close();
    // Looked up on first need and then kept. Without it the wheel still closes, just silently.
    if (!userInteraction)
        if (auto ui = GameObject::Find("UI")) userInteraction = ui->GetComponent<UserInteraction>();
    if (userInteraction) userInteraction->PlayClip(userInteraction->palettebCloseClip);
}

void RegisterTFScrollView() {
    engine::MessageTable::Register("Drag", &TFScrollView::Drag);
    engine::MessageTable::Register("DragEnded", &TFScrollView::DragEnded);
    engine::MessageTable::Register("GestureEnded", &TFScrollView::GestureEnded);
    engine::MessageTable::Register("LongPress", &StampScrollView::LongPress);
}

} // namespace Dolbo

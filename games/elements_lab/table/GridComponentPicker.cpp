// The periodic table's tap detector (GridComponentPicker.h).
#include "games/elements_lab/table/GridComponentPicker.h"

#include "games/elements_lab/kit/DedozaZazad.h"
#include "games/elements_lab/table/GridComponent.h"

#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Camera.h"

namespace Zintra {

// Turns a touch into a pick of a cell. Start registers OnTouch with the dispatcher; OnTouch claims
// a fresh press, lights the cell under it and on release reports that cell through
// OnPickedComponent. Update lets go of the cell once the finger has travelled too far, so that
// release reports nothing. The world point found here serves both the ray and the drag distance;
// without a main camera it is just the screen numbers.
engine::Vector3 GridComponentPicker::WorldAt(engine::Vector2 screen) {
    auto camera = engine::Camera::main();
    if (!camera) return engine::Vector3(screen.x, screen.y, 0.0f);
    return camera->ScreenToWorldPoint({screen.x, screen.y, 0.0f});
}

engine::Ref<GridComponent> GridComponentPicker::CellAt(engine::Vector2 screen) {
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(WorldAt(screen), engine::Vector3(0.0f, 0.0f, 1.0f), hit)) return nullptr;
    if (!hit.collider()) return nullptr;
    // The collider may sit on a child, so the cell is looked for upwards from it.
    return hit.collider()->GetComponentInParent<GridComponent>();
}

void GridComponentPicker::Start() {
    if (auto dispatcher = DedozaZazad::Instance()) {
        dispatcher->AddPriorityTouchDelegate(DedozaZazad::OnTouchDelegate(this, &GridComponentPicker::OnTouch),
                                             priority);
        registered = true;
    }
}

void GridComponentPicker::OnDestroy() {
    if (registered)
        if (auto dispatcher = DedozaZazad::Instance())
            dispatcher->RemovePriorityTouchDelegate(DedozaZazad::OnTouchDelegate(this, &GridComponentPicker::OnTouch));
    registered = false;
    touch = nullptr;
    clickedGridComponent = nullptr;
    OnPickedComponent.Clear();
}

void GridComponentPicker::OnTouch(const STTouchList& touches) {
    if (!touch) {
        for (const auto& t : touches) {
            // A press marked Used has been claimed already and is passed over. Once one is taken
            // here, other touches are ignored until it ends.
            if (!t || t->State != STTouchState::Press || t->Used) continue;
            touch = t;
            touch->Used = true;
            startTouchPosition = WorldAt(touch->Position);
            clickedGridComponent = CellAt(touch->Position);
            if (clickedGridComponent) clickedGridComponent->OnClicked();
            return;
        }
        return;
    }
    if (touch->Ended()) {
        touch->Used = false;
        // The local copy keeps the cell for OnReleased even if a listener clears the member.
        if (auto cell = clickedGridComponent) {
            if (!OnPickedComponent.Empty()) OnPickedComponent.Invoke(cell);
            cell->OnReleased();
        }
        clickedGridComponent = nullptr;
        touch = nullptr;
        return;
    }
    touch->Used = true;
}

void GridComponentPicker::Update() {
    if (!clickedGridComponent || !touch) return;
    // A finger that travels is dragging the table, not tapping a cell.
    if (glm::length(WorldAt(touch->Position) - startTouchPosition) > minDrag) {
        // Only the cell is dropped. The touch is held until it ends, so the same finger cannot
        // start another tap in the middle of a drag.
        clickedGridComponent->OnReleased();
        clickedGridComponent = nullptr;
    }
}

} // namespace Zintra

// The gesture base of stickers and face parts (StampPaintBase.h).
#include "games/character_maker/editor/StampPaintBase.h"

#include "games/character_maker/base/Game.h"
#include "games/character_maker/editor/internal/StateTables.h"

#include "engine/core/GameObject.h"
#include "engine/core/MessageTable.h"
#include "engine/core/TypeOf.h"
#include "engine/physics/Physics.h"

namespace Dolbo {
namespace {

// Looks up per-view constants for a carried sticker or face part and turns drag messages into a
// tracked position over the zoomed part. DragStarted resets the tracking for a new item, and Drag
// then moves previousPosition by each reported delta. While no collider is held, updates cast a
// ray from the camera. Once one is found, CheckRange gets each new position, and the end of the
// drag goes to EndGesture. The three gesture flags are shared with derived classes and decide who
// may freeze the pose.
struct StampRow {
    GameState state;
    int mask;
    const char* bodyPart;
    float originalScale, minScale, maxScale;
};
// Masks hold one bit per physics layer. 12288 is 4096 + 8192, so the legs' ray accepts two layers,
// while the other rows accept one. A view without a row gets the fallback its lookup passes, such
// as mask 0.
constexpr StampRow kStampRows[] = {
    {GameState::ZoomedInHead, 2048, "Head", 0.06f, 0.45f, 1.2f},
    {GameState::ZoomedInBody, 1024, "Chest", 0.06f, 0.4f, 1.1f},
    {GameState::ZoomedInLeftArm, 256, "LeftArm", 0.015f, 0.7f, 1.3f},
    {GameState::ZoomedInRightArm, 512, "RightArm", 0.015f, 0.7f, 1.3f},
    {GameState::ZoomedInLegs, 12288, "Legs", 0.015f, 0.7f, 1.3f},
};

} // namespace

int StampPaintBase::LayerMaskForState(GameState s) {
    return editor_internal::FieldForState(kStampRows, s, &StampRow::mask, 0);
}
const char* StampPaintBase::BodyPartForState(GameState s) {
    return editor_internal::FieldForState(kStampRows, s, &StampRow::bodyPart, static_cast<const char*>(""));
}
float StampPaintBase::OriginalScaleForState(GameState s) {
    return editor_internal::FieldForState(kStampRows, s, &StampRow::originalScale, 0.0f);
}
float StampPaintBase::MinScaleForState(GameState s) {
    return editor_internal::FieldForState(kStampRows, s, &StampRow::minScale, 0.0f);
}
float StampPaintBase::MaxScaleForState(GameState s) {
    return editor_internal::FieldForState(kStampRows, s, &StampRow::maxScale, 0.0f);
}

void StampPaintBase::Start() { Setup(); }

void StampPaintBase::Setup() { mainCamera = engine::Camera::main(); }

bool StampPaintBase::RaycastFromCamera(engine::Vector2 position, int mask, engine::RaycastHit& hit) const {
    engine::Ref<engine::Camera> camera = mainCamera ? mainCamera : engine::Camera::main();
    // Mask 0 is the full-body view's answer, so no ray is cast there.
    if (!camera || mask == 0) return false;
    const engine::Ray ray = camera->ScreenPointToRay(engine::Vector3(position.x, position.y, 0.0f));
    return engine::Physics::Raycast(ray, hit, kRayLength, mask) && hit.collider();
}

void StampPaintBase::DragStarted(engine::Vector2 position) {
    if (isDragging) return;
    if (auto go = gameObject()) go->SetLayer(kLooseLayer);
    // The mask is taken once here, so it stays that of the view in which the drag began.
    currentLayerMask = LayerMaskForState(Game::gameState);
    currentLayer = 0;
    currentCollider = nullptr;
    fingerPosition = previousPosition = position + engine::Vector2(0.0f, dragOffset);
    // Must run before isDragging is set: BeginGesture returns when a flag is already up, and the
    // pose would not be frozen.
    BeginGesture();
    isDragging = true;
}

void StampPaintBase::BeginGesture() {
    if (isDragging || isScaling || isRotating) return;
    const std::string pose = BodyPartForState(Game::gameState);
    if (freezeAnimationInPose) {
        freezeAnimationInPose(pose);
        return;
    }
    if (auto character = engine::GameObject::Find("Character"))
        engine::SendMessage(*character, "FreezeAnimationInPose", pose, engine::SendMessageOptions::DontRequireReceiver);
}

void StampPaintBase::Drag(const TFDragEvent& e) {
    switch (e.gesture.phase) {
    case engine::GesturePhase::Started:
        // During a pinch or twist a starting drag is refused, though Updated still adds its deltas
        // to the position.
        if (!isScaling && !isRotating) {
            previousPosition = e.gesture.position + engine::Vector2(0.0f, dragOffset);
            BeginGesture();
            isDragging = true;
        } else {
            isDragging = false;
        }
        break;
    case engine::GesturePhase::Updated:
        previousPosition += e.gesture.deltaPosition;
        if (isDragging) {
            // A held collider ends the searching, so currentLayer stays that of the first part hit
            // until currentCollider is null again.
            if (!currentCollider) {
                engine::RaycastHit hit;
                if (RaycastFromCamera(previousPosition, currentLayerMask, hit)) {
                    auto go = hit.collider()->gameObject();
                    currentLayer = go ? go->layer() : 0;
                    currentCollider = hit.collider();
                    CheckRange(previousPosition);
                }
            } else {
                CheckRange(previousPosition);
            }
        }
        fingerPosition = previousPosition;
        break;
    case engine::GesturePhase::Ended:
        // Cleared first, so an EndGesture override sees the drag as over.
        isDragging = false;
        fingerPosition = previousPosition;
        EndGesture();
        break;
    }
}

void RegisterStampPaintBase() {
    engine::TypeRegistry::Register<StampPaintBase>();
    engine::MessageTable::Register("Drag", &StampPaintBase::Drag);
    engine::MessageTable::Register("LongPress", &StampPaintBase::LongPress);
    engine::MessageTable::Register("ShouldFlipX", &StampPaintBase::ShouldFlipX);
}

} // namespace Dolbo

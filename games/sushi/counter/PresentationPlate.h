// PresentationPlate: a plate the food is served on, as the counter moves it: its object, its mesh
// and renderer, and what the belt and the pile write on it (its turn on the turntable, its settled
// pose on the pile). The plating table hands one over per meal; the pile destroys it.
//
// At the plating table a plate is in one of a few places: waiting hidden in its slot, on a stand
// of the spare stack beside the turntable (at `stackScale`, half its size), flying in along the
// in path onto the turntable, on the turntable (at `presentationScale`), shrinking away when a
// new plate came in, or flying off along the out path when scrapped; the progress fields below
// are the plate switching's record of where it is.
#pragma once

#include "games/sushi/Export.h"

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class MeshFilter;
class Renderer;
class Transform;
} // namespace engine

namespace Maroki {

class FoodGrid;
class ShadowOfFood;

class GAMES_SUSHI_API PresentationPlate : public engine::Component {
public:
    enum class PlateType { None = 0, Porcelain = 1, Wood = 2 };

    PresentationPlate() = default;
    PresentationPlate(const PresentationPlate& o)
        : engine::Component(o), index(o.index), plateType(o.plateType), conveyorBeltOffset(o.conveyorBeltOffset),
          turntableOffset(o.turntableOffset), presentationScale(o.presentationScale), stackScale(o.stackScale) {}

    // Which of the plating table's eight plates it is.
    int index = 0;
    PlateType plateType = PlateType::Porcelain;
    engine::Ref<engine::Transform> instanceTransform;
    engine::Ref<engine::MeshFilter> instanceMeshFilter;
    engine::Ref<engine::Renderer> instanceRenderer;
    // The plate's cells and their food stacks.
    engine::Ref<FoodGrid> foodGrid;
    // Where the plate sits on the belt relative to the belt's path.
    engine::Vector3 conveyorBeltOffset{0.0f};
    // Where it rests on the turntable's plate, locally.
    engine::Vector3 turntableOffset{0.0f};
    // Its size on the turntable, and in the spare stack (half that).
    engine::Vector3 presentationScale{1.0f}, stackScale{0.5f};
    // Its stand in the spare stack, and the stand's rotation.
    engine::Ref<engine::Transform> standPositionTransform;
    engine::Quaternion stackRotation{1, 0, 0, 0};
    // Height added while lifted off the stack; 0..1 progress of growing in at the bottom of the
    // stack and of flying off when scrapped; its scale when it left the stack.
    float lift = 0.0f, appearPlateT = 1.0f, scrapPlateT = 0.0f;
    engine::Vector3 scaleOnSelect{0.5f};
    engine::Quaternion rotationOnTurntable{1, 0, 0, 0};
    engine::Quaternion rotationInPlateStack{1, 0, 0, 0};
    float heightInPlateStack = 0.0f;
    // The renderer's bounds when the plate arrived at the counter.
    engine::Bounds instanceRendererBounds;
    // Time into the settle jump on its stand (negative: the jump is still to come).
    float stackJumpT = 1.0f;

    // Its shadow, while it has one: cast when it comes onto the turntable, it follows the plate
    // (the plate's own outline) on the belt and to the customer.
    ShadowOfFood* shadow() const;
    // Casts the shadow on `shadowLayer` (none when it has one or without a shadow manager).
    void DoShadow(int shadowLayer);
    // The shadow flies off and shrinks at these speeds; the plate forgets it. The shadow it had,
    // or none.
    ShadowOfFood* RemoveShadow(float disappearSpeed, float disappearScaleSpeed);

    // Takes the transform, mesh filter and renderer of its own object.
    void Awake() override;
    // An object, a transform and a renderer: what the belt and the pile need to move it.
    bool IsComplete() const;

private:
    // The shadow is the manager's: it is this plate's while it is still out of the pool with the
    // same use count and owner.
    ShadowOfFood* _shadow = nullptr;
    int _shadowUses = 0;
};

} // namespace Maroki

// PlatingFood: a food on the plating table's plate, as the food manager makes it there: no body of
// its own, its instance drawn under its look like a table food's (the look's hull is what sprays
// meet), a transform that foods and stickers standing on it hang from, and a note of how it came
// (thrown in by a tap on the tray).
// It freezes for a photo, comes off its stack keeping its world pose, and is marked once handed to
// the customer. On the plate it hops when its stack jumps (its look rises and comes down, the food
// itself staying where its stack seats it) and turns under a second finger while it is held.
// Under a held food it glows (the stacking highlight) and, when landing there would push it out of
// an over full stack, glows red (the removal highlight); each lasts a tenth of a second past its
// last request and then fades at one unit a second. While it glows red its look shakes sideways
// (a hundredth of a unit at most, growing over a second), and once the glow stops the shake dies
// away.
#pragma once

#include "games/sushi/Export.h"

#include "games/sushi/food/Food.h"

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <memory>

namespace engine {
class MeshCollider;
class MeshRenderer;
class Transform;
} // namespace engine

namespace Maroki {

class GAMES_SUSHI_API PlatingFood : public SceneFood {
public:
    PlatingFood() = default;
    PlatingFood(const PlatingFood& o) : SceneFood(o), isDeliveredToServing(o.isDeliveredToServing) {}

    // What stands on this food hangs from here (a child of its own, made with its look).
    engine::Ref<engine::Transform> parentingTransform;
    engine::Ref<engine::MeshRenderer> renderer;
    // On its look: the convex hull of the drawn mesh.
    engine::Ref<engine::MeshCollider> collider;
    // Thrown onto the plate by a tap on the tray (set by the food manager before the instance).
    bool createdOnTrayTap = false;
    // Handed to the customer.
    bool isDeliveredToServing = false;
    // When the instance was set, and the local scale it had then (the size it keeps on the plate).
    float timeCreated = 0.0f;
    engine::Vector3 platingScale{1.0f};
    // Its place in its cell's stack, bottom 0, and that cell (-1: none), both set as the plate's grid
    // seats it; the grid checks the cell against its stacks before it trusts it.
    int stackIndex = 0;
    int gridCell = -1;

    // Shows the instance: its look (built on the first call) draws its mesh with the foods'
    // material and its shader values, and its attached pieces once a frame.
    void SetFoodInstance(const std::shared_ptr<FoodInstance>& instance);
    // The plate's own view of the foods.
    FoodMaterialType GetMaterialType() const override { return FoodMaterialType::PresentationView; }
    // Whether the ray meets the box of its look (a food without a look is met by none).
    bool IntersectsRay(const engine::Ray& ray, float* distance = nullptr) const;

    // The landing bounce's strength: density (0..0.5) times one less the size of the food's
    // bounds (0.02..0.15).
    static float BounceStrength(float density, float boundsSize);
    // Frozen and drawn for a photo (once a frame at most), and let go again.
    void SetForPhoto();
    void UnsetForPhoto() { _frozen = false; }
    bool IsFrozen() const { return _frozen; }
    // Off its stack: its world pose kept, its world rotation remembered as the one at the lift.
    void RemoveParent();
    const engine::Quaternion& rotationAtLift() const { return _rotationAtLift; }

    // A hop of `amount` in height; the timer starts at `timeStart` and falls by two a second, the hop
    // running while it is between 1 and 0, so a start above 1 waits (a wave up a stack).
    void JumpUp(float amount, float timeStart);
    bool IsJumping() const { return _isJumping; }
    // How high the look is lifted by the hop now.
    float JumpHeight() const { return _jumpHeight; }
    // The height of its position above the lowest point of its mesh as it is turned and scaled
    // now, and its mesh's height (zero without a mesh).
    float BottomOffset() const;
    float MeshHeight() const;

    // A second finger turning the held food: the finger's motion over the screen, smoothed, turns
    // it about the world's right (up and down) and up (sideways) axes, a whole screen a whole turn.
    // Kept on by a call at least every tenth of a second (the held food hovering over this one).
    void HighlightStacking();
    void HighlightRemoval();
    bool IsHighlighting() const { return _isHighlighting; }
    bool IsRemovalHighlighting() const { return _isStackRemovalHighlighting; }
    // The glows drawn now (0..1), written to the food's shader values.
    float HighlightAmount() const { return _highlightAmount; }
    float RemovalHighlightAmount() const { return _stackRemovalHighlightAmount; }
    // The look's sideways shake now (world x) and its strength (0..1).
    float RemovalShake() const { return _stackRemovalShakeX; }
    float RemovalShakeWeight() const { return _stackRemovalWeight; }
    static constexpr float kRemovalShakeAmplitude = 0.01f;

    void TouchRotateStart();
    void TouchRotateUpdate(engine::Vector2 previous, engine::Vector2 position, engine::Vector2 screenSize, float dt);
    void TouchRotateEnd() { _isRotating = false; }
    bool IsRotating() const { return _isRotating; }

    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    bool _frozen = false;
    int _drawnFrame = -1;
    engine::Quaternion _rotationAtLift{1, 0, 0, 0};
    bool _isJumping = false, _isRotating = false;
    float _jumpUpT = 0.0f, _jumpUpAmount = 0.0f, _jumpHeight = 0.0f;
    engine::Vector2 _touchDeltaSmooth{0.0f};
    // The look's rest place under the food, taken when a hop starts.
    engine::Vector3 _lookRest{0.0f};
    void StepHighlights(float now, float dt);
    bool _isHighlighting = false, _isStackRemovalHighlighting = false;
    float _highlightStartTime = 0.0f, _stackRemovalHighlightStartTime = 0.0f;
    float _highlightT = 0.0f, _stackRemovalHighlightT = 0.0f;
    float _highlightAmount = 0.0f, _stackRemovalHighlightAmount = 0.0f;
    float _stackRemovalWeight = 0.0f, _stackRemovalShakeX = 0.0f;
    // The look stands shifted by a shake or a hop now.
    bool _lookMoved = false;
    void StepRemovalShake(float now, float dt);
    // The glows last written to the shader values (none is written before the first glow).
    float _writtenHighlight = 0.0f, _writtenRemoval = 0.0f;
};

} // namespace Maroki

// PlatingFoodAccessory: a sticker that decorates the food on the plating table's plate. A sticker
// box shows one at a time; pulled out, a copy of it follows the finger (an AccessoryDragger per
// finger), hovers over the food or sticker under it and, let go there, sticks facing out of that
// surface and rides on it. A second finger turns and scales the held sticker (0.5..1.5 times its
// size); a tap makes a sticker fly off (up, a little sideways, falling and shrinking) and go; a
// sticker let go over nothing flies off too. A placed sticker can be picked up again.
//
// The box's own stickers never leave it (thrown, they fly off and are switched off); only copies
// (isInstance) are dragged, placed and destroyed. The manager (PlatingFoodAccessoryManager) owns
// the draggers and the list of stickers on the plate.
#pragma once

#include "games/sushi/Export.h"

#include "games/sushi/kit/Lifecycle.h"

#include "engine/core/AnimationCurve.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <ostream>
#include <vector>

namespace engine {
class Renderer;
class Transform;
} // namespace engine

namespace Maroki {

class PlatingFood;
class PlatingFoodAccessory;
class PlatingFoodAccessoryBox;
class PlatingFoodAccessoryManager;
class SelectionGUI;

// The finger holding a sticker, and the one turning it.
class GAMES_SUSHI_API AccessoryDragger {
public:
    AccessoryDragger(const GamesKit::Zuduze::STTouch& touch, PlatingFoodAccessory& accessory);
    int touchIndex = 0, secondaryTouchIndex = -1;
    engine::Vector2 touchPosition{0.0f}, secondaryTouchPosition{0.0f};
    engine::WeakRef<PlatingFoodAccessory> accessory;
    // Screen offset from the finger to the sticker, and the world point under the finger.
    engine::Vector2 initTouchToStickerDelta{0.0f};
    engine::Vector3 touchWorldPositionInDepth{0.0f};

    void TouchStart(GamesKit::Zuduze::STTouch& touch);
    void TouchUpdate(const GamesKit::Zuduze::STTouch& touch);
    void TouchEnd(const GamesKit::Zuduze::STTouch& touch);
    void TouchRotateStart(const GamesKit::Zuduze::STTouch& touch);
    void TouchRotateUpdate(const GamesKit::Zuduze::STTouch& touch);
    bool IsRotating() const;
};

class GAMES_SUSHI_API PlatingFoodAccessory : public MasterBehaviour {
public:
    enum class LifeState { None = 0, Appearing = 1, IdlingInBox = 2, Dragged = 3, Placed = 4, Disappearing = 5 };
    static constexpr float kSurfaceOffset = 0.015f; // resting off what it sits on
    static constexpr float kHoverOffset = 0.03f;    // hovering, dragged over something
    static constexpr float kFollow = 12.0f;         // how fast it follows its target, per second
    static constexpr float kGravity = 10.0f;
    static constexpr float kShortDrag = 0.3f; // a drag out of a box shorter than this shows the next design

    PlatingFoodAccessory() = default;
    PlatingFoodAccessory(const PlatingFoodAccessory& o)
        : MasterBehaviour(o), touchRadius(o.touchRadius), boxOffset(o.boxOffset), boxGraphicScale(o.boxGraphicScale),
          design(o.design) {}

    // The child carrying the sticker's look (the object's child named "Graphic").
    engine::Ref<engine::Transform> graphicTransform;
    // How far from its middle a ray still meets it.
    float touchRadius = 0.12f;
    engine::Vector3 boxOffset{0.0f, 0.15f, 0.0f};
    float boxGraphicScale = 1.0f;
    int design = 0; // its index in its box's list

    engine::WeakRef<PlatingFood> attachedToFood;
    engine::WeakRef<PlatingFoodAccessory> attachedToAccessory;
    bool isInstance = false;
    AccessoryDragger* dragger = nullptr;
    // Its place on its food, 1 for the first (set as the food takes it).
    int stackIndex = 0;

    void InitSticker(PlatingFoodAccessoryBox& box, bool setActive);
    void Appear(float waitTime);
    void AppearEnd();
    void PositionTouchStart(GamesKit::Zuduze::STTouch& touch);
    void PositionTouchEnd(const GamesKit::Zuduze::STTouch& touch);
    void TouchRotateStart(const engine::Vector2& touch);
    void TouchRotateUpdate(const engine::Vector2& touch);
    // Off the sticker it sits on, onto its food's own surface: the ray from just outside the
    // sticker towards the food's middle finds the food (false without a food or a hit).
    bool TryReplaceOnFood();
    void Disappear(bool playSound);
    void DisappearEnd();
    void AttachAccessory(PlatingFoodAccessory& other);
    void DetachAccessory(const PlatingFoodAccessory& other);
    bool HasAttachedAccessory(const PlatingFoodAccessory& other) const;
    // The warning that it is about to be pushed off its food (a held sticker hovers over a full
    // food): kept on by a call at least every tenth of a second. While on, its look pulses red
    // (the highlight curve, cycled); off, the red fades at one unit a second.
    void HighlightRemoval();
    bool IsRemovalHighlighting() const { return _isStackRemovalHighlighting; }
    // Its glow as a held sticker would stack on it, kept on and fading the same way.
    void HighlightStacking();
    bool IsHighlighting() const { return _isHighlighting; }
    // The glows drawn now (0..1), written to its look's shader values.
    float HighlightAmount() const { return _highlightAmount; }
    float RemovalHighlightAmount() const { return _stackRemovalHighlightAmount; }
    // A placed sticker a held one has just come over gives a little bounce (its look swells and
    // settles over half a second).
    void BounceHint();
    bool IsBounceHinting() const { return _isBounceHinting; }
    // Its world size times the multiplier, whatever its parent's scale.
    void SetLossyScale();

    LifeState lifeState() const { return _lifeState; }
    bool IsIdlingInBox() const { return _lifeState == LifeState::IdlingInBox; }
    bool IsRotating() const { return _isRotatingScaling; }
    void SetRotatingScaling(bool on) { _isRotatingScaling = on; }
    float scaleMultiplier() const { return _scaleMultiplier; }
    float turnDegrees() const { return _currentTouchAngle; }
    const engine::Vector3& velocity() const { return _velocity; }
    PlatingFoodAccessoryBox* box() const { return _accessoryBox; }
    // The sticker's middle on screen, in pixels.
    engine::Vector2 ScreenPoint() const;
    // Whether the ray meets it, and where along the ray.
    bool IntersectsRay(const engine::Ray& ray, float* distance = nullptr) const;
    // The direction out of the surface it sits on.
    const engine::Vector3& surfaceNormal() const { return _surfaceNormal; }

    void Tick() override;

private:
    engine::Ray TouchRay() const;
    void DragStep(float dt);
    void PlacedStep(float dt);
    void DisappearStep(float dt);
    engine::Quaternion FacingCamera() const;
    float _appearTime() const;

    engine::WeakRef<SelectionGUI> _selection;

    PlatingFoodAccessoryManager* _accessoryManager = nullptr;
    PlatingFoodAccessoryBox* _accessoryBox = nullptr;
    std::vector<engine::WeakRef<PlatingFoodAccessory>> _attachedAccessories;
    LifeState _lifeState = LifeState::None;
    bool _wasPlaced = false;
    float _timeStartedDragging = 0.0f;
    float _appearT = 0.0f, _disappearT = 0.0f;
    engine::Vector3 _velocity{0.0f};
    engine::Vector3 appearInBoxPosition{0.0f}, idlingInBoxPosition{0.0f};
    engine::Quaternion initAppearRotation{1, 0, 0, 0};
    engine::Vector3 initTransScale{1.0f}, initGraphicScale{1.0f}, initDisappearScale{1.0f};
    engine::Ref<engine::Transform> _placedTransform;
    engine::Vector3 _targetLocalPosition{0.0f};
    engine::Vector3 _surfaceNormal{0.0f, 0.0f, 1.0f};
    float _prevTouchAngle = 0.0f, _currentTouchAngle = 0.0f;
    engine::Quaternion _zRot{1, 0, 0, 0};
    bool _isRotatingScaling = false;
    float _prevTouchDist = 0.0f;
    float _scaleMultiplier = 1.0f;
    engine::Vector2 _scaleMinMax{0.5f, 1.5f};
    bool _isStackRemovalHighlighting = false;
    bool _isBounceHinting = false;
    float _bounceHintT = 0.0f, _bounceHintCurveEval = 0.0f;
    // The placed sticker the held one last came over (and bounced).
    engine::WeakRef<PlatingFoodAccessory> _lastBouncedSticker;
    float _stackRemovalHighlightStartTime = 0.0f;
    bool _isHighlighting = false;
    float _highlightStartTime = 0.0f;
    float _highlightT = 0.0f, _stackRemovalHighlightT = 0.0f;
    float _highlightAmount = 0.0f, _stackRemovalHighlightAmount = 0.0f;
    void StepGlows(float dt);
    // The two glows to its look's renderers.
    void SetPropertyBlock();
    // Over a food (or a sticker of one): its glow and its bottom sticker's warning when it is full.
    void HoverFeedback(const engine::Ref<PlatingFood>& food);
};

GAMES_SUSHI_API const char* ToString(PlatingFoodAccessory::LifeState state);
inline void PrintTo(PlatingFoodAccessory::LifeState state, std::ostream* os) { *os << ToString(state); }

} // namespace Maroki

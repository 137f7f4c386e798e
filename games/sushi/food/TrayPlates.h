// The tray's plates: the places along the tray where foods wait.
//
// TrayPlate keeps its foods in a stack (bottom first, the last is the top food) and lays them out
// every frame: side offsets, heights, tilts, drawing order and shadow strengths follow curves of
// the amount of food and of each food's place in the stack. A food put on a plate jumps onto it
// from where it was and the plate tilts a little as it lands. A spinning ring shows on the plate
// while a food hovers over it or jumps onto it (its alpha and its cut-out side go to the ring's
// shader through "_Alpha", "_Cutout" and "_CutoutSign"). The plate's shadow grows in as it gets
// its first food and shrinks away as it is emptied. A plate that follows the one before it (a
// temporary plate) sits at the previous plate's place plus its own offset times its size.
//
// TemporalTrayPlate is a plate that shows only while it holds food: it grows in with its first
// food and shrinks away once its last food has settled elsewhere. Its second ring, in front, is
// cut on the other side of the ring's depth, so the ring seems to go round the plate.
//
// The plate row comes from the built "Data/TrayPlates.json" (ReadTrayPlateLayout checks it); the
// row's last entry is the trash can, the row's end.
#pragma once

#include "games/sushi/Export.h"

#include "games/sushi/food/Food.h"
#include "games/sushi/kit/Lifecycle.h"

#include "games/kit/touch/STTouch.h"

#include "engine/core/AnimationCurve.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Material;
class Transform;
} // namespace engine

namespace Maroki {

// The kinds of plate; filters elsewhere are bit masks of 1 << kind (TrayPlateMask), -1 for all.
// Permanent is the fridge's older name for the normal plates.
enum class TrayPlateType { None = 0, Normal = 1, Temporal = 2, TrashCan = 3, Permanent = Normal };
constexpr int TrayPlateMask(TrayPlateType type) { return 1 << static_cast<int>(type); }
inline constexpr int kAnyTrayPlate = -1;

// The plates' motions. Times in seconds; "amount" is the plate's food count over its visible
// maximum, "depth" a food's place below the top over the same maximum.
struct GAMES_SUSHI_API TrayPlateCurves {
    TrayPlateCurves();
    // The jump onto a plate: progress across (x) and the arc's rise (y), over the jump's time.
    engine::AnimationCurve jumpAcross, jumpArc;
    engine::AnimationCurve jumpArcWhileTrayMoves, jumpRotation, jumpBounce;
    // The plate's tilt as a food lands (degrees per unit of the landing's offset).
    engine::AnimationCurve bounceTilt;
    engine::AnimationCurve shadowAppear, shadowDisappear;
    engine::AnimationCurve ringAppearScale, ringAppearAlpha, ringAppearRotation, ringAppearRotationLoop;
    engine::AnimationCurve ringDisappearScale, ringDisappearAlpha, ringDisappearRotation;
    engine::AnimationCurve hideTemporalPlate;
    // The blend of a re-layout (0 to 1 over its time) and of the shadows in it.
    engine::AnimationCurve countTransition, countTransitionTemporal, countShadowTransition;
    // By depth: size, side offset, height and turn; by amount: how far the stack spreads.
    engine::AnimationCurve scaleByDepth, sideByDepth, heightByDepth, turnByDepth;
    engine::AnimationCurve sideByAmount, heightByAmount;
    engine::AnimationCurve temporalSideByDepth, temporalHeightByDepth, temporalTurnByDepth;
    engine::AnimationCurve temporalSideByAmount, temporalHeightByAmount;
    engine::AnimationCurve shadowByAmount, shadowByDepth;
};

// A material of the rings' shader ("_Color", "_Alpha", "_Cutout", "_CutoutSign"; a sign of 0 cuts
// nothing, 1 keeps what lies beyond the cut depth, -1 what lies before it), blended, drawn late.
GAMES_SUSHI_API engine::Ref<engine::Material> TrayRingMaterial(engine::Color color);

// One plate of the row: its kind, its place in the tray (x to the side, y up), its size, whether it
// follows the plate before it (its place then being an offset from that plate), and whether a
// temporary plate shows even when empty.
struct TrayPlateEntry {
    TrayPlateType type = TrayPlateType::Normal;
    float x = 0.0f;
    float y = 0.0f;
    float size = 1.0f;
    bool followsPrevious = false;
    bool alwaysVisible = false;
};
struct TrayPlateLayout {
    std::vector<TrayPlateEntry> plates;
    // The most foods a plate shows one above the other before pushing the lowest down.
    float maxVisibleFoodsPerPlate = 20.0f;
};
// Reads the plate row; none, with the reason in `error`, for a damaged text: not JSON, an unknown
// kind, a number not finite or out of range (|x| and |y| up to 50, size 0.05 to 5, the visible
// maximum 1 to 100), a follower first, fewer than two plates or more than 64, or a last plate
// that is not the trash can (nor a trash can before it).
GAMES_SUSHI_API std::optional<TrayPlateLayout> ReadTrayPlateLayout(std::string_view text, std::string& error);
// The built row, else (logged) the tray's own: six plates, three temporary ones, the trash can.
GAMES_SUSHI_API TrayPlateLayout LoadTrayPlateLayout();
GAMES_SUSHI_API TrayPlateLayout DefaultTrayPlateLayout();

// What a plate asks of its tray (filled by the tray manager).
struct TrayPlateHost {
    // The tray is opening or closing (a jump is flattened meanwhile).
    std::function<bool()> isMoving;
    // A ring appeared at the world point (the spot's sound).
    std::function<void(engine::Vector3)> onIndication;
    // A food landed on the plate (its hit sound).
    std::function<void(FoodInstance&)> onFoodImpact;
};

class GAMES_SUSHI_API TrayPlate : public MasterBehaviour {
public:
    TrayPlate() = default;
    TrayPlate(const TrayPlate& o) : MasterBehaviour(o) {}

    static constexpr float kRingAlpha = 0.3f;
    static constexpr float kFoodDepthStep = 0.03f;

    TrayPlateType plateType = TrayPlateType::Normal;
    bool isDynamicallyPositioned = false;
    engine::Ref<engine::Transform> shadowPivot;
    engine::Ref<engine::MeshRenderer> highlightRenderer;
    const TrayPlateCurves* curves = nullptr;
    TrayPlateHost host;
    // The plate before it in the row (for a follower), none for the first.
    TrayPlate* previous = nullptr;
    float maxFoodPerPlate = 20.0f;
    int plateIndex = -1;

    // A food on the plate and how the plate lays it out.
    struct Slot {
        engine::WeakRef<TrayFood> food;
        engine::Vector3 originalScale{1.0f};
        engine::Vector3 startScale{1.0f}, targetScale{1.0f};
        float startOffset = 0.0f, targetOffset = 0.0f, offset = 0.0f;
        float startHeight = 0.0f, targetHeight = 0.0f, height = 0.0f;
        float startShadow = 1.0f, targetShadow = 1.0f, shadow = 1.0f;
        engine::Quaternion startTurn{1, 0, 0, 0}, targetTurn{1, 0, 0, 0}, turn{1, 0, 0, 0};
        engine::Quaternion lerpedRotation{1, 0, 0, 0};
        // The jump onto the plate: its time (-1 when none runs), start pose, factor and bounce.
        float jumpTime = -1.0f;
        float jumpBounceTime = 0.0f;
        float jumpFactor = 1.0f;
        engine::Vector3 jumpStartPosition{0.0f};
        engine::Quaternion jumpStartRotation{1, 0, 0, 0};
    };

    virtual void SetupTrayPlate(int index, const engine::Ref<engine::Mesh>& ringMesh);
    virtual void UpdateTrayPlate(float deltaTime);
    // Puts the food on top (it jumps on from where it is when `jump`); a food already there stays
    // once.
    virtual void AddTrayFood(TrayFood& trayFood, bool jump);
    // Takes that food off (the tray food's plate is cleared; it remembers this one as its last).
    virtual void RemoveFood(const FoodInstance& instance);
    // The top food's instance, taken off; none from an empty plate or the trash can.
    std::shared_ptr<FoodInstance> RemoveTopFood();
    virtual bool IsVisible() const { return true; }
    bool IsEmpty() const { return _slots.empty(); }
    int FoodCount() const { return static_cast<int>(_slots.size()); }
    bool HasFoodWithBlueprint(const FoodBlueprint* blueprint) const;
    TrayFood* TopFood() const;
    const std::vector<Slot>& slots() const { return _slots; }
    float GetSize() const;
    // The plate's place in its parent's space (the point its foods are laid out round).
    engine::Vector3 GetTargetPosition() const;
    // Where a food coming to the plate aims, in the world: the place a plate that follows another
    // is moving to (it may still be sliding there), else just in front of the plate.
    engine::Vector3 GetAnimatedTargetPosition() const;
    float GetDepth(int foodIndex) const { return static_cast<float>(foodIndex) * kFoodDepthStep; }
    bool IsRelayouting() const { return _relayoutTime >= 0.0f; }
    bool IsTilting() const { return _tiltTime >= 0.0f; }
    bool RingShown() const;
    float ringAlpha() const { return _ringAlpha; }

    // Hover bookkeeping, called each frame with what hovers (or two nones).
    void HoveringFood(TrayFood* trayFood, const GamesKit::Zuduze::STTouchRef& touch);
    bool HasHoveringFood() const { return _hoverFood || _hoverTouch; }

    void Unsetup() override;

protected:
    virtual void UpdateRingRendering();
    virtual void EnableRing(bool on);
    void ShowRing();
    void HideRing();
    void AnimateShadow(engine::Vector3 target, const engine::AnimationCurve* curve);
    void ComputeTargets();
    void UpdateFoodPositions(float deltaTime);

    std::vector<Slot> _slots;
    engine::Ref<engine::Transform> _graphicsPivot;
    engine::Vector3 _originalScale{1.0f};
    engine::Quaternion _originalRotation{1, 0, 0, 0};
    engine::Vector3 _originalOffset{0.0f};
    // Re-layout: delay, time (-1 idle), length.
    float _relayoutDelay = -1.0f, _relayoutTime = -1.0f, _relayoutDuration = 0.3f;
    float _tiltTime = -1.0f, _tiltDuration = 0.3f;
    engine::Vector3 _tiltFactor{0.0f};
    engine::Vector3 _shadowOriginalScale{1.0f}, _shadowStart{0.0f}, _shadowTarget{0.0f};
    float _shadowTime = -1.0f;
    const engine::AnimationCurve* _shadowCurve = nullptr;
    engine::Vector3 _ringOriginalScale{1.0f}, _ringStartScale{0.0f}, _ringScale{0.0f};
    engine::Quaternion _ringOriginalRotation{1, 0, 0, 0};
    float _ringAppearTime = -1.0f, _ringDisappearTime = -1.0f;
    float _ringStartAlpha = 0.0f, _ringAlpha = 0.0f;
    bool _ringHovering = false, _ringLerpingFood = false;
    TrayFood* _hoverFood = nullptr;
    GamesKit::Zuduze::STTouchRef _hoverTouch;
};

class GAMES_SUSHI_API TemporalTrayPlate : public TrayPlate {
public:
    TemporalTrayPlate() = default;
    TemporalTrayPlate(const TemporalTrayPlate& o) : TrayPlate(o) {}

    engine::Ref<engine::MeshRenderer> frontHighlightRenderer;
    engine::Ref<engine::MeshRenderer> plateRenderer;
    bool isAlwaysVisible = false;

    void SetupTrayPlate(int index, const engine::Ref<engine::Mesh>& ringMesh) override;
    void UpdateTrayPlate(float deltaTime) override;
    void AddTrayFood(TrayFood& trayFood, bool jump) override;
    void RemoveFood(const FoodInstance& instance) override;
    bool IsVisible() const override { return !IsEmpty() || isAlwaysVisible || _lastFoodPiece.lock(); }
    bool IsAppearing() const { return _appearTime >= 0.0f; }
    bool IsDisappearing() const { return _disappearTime >= 0.0f; }
    void Unsetup() override;

protected:
    void UpdateRingRendering() override;
    void EnableRing(bool on) override;

private:
    void AnimateAppear();
    void AnimateDisappear();
    float _appearTime = -1.0f, _disappearTime = -1.0f;
    engine::Vector3 _animationStartScale{0.0f};
    std::weak_ptr<FoodInstance> _lastFoodPiece;
};

} // namespace Maroki

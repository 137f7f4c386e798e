// PlateSwitching: the plating table's eight presentation plates. One of them is the main plate,
// resting on the turntable's plate, that the food is plated on; beside the turntable stands a
// small stack of spare plates (one per stand, the top first), the next ones in turn.
//
// A finger dragging the top spare plate pulls it off the stack: far enough and it flies along the
// in path onto the turntable while the plate that was there shrinks away, the foods on the
// turntable staying there and settling onto the new plate's cells; a new plate grows in at the
// bottom of the stack. A tap on the stack throws its top plate away along the out path instead
// (at most four fly at once, a fifth of a second apart at least), and the next one comes up.
//
// At the belt's point of no return the counter takes the main plate (detached, with its food
// grid); a fresh plate of the same kind takes its slot, and the top spare plate becomes the main
// plate at once. The plates are made by the scene (their look and grid), through `makePlate`.
//
// While a finger has begun to pull the top spare plate (a little past a twentieth of the way, or
// a quick sideways flick), the main plate hints at the coming switch: it rises a little off the
// turntable and wobbles; let go or pulled all the way, it settles back. As a new plate comes in,
// the foods on the turntable hop (`onSwitchPlateStart`, the plating tool's).
//
// Held, the top plate lifts off its stand and hovers there, wobbling a little; let go, it drops
// back with a little bounce. The plate coming in bounces as it lands on the turntable, and casts
// its shadow there; the plate it replaces loses its shadow as it shrinks away. Each time the stack
// moves up its plates hop onto their new stands, the lower ones a moment later, and settle. The
// plates flying along the paths turn by the paths' up vectors (`plateInPathUps`, `plateOutPathUps`:
// evenly along each path; straight up when none). The switch, the landing, the touch on the stack,
// the throw and the thrown plate's fall each sound, wood or porcelain by the plate's kind.
//
// PlateHolderShadow: the shadow under the turntable, turning with the main plate (its yaw) and
// following it across, at its own height.
#pragma once

#include "games/sushi/Export.h"

#include "games/sushi/counter/PresentationPlate.h"

#include "engine/core/AnimationCurve.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <functional>
#include <vector>

namespace engine {
class Camera;
class Collider;
class Transform;
} // namespace engine

namespace Maroki {

class PlaygroundSpline;
class SpinningPlate;

class GAMES_SUSHI_API PlateSwitching : public engine::Component {
public:
    static constexpr int kPlateCount = 8;
    static constexpr int kMaxScrappedPlates = 4;
    static constexpr float kScrapInterval = 0.2f;
    // The lowest plate of the stack hops this long after the top one; the landing sounds this
    // long after the switch; a thrown plate falls at this share of its sound's volume.
    static constexpr float kStackJumpDelay = 0.024f, kImpactSoundDelay = 0.3f, kScrapDropVolume = 0.4f;

    PlateSwitching();
    PlateSwitching(const PlateSwitching& o);

    // Where the main plate rests (the turntable's plate).
    engine::Ref<engine::Transform> spinningPlateTransform;
    // The turntable: the foods standing on the plate hang from its food parent.
    engine::Ref<SpinningPlate> spinningPlate;
    // The spare stack's stands, top first (at least two), and the collider a finger's ray meets.
    std::vector<engine::Ref<engine::Transform>> plateStandTransforms;
    engine::Ref<engine::Collider> plateSwitchingCollider;
    engine::Ref<PlaygroundSpline> plateInPath, plateOutPath;
    // The camera touches are seen through; the kitchen's main camera when unset.
    engine::Ref<engine::Camera> viewCamera;
    float liftTime = 0.3f, dropTime = 0.4f, liftDropWeightTime = 0.2f, pathTime = 0.5f, bouncePlateInTime = 0.5f,
          removePreviousPlateTime = 0.5f, appearNextPlateTime = 0.5f, scrapNextPlateTime = 0.5f, liftAmount = 0.5f;
    // Up vectors along the in and out paths, evenly spaced from start to end.
    std::vector<engine::Vector3> plateInPathUps, plateOutPathUps;
    // The plates' layers: the main plate's, a plate growing in (kept off photos), the shadows'.
    int plateLayer = -1, doNotShowOnPhotoLayer = -1, plateShadowLayer = -1;
    // How far a drag has pulled the top plate toward the turntable (0..1) for the drag over the
    // screen (right and down both pull).
    engine::AnimationCurve plateSwitchLiftDragCurve;
    // The held plate's rise (by the lift's progress) and its drop when let go (by the drop's);
    // the old plate's shrink and a new plate's growth (scale factors by progress); the incoming
    // plate's progress along the in path, its bounce as it lands (height by the bounce's
    // progress), its blend from the path onto the turntable and its turn; a stand's hop (height
    // by time: its last key is the hop's length); a thrown plate's shrink.
    engine::AnimationCurve plateSwitchLiftFromStackCurve, plateSwitchDropFromStackCurve,
        plateSwitchPreviousPlateRemoveCurve, plateSwitchNextPlateAppearCurve, plateSwitchCurrentPlateMoveCurve,
        plateSwitchBounceIn, plateSwitchSplineInToTurnTableWeightCurve,
        plateSwitchSplineInToTurnTableRotationWeightCurve, plateSwitchStackJump, plateScrapScaleCurve;
    // Makes plate `index` under the transform (its model, renderer and food grid); a plate missing
    // one of them is refused (logged) and its entry stays empty.
    std::function<engine::Ref<PresentationPlate>(int index, const engine::Ref<engine::Transform>& parent)> makePlate;
    // After a hand-over the next plate in turn is the main one.
    bool selectNextAfterRelease = true;
    // A switch begins: the plate's foods hop (filled by the scene; empty: they do not).
    std::function<void()> onSwitchPlateStart;
    // How high the main plate rises while it hints, and its wobble's turns in degrees.
    static constexpr float kHintLift = 0.05f, kHintWobbleDegrees = 2.0f;

    const std::vector<engine::Ref<PresentationPlate>>& presentationPlates() const { return _plates; }
    const engine::Ref<PresentationPlate>& selectedMainPlate() const { return _selected; }
    // The spare stack, top first.
    const std::vector<engine::Ref<PresentationPlate>>& visiblePlateStack() const { return _visibleStack; }
    int scrappedPlatesCount() const { return static_cast<int>(_scrapped.size()); }
    bool HasCurrentPlate() const { return static_cast<bool>(_selected); }
    bool IsSwitchingPlate() const { return _isSwitchingIn || _isRemovingPrevious; }
    bool IsHeld() const { return _isTouching; }
    bool IsHinting() const { return _hintPlateSwitch; }
    float nextPlateDragT() const { return _nextPlateDragT; }
    float liftPlateT() const { return _liftPlateT; }
    // The length of a stand's hop (the hop curve's last key).
    float stackJumpDuration() const;
    // The up vector along a path's list at progress t (straight up without one).
    static engine::Vector3 UpAlong(const std::vector<engine::Vector3>& ups, float t);
    // Makes the eight plates (the play statistics learn how many), selects the first and stands
    // the next ones on the spare stack.
    void Init();
    // Plate `index` becomes the main plate, on the turntable at once; the others wait hidden.
    bool SelectMainPlate(int index);
    // The main plate, detached from its parent, for the counter; a fresh plate takes its entry.
    // None when no main plate is selected.
    engine::Ref<PresentationPlate> ReleaseCurrentPresentationPlate();

    // The top spare plate flies in (false while a switch runs, or without a spare plate).
    bool SwitchPlate();
    // The top spare plate flies away (refused while switching in, with four flying or within a
    // fifth of a second of the last).
    bool ScrapPlate();
    // Puts a food on the main plate: onto the empty cell nearest it, else the least full near it.
    // False without a main plate.
    bool PlaceFood(const engine::Ref<engine::GameObject>& food);

    // Touches, in screen pixels.
    bool IsTouchingPlateStack(const engine::Vector2& screen) const;
    void OnTouchStart(const engine::Vector2& screen);
    void OnTouchUpdate(const engine::Vector2& screen);
    void OnTouchEnd(const engine::Vector2& screen);
    void ForceTouchRelease();

    void Awake() override;
    void Update() override;

private:
    // The view camera, or the main one.
    engine::Ref<engine::Camera> Cam() const;
    engine::Ref<PresentationPlate> Make(int index);
    // The selected plate on the turntable, upright at its offset and presentation scale, not lifted.
    void SeatSelectedPlate();
    int GetNextIndex(int fromIndex) const;
    engine::Vector3 InPoint(float t) const;
    engine::Vector3 OutPoint(float t) const;
    engine::Vector3 StandPosition(const PresentationPlate& plate) const;
    // The top of the stack goes; a new plate grows in at the bottom.
    void AppearBottomPlate();
    void RestackStands();
    void SwitchPlateEnd();
    void ScrapPlateEnd(const engine::Ref<PresentationPlate>& plate);
    void RemovePreviousPlateEnd();
    void PlaySwitchSound(const engine::Ref<PresentationPlate>& plate) const;
    void EndTouch(const engine::Vector2& screen, bool canSwitchOrScrap);

    std::vector<engine::Ref<PresentationPlate>> _plates, _visibleStack, _scrapped;
    engine::Ref<PresentationPlate> _selected, _previous;
    int _selectedIndex = -1;
    bool _isSwitchingIn = false, _isRemovingPrevious = false, _isTouching = false, _hintPlateSwitch = false;
    float _pathT = 0.0f, _previousRemoveT = 0.0f, _nextPlateDragT = 0.0f, _liftPlateT = 0.0f, _liftDropWeight = 0.0f,
          _bouncePlateInT = 0.0f;
    float _lastScrapTime = -1.0e9f;
    engine::Vector2 _prevTouch{0.0f}, _touchReposition{0.0f}, _touchViewportDelta{0.0f};
};

class GAMES_SUSHI_API PlateHolderShadow : public engine::Component {
public:
    PlateHolderShadow() = default;
    PlateHolderShadow(const PlateHolderShadow& o) : engine::Component(o), mainPlateTransform(o.mainPlateTransform) {}
    engine::Ref<engine::Transform> mainPlateTransform;
    void Start() override;
    void LateUpdate() override;

private:
    bool _started = false;
    engine::Quaternion _initRotation{1, 0, 0, 0};
    engine::Vector3 _initPosition{0.0f};
};

} // namespace Maroki

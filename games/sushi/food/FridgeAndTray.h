// The tray (the fridge is in Fridge.h).
//
// TrayManager: the tray along the bottom of the view, on the camera, so it comes along to every
// station. It opens and closes along its curve while the view tilts a little with it, holds its
// foods on a row of plates (see TrayPlates.h) that a finger scrolls sideways, puts each food on the
// best plate (back where it was, else onto its like, else an empty plate; a food put away for a
// while onto a temporary plate), and gives foods back to the food manager, which
// makes table foods of them. A row of fewer than two plates is refused: the tray then takes none.
// In trash mode (a press on the trash can) what the player puts in goes into the can and the can
// slides in from the view's edge; the throw-into-tray button comes while the table holds food.
#pragma once

#include "games/sushi/Export.h"

#include "games/sushi/food/Food.h"
#include "games/sushi/food/SubTrays.h"
#include "games/sushi/food/TrayPlates.h"
#include "games/sushi/kit/Lifecycle.h"

#include "games/kit/touch/STTouch.h"

#include "engine/core/AnimationCurve.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Animation;
class Camera;
class Mesh;
class Transform;
} // namespace engine

namespace Maroki {

class CondimentsTray;
class TrayTrashCan;
class FoodManager;

class TrayAudioController;
class TrayButton;

class GAMES_SUSHI_API TrayManager : public MasterBehaviour {
public:
    TrayManager() = default;
    TrayManager(const TrayManager& o) : MasterBehaviour(o) {}

    // The most foods a tray without a food manager holds; with one, the manager's maxTrayFoods.
    static constexpr int kSpots = 8;
    static constexpr float kRecentChange = 0.1f;
    static constexpr float kPlateRadius = 0.3f;
    static constexpr float kPileReach = 0.45f;
    // A swipe that opens or shuts the tray: its least vertical travel, and the bottom part of the
    // view an opening swipe starts in (both of the view's height).
    static constexpr float kSwipeDistance = 0.1f;
    static constexpr float kSwipeEdge = 0.12f;

    bool isOpen = false;
    bool _trashModeActive = false;
    float _trayOpenAmount = 0.0f;
    bool trayButtonShown = true;
    float trayButtonAnchorY = 0.387f;

    // The tray's own pivot moves between these local positions (under the camera).
    engine::Vector3 closedPosition{0.0f, -2.3f, 4.0f};
    engine::Vector3 openPosition{0.0f, -1.42f, 4.0f};
    // The current station's offset and turn (Euler angles in degrees) of the view while the tray
    // is open, on top of the view's own open pose (a little lower than closed).
    engine::Vector3 openTrayOffset{0.0f};
    engine::Vector3 openTrayRotation{0.0f};
    engine::Vector3 mainCameraOpenOffset{0.0f, -0.2f, 0.0f};
    engine::AnimationCurve openCurve = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 0.3f, 1.0f);
    engine::AnimationCurve closeCurve = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 0.25f, 1.0f);
    float spotSpacing = 0.62f;
    float foodScale = 0.8f;
    // The tray's touch strip, in the tray pivot's space: half its width and its height range.
    float touchHalfWidth = 1.65f;
    engine::Vector2 touchHeight{-0.45f, 0.4f};
    // The width of the tray the view shows (the scroll's limits and damping are parts of it).
    float viewWidth = 3.3f;

    FoodManager* foodManager = nullptr;
    TrayAudioController* audio = nullptr;
    engine::Ref<engine::Camera> trayCamera;
    // The scene's view, which tilts as the tray opens (the tray's camera itself here).
    engine::Ref<engine::Camera> mainCamera;
    // Parent of every plate, the trash can last; it slides sideways as the plates scroll.
    engine::Ref<engine::Transform> trayPlatesGroup;
    engine::Ref<engine::Mesh> highlightMesh;
    TrayPlateCurves plateCurves;
    float maxVisibleFoodsPerPlate = 20.0f;
    std::function<void()> onOpenSound, onCloseSound, onFoodOnSpotSound;
    // The condiments section beside the plates (it sends its bottles back as the tray closes).
    CondimentsTray* condimentsTray = nullptr;
    // The can at the tray's end (it sets itself here as it is set up).
    TrayTrashCan* trayTrashCan = nullptr;
    // The food plane's point and normal the tray's points map onto (the current station's).
    std::function<bool(engine::Vector3& point, engine::Vector3& normal)> foodSpawnPlane;

    // The two rows (see SubTrays.h): the plates, shown first, and the condiments, reached through
    // `showCondimentsTray` (shown or hidden, animated or not); the flap shows which is chosen. The
    // throw-into-tray button is told of trash mode.
    std::shared_ptr<PlatesTray> platesTray;
    std::shared_ptr<TrayFlap> trayFlap;
    std::function<void(bool show, bool animate)> showCondimentsTray;
    ThrowIntoTrayButton* throwIntoTrayButton = nullptr;
    // The button that opens and shuts the tray: opening plays its "OpenTrayButtonAnimation",
    // shutting its "CloseTrayButtonAnimation".
    TrayButton* trayButton = nullptr;
    // Cross-fades the tray button's clips to the named one; without animation it jumps to (nearly)
    // its end. Nothing without the button, its clips or that clip.
    void AnimateButton(const std::string& animation, bool animateTransition);
    // Swaps the rows, both sliding.
    void ToggleTrayType();
    bool PlatesSelected() const { return !platesTray || platesTray->IsShowing(); }

    void Open(bool animateTransition, bool ignoreIfRecentlyChanged);
    void Close(bool animateTransition, bool ignoreIfRecentlyChanged);
    void Toggle() { isOpen ? Close(true, false) : Open(true, false); }
    bool IsAnimating() const { return _animTime >= 0.0f && _animating; }
    void FocusMostLeftUsedPlate() { _focusLeftMostUsedPlate = true; }
    void ShowTrayButton(bool show);
    void SetTrashModeActive(bool active);
    engine::Ref<engine::Camera> GetTrayCamera(int layer) const;
    // The tray's layers: the plates', the condiments' and the one dragged food is drawn on.
    static constexpr const char* kPlatesLayer = "Vumo10";
    static constexpr const char* kCondimentsLayer = "Vumo13";
    static constexpr const char* kOverlayLayer = "Vumo14";

    // Puts the food on the best plate of the kind (a normal plate holding the same food, else an
    // empty one, else the nearest; any temporary plate likewise); it jumps on from where it was
    // when `animate`. False when the tray is full or has no plates (its table food, if any, stays).
    // A food coming back goes onto the plate it left, when that plate is empty or holds its like
    // (unless `ownPlate` is false: a food parked for a while takes a temporary plate).
    // A food the player puts in (`byPlayer`: let go over the tray, tapped in, swept in) is dropped:
    // in trash mode it goes into the can instead; a drop opens a shut tray and brings the plates'
    // row back. `held`: a finger goes on holding it on the tray, so it lands on no plate yet (in
    // trash mode it still goes into the can).
    // `seen`: where the food was seen in the scene as it came in; it comes in from there, turned as
    // the view saw it and as big as it looked, and jumps on to its plate's pose and size.
    struct SeenInScene {
        engine::Vector3 position{0.0f};
        engine::Quaternion rotation{1.0f, 0.0f, 0.0f, 0.0f};
        engine::Bounds bounds; // world bounds on the world's axes
    };
    bool AddFood(const std::shared_ptr<FoodInstance>& instance, TrayPlateType plate, bool animate, bool ownPlate = true,
                 bool byPlayer = false, bool held = false, const SeenInScene* seen = nullptr);
    // A food's rest size on the tray: the game's remapping of its size (the larger of its width and
    // height) to how much it is shrunk, so large foods fit and small ones still read; no longer
    // than 5; the tray's plain size where the remap gives nothing usable.
    engine::Vector3 TrayRestScale(const FoodInstance& instance) const;
    // Takes the food off its plate (its picture goes, unless `keepPicture`: then the picture stays
    // where it is, no longer the food's tray food, for its flight out of the tray).
    void RemoveFood(const FoodInstance& instance, bool keepPicture = false);
    int FreeSpots() const;
    // The most foods it holds: the food manager's limit (1 to 1000), else kSpots.
    int MaxFoods() const;
    // Whether it has plates to take foods onto (a row it refused has none).
    bool TakesFood() const { return !_plates.empty(); }
    // The top food of the plate under the screen point, none when none is (or the tray is shut).
    TrayFood* TrayFoodAt(engine::Vector2 screen) const;
    // The top food of the plate nearest the screen point across (a scroll's start handed on).
    TrayFood* ScreenPosToTrayFood(engine::Vector2 screen) const;
    engine::Vector3 SpotWorldPosition(int spot) const;

    // The plates, the trash can last; empty when the row was refused.
    const std::vector<TrayPlate*>& plates() const { return _plates; }
    TrayPlate* GetTrayPlate(int index) const;
    TrayPlate* GetLastMovingPlate() const;
    TrayPlate* GetFullestPlate(TrayPlateType type) const;
    // The plate nearest to the point (in the plates' space, z ignored) whose score is under
    // `minDist` (a squared distance); food of the same blueprint (x0.0001) and, when asked, an
    // empty plate (x0.01) bring a plate nearer, the trash can covering it takes it away (x10).
    TrayPlate* GetClosestPlate(engine::Vector3 position, float minDist, const FoodBlueprint* blueprint,
                               bool prioritizeEmptyPlate, int plateTypeFilter) const;
    // Puts the food on the plate; a drop (`byPlayer`) goes into the trash can in trash mode, opens
    // a shut tray and brings the plates' row back.
    void DropFoodOnTrayPlate(TrayFood& food, TrayPlate* plate, bool jump, bool byPlayer = false);
    // Onto the plate of the filter nearest the finger (see GetClosestPlate); false, the food left
    // as it is, when no plate of the filter takes it.
    bool DropFoodOnNearestPlate(TrayFood& food, const GamesKit::Zuduze::STTouch& touch, bool prioritizeSameBlueprint,
                                bool prioritizeEmptyPlate, int plateTypeFilter);
    // The can swallows the tray food (it flies in from where it lies); false without a can.
    bool DropFoodInTrash(TrayFood& food);
    // A tap on a tray food: in trash mode into the trash can; else out onto the station's table
    // (flying to where the station puts its foods); a food the station does not take goes to
    // `receiveTappedFood` (the fridge's boxes), else back onto its plate. True when it left its
    // place on the tray.
    bool TapFood(TrayFood& food, const GamesKit::Zuduze::STTouch& touch);
    std::function<bool(TrayFood&, const GamesKit::Zuduze::STTouch&)> receiveTappedFood;
    void OpenPlatesTray() {
        if (!PlatesSelected()) ToggleTrayType();
    }
    bool IsTrashModeActive() const { return _trashModeActive; }
    // The can's sideways offset of trash mode (normal mode's at rest, 0 once it has slid aside).
    static constexpr float kTrashModeNormalOffset = 0.25f;
    float GetTrashModeOffset() const { return _trashModeOffset; }
    engine::AnimationCurve activateTrashCanModeOffsetCurve = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 0.3f, 1.0f);
    engine::AnimationCurve deactivateTrashCanModeOffsetCurve =
        engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 0.25f, 1.0f);
    bool IsScreenPositionOverTray(engine::Vector2 screen) const;
    // The point of the plates' space under the screen point (on the plates' plane).
    bool ScreenToPlatesPoint(engine::Vector2 screen, engine::Vector3& out) const;
    // Where a point of the plates' space shows on the current food plane: false (logged) when the
    // view's ray misses it, `out` then left as it was.
    bool TrayPosToScenePos(engine::Vector3 trayPos, float offset, engine::Vector3& out) const;
    engine::Vector3 TrayPosToScenePos(engine::Vector3 trayPos, float offset) const;
    // A scene point as the plates' space sees it (the same screen point).
    engine::Vector3 ScenePosToTrayPos(engine::Vector3 worldPos) const;
    float scrollPosition() const { return _scroll; }
    float scrollTarget() const { return _scrollTarget; }
    engine::Vector2 scrollBounds() const { return _bounds; }
    bool IsScrolling() const { return static_cast<bool>(_draggingTouch); }
    // A scroll touch not yet known to scroll (it may still turn into a drag of a food).
    bool IsScrollUndecided() const { return _draggingTouch && _waitingToDecide; }

    // Whether the stations are between two (the throw-into-tray button waits meanwhile).
    std::function<bool()> stationTransitioning;
    // The time a food was last taken out of the tray by a finger: the throw-into-tray button waits
    // a second after it before it comes back.
    float _lastTouchTime = -1000.0f;
    static constexpr float kThrowButtonWait = 1.0f;

    void OnTouch(const GamesKit::Zuduze::STTouchList& touches);
    void Init() override;
    void Setup() override;
    void Tick() override;
    void LateTick() override;
    void Unsetup() override;

private:
    void UpdateThrowButton();
    bool SetupPlates();
    void UpdateScroll(float dt);
    // A scroll touch not yet known to scroll becomes a drag of the food it started on when it
    // leaves the tray or slides up out of it; true when it did.
    bool HandScrollTouchToFood();
    void UpdateBounds();
    std::vector<TrayPlate*> _plates;
    // The plate each food taken off last lay on.
    std::vector<std::pair<std::weak_ptr<FoodInstance>, TrayPlate*>> _leftPlates;
    bool _platesReady = false;
    float _changedAt = -1.0f;
    float _animTime = -1.0f;
    bool _animating = false;
    engine::Vector3 _animFrom{0.0f};
    engine::Vector3 _mainCameraClosePosition{0.0f};
    engine::Quaternion _mainCameraCloseRotation{1.0f, 0.0f, 0.0f, 0.0f};
    bool _mainCameraPoseKept = false;
    // Scrolling: the view's place along the row, its target, speeds and limits.
    float _scroll = 0.0f, _scrollTarget = 0.0f, _scrollSpeed = 0.0f, _releaseSpeed = 0.0f;
    engine::Vector2 _bounds{0.0f, 0.0f};
    bool _focusLeftMostUsedPlate = false;
    GamesKit::Zuduze::STTouchRef _draggingTouch;
    GamesKit::Zuduze::STTouchRef _flapTouch;
    GamesKit::Zuduze::STTouchRef _swipeTouch;
    bool _waitingToDecide = false;
    // A scroll touch let go: a tap taps the food under it, a slide up the food it started under.
    void EndScrollTouchIfReleased();
    void OnScrollTouchEnd(const GamesKit::Zuduze::STTouch& touch);
    void UpdateTrashModeOffset(float dt);
    void UpdateSideDrag(float dt);
    float _trashModeOffset = kTrashModeNormalOffset, _trashModeOffsetStart = kTrashModeNormalOffset;
    float _trashModeOffsetTarget = kTrashModeNormalOffset, _trashModeTime = -1.0f;
    const engine::AnimationCurve* _trashModeCurve = nullptr;
    bool _trashCanRestKept = false;
    engine::Vector3 _trashCanRest{0.0f}, _trashCanContentsRest{0.0f};
    float _throwButtonRestX = 0.0f;
    bool _throwButtonRestKept = false;
    float _draggingDueToFoodOnSides = 0.0f, _isInSideDraggingTime = 0.0f;

    float _draggingPrevX = 0.0f;
    bool _subscribed = false;
};

// The tray's round button at the bottom corner of the view: a tap opens the tray, another closes
// it. It shows where the station shows the tray's button (not at the door, where the tray is of no
// use), and is hidden elsewhere. Coming, it grows from nothing along showCurve; going, it shrinks
// along hideCurve (both its size as a part of its full size over seconds) and is switched off once
// it is gone. A switch midway starts the other curve at once.
class GAMES_SUSHI_API TrayButton : public MasterBehaviour {
public:
    TrayButton() = default;
    TrayButton(const TrayButton& o)
        : MasterBehaviour(o), touchRadius(o.touchRadius), showCurve(o.showCurve), hideCurve(o.hideCurve) {}

    TrayManager* tray = nullptr;
    // The button's clips, "OpenTrayButtonAnimation" and "CloseTrayButtonAnimation" (the tray plays them).
    engine::Ref<engine::Animation> buttonAnimation;
    // World radius around the button's centre a press must meet (a big target for small fingers).
    float touchRadius = 0.45f;
    engine::AnimationCurve showCurve = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 0.3f, 1.0f);
    engine::AnimationCurve hideCurve = engine::AnimationCurve::EaseInOut(0.0f, 1.0f, 0.25f, 0.0f);
    // The size it has when fully shown (its size as it was set up).
    float ShownScale() const { return _shownScale.x; }
    // Whether the view is at rest, so a tap may be taken.
    std::function<bool()> canPress;

    bool IsShown() const { return tray && tray->trayButtonShown; }
    bool Contains(const engine::Ray& ray) const;
    void OnTouch(const GamesKit::Zuduze::STTouchList& touches);
    void Setup() override;
    void Tick() override;
    void Unsetup() override;

private:
    GamesKit::Zuduze::STTouchRef _touch;
    bool _subscribed = false;
    engine::Vector3 _shownScale{1.0f};
    bool _wasShown = true;
    float _sizeTime = -1.0f; // seconds into the running curve; negative when none runs
};

} // namespace Maroki

// The fridge: a drum of rows turning about the world's x axis in front of the fridge, each row a
// few compartments holding one food box each. The child turns the drum by sliding up or down on
// it, by flicking, or by tapping above or below it; the row in front is the selected one, and a
// tap (or a slide downwards) on one of its boxes takes a piece of that food out onto the tray. A
// fresh piece brought back from the tray and let go over the fridge flies home into a box of its
// food, the drum turning to the nearest row that has one (the shorter way round).
//
// Five rows hang on the drum at a time, the selected one in the middle; as the drum turns past
// half a row, the row that went round the back leaves and the next one comes up at the far end.
// The rows come from the kept variant of the fridge's vegan filter. Its glass door is open while
// the fridge station is current and shuts as the view leaves it (the boxes refill then, once the
// view is at another station than the door).
//
// FridgeRow: a row of the drum (its height in steps of 30 degrees); FridgeCompartment: one place
// of a row with its food box, its highlight delay and its effects (the chill glittering in the
// box): they play while the row is the selected one and fade out, each switching itself off once
// its last particle is gone, when the drum turns away.
#pragma once

#include "games/sushi/Export.h"

#include "games/sushi/food/FoodBoxes.h"
#include "games/sushi/food/FridgeAndTray.h"
#include "games/sushi/food/VeganFilter.h"
#include "games/sushi/kit/AnimationCurveHubLayout.h"
#include "games/sushi/kit/Lifecycle.h"

#include "games/kit/touch/STTouch.h"

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine {
class Material;
class MeshCollider;
class ParticleSystem;
} // namespace engine

namespace Maroki {

class FoodBoxManager;

class FoodManager;
class TrayManager;

class GAMES_SUSHI_API FridgeCompartment : public engine::Component {
public:
    FridgeCompartment() = default;
    FridgeCompartment(const FridgeCompartment& o) : engine::Component(o) {}

    FoodBox* foodBox = nullptr;
    float highlightDelay = -1.0f;

    // Finds its box (else the empty one) and its effects, which wait switched off.
    void OnRowSetup(FoodBox* emptyFoodBox);
    void OnRowSelect();
    void OnRowUnselect();
    void HighlightFood(float delay) { highlightDelay = delay; }
    void Step(float dt);
    const std::vector<engine::Ref<engine::ParticleSystem>>& particles() const { return _particles; }
    void OnDestroy() override {
        foodBox = nullptr;
        _particles.clear();
    }

private:
    std::vector<engine::Ref<engine::ParticleSystem>> _particles;
};

class GAMES_SUSHI_API FridgeRow : public engine::Component {
public:
    FridgeRow() = default;
    FridgeRow(const FridgeRow& o) : engine::Component(o), height(o.height) {}

    float height = 2.0f;
    int rowID = 0;
    float angularHeight = 60.0f;
    bool isPendingToRefill = false;
    // Its angle on the drum while it hangs there (degrees about x).
    float ringAngle = 0.0f;

    const std::vector<FridgeCompartment*>& compartments() const { return _compartments; }
    void SetupRow(int id, FoodBox* emptyFoodBox);
    void OnRowSelect();
    void OnRowUnselect();
    void Refill();
    void HighlightFood();
    FoodBox* FoodTypeToFoodBox(FoodType type) const;
    FoodBox* RayToFoodBox(const engine::Ray& ray) const;
    void ReactToRotation(float direction);
    bool HasFood(FoodType type) const { return FoodTypeToFoodBox(type) != nullptr; }
    void Step(float dt);
    void OnDestroy() override { _compartments.clear(); }

private:
    std::vector<FridgeCompartment*> _compartments;
};

enum class FridgeSound { Open, Close, TumblerTouchStart, TumblerTouchEnd };

class GAMES_SUSHI_API Fridge : public MasterBehaviour {
public:
    Fridge() = default;
    Fridge(const Fridge& o) : MasterBehaviour(o) {}

    static constexpr int kRingSize = 5;
    static constexpr float kSettleDuration = 0.35f;
    static constexpr float kDoorDuration = 0.4f;

    // Authored parts.
    VeganModeTransformFilter* fridgeTypeFilter = nullptr;
    engine::Ref<engine::Transform> rotationPivot;
    engine::Ref<engine::Transform> extraAnimationPivot;
    engine::Ref<engine::Transform> doorGlassPivot;
    FoodBox* emptyFoodBox = nullptr;
    // World boxes above and below the drum (a tap there turns one row) and the drum's whole touch
    // area.
    engine::Bounds touchTopArea, touchBottomArea;
    engine::Bounds touchBounds;
    // The meshes of the drum's two side wheels (they turn with it): a press on a wheel always
    // turns the drum, never takes a piece out of a box.
    engine::Ref<engine::MeshCollider> touchLeftWheelArea, touchRightWheelArea;
    // The wheels' look (shared by both).
    engine::Ref<engine::Material> fridgeWheel;

    FoodManager* foodManager = nullptr;
    TrayManager* tray = nullptr;
    // A shelf of boxes beside the drum (none: only the drum's): a press on one of its boxes takes
    // a piece out, the door open or not.
    FoodBoxManager* shelf = nullptr;
    // Whether the fridge station is the current one, and whether it is at rest there.
    std::function<bool()> isFridgeStation;
    std::function<bool()> isInView;
    // Whether the boxes may refill now (the view is not on its way and not at the door).
    std::function<bool()> canRefill;
    // Plays one of its sounds at a pitch; returns its play id (-1 for none).
    std::function<int(FridgeSound, float pitch)> playSound;
    std::function<void(int)> stopSound;
    // The drum's rolling loop at a volume (0: silent) and pitch.
    std::function<void(float volume, float pitch)> tumblerLoop;
    std::function<void()> onTakeOutSound;
    // Makes the rows under the filter's variants, just before the fridge gathers them.
    std::function<void()> buildRows;
    // The tray: whether it is open, and opening it. At rest on the fridge with the tray shut the
    // view leaves for the door.
    std::function<bool()> trayIsOpen;
    std::function<void()> openTray;
    std::function<void()> leaveForDoor;
    // Whether a condiment is held over the scene (within the distance); the door shuts for it.
    std::function<bool(float distance)> isCondimentOverScene;
    // The fridge's hum, renewed each frame it stands at rest on its station (false: let it fall off).
    std::function<void(bool on)> staticLoop;
    // The game's fridge motions; the built-in easing stands in for a curve without keys.
    const curve_groups::FridgeStation* curves = nullptr;

    // Turns the drum by `delta` rows (positive: the row above comes to the front).
    void IncreaseRow(int delta);
    // Turns to the nearest row holding the food (the shorter way round); nothing when none does.
    void SelectRowWithFoodType(FoodType type);
    // A piece let go at the world point over the fridge: true when a box took it home.
    bool WantsToReceiveReleasedFood(const std::shared_ptr<FoodInstance>& instance, engine::Vector3 worldPosition,
                                    engine::Quaternion worldRotation, const engine::Ray& ray);
    bool HasTouch(const GamesKit::Zuduze::STTouch& touch) const { return _touch.get() == &touch; }
    // Whether the ray meets the bounds and then the mesh of a side wheel within 1000 units.
    bool IsOnSideWheel(const engine::Ray& ray) const;
    bool IsScrolling() const { return _settleTime >= 0.0f || static_cast<bool>(_touch); }
    // The selected row's boxes wobble one after the other.
    void HighlightFoods();
    void ReactToImpact(float delay, float strength);
    // The selected row's box the ray meets; none while the door is closed.
    FoodBox* RayToFoodBox(const engine::Ray& ray) const;
    static bool IsFoodGrabbingTouch(const GamesKit::Zuduze::STTouch& touch, float startY);
    void OpenDoor();
    void CloseDoor(float speed);
    bool isDoorOpen() const { return _isDoorOpen; }
    // Takes a piece out of the selected row (its middle box first); none when nothing can go.
    std::shared_ptr<FoodInstance> TakeOutNext();

    int selectedRow() const { return _selectedRow; }
    float currentRotation() const { return _currentRot; }
    float targetRotation() const { return _targetRot; }
    const std::vector<FridgeRow*>& rows() const { return _rows; }
    const std::vector<FridgeRow*>& activeRows() const { return _activeRows; }
    float highlight() const { return _highlight; }
    bool isRefillPending() const { return _isRefillFridgePending; }

    void OnTouch(const GamesKit::Zuduze::STTouchList& touches);
    void Setup() override;
    void LateSetup() override;
    void Tick() override;
    void Unsetup() override;

private:
    void SetupRows();
    void PlaceRow(FridgeRow* row, float angle);
    void ShiftActiveRows(int dir);
    void SetFridgeSelected(bool selected);
    void OnTouchStart(const GamesKit::Zuduze::STTouchRef& touch);
    void OnTouchUpdate();
    void OnTouchEnd(bool cancelled);
    // Takes a piece out of the box under `at`; a finger still down goes on holding it on the tray.
    bool Grab(const GamesKit::Zuduze::STTouchRef& touch, engine::Vector2 at);
    float WorldYOf(engine::Vector2 screen) const;
    void StopDoorSounds();

    std::vector<FridgeRow*> _rows;
    std::vector<FridgeRow*> _activeRows;
    int _selectedRow = 0;
    float _currentRot = 0.0f, _targetRot = 0.0f, _touchRot = 0.0f;
    float _settleTime = -1.0f, _settleFrom = 0.0f;
    float _activeRowRot = 0.0f;
    int _activeRowIndex = 0;
    GamesKit::Zuduze::STTouchRef _touch;
    bool _waiting = false;
    bool _settledAtPress = false;
    float _touchDeltaAngle = 0.0f;
    float _pressTime = -1.0f, _releaseTime = -1.0f, _touchRotationTarget = 1.0f;
    float _impactTime = -1.0f, _impactDelay = -1.0f, _impactStrength = 1.0f;
    float _doorTime = -1.0f, _doorSpeed = 1.0f, _doorFrom = 0.0f, _doorTo = 0.0f, _doorAngle = 0.0f;
    bool _isDoorOpen = true;
    bool _isFridgeSelected = true;
    bool _isRefillFridgePending = false;
    float _tumbler = 0.0f, _tumblerFrom = 0.0f, _tumblerTo = 0.0f;
    float _highlight = 0.0f;
    bool _inert = true; // until its rows are set up
    bool _subscribed = false;
    int _doorSoundID = -1;
    engine::Quaternion _startRotation{1.0f, 0.0f, 0.0f, 0.0f};
    engine::Quaternion _extraStartRotation{1.0f, 0.0f, 0.0f, 0.0f};
    engine::Quaternion _doorStartRotation{1.0f, 0.0f, 0.0f, 0.0f};
    engine::Vector3 _startPosition{0.0f};
};

} // namespace Maroki

// The tray (the fridge is in Fridge.h).
//
// TrayManager: the tray along the bottom of the view, on the camera, so it comes along to every
// station. It opens and closes along its curve, holds a food on each of its spots (a full tray
// takes no more) and gives them back to the food manager, which makes table foods of them.
#pragma once

#include "games/sushi/Export.h"

#include "games/sushi/food/Food.h"
#include "games/sushi/kit/Lifecycle.h"

#include "games/kit/touch/STTouch.h"

#include "engine/core/AnimationCurve.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine {
class Camera;
class Transform;
} // namespace engine

namespace Maroki {

class CondimentsTray;
class TrayTrashCan;
class FoodManager;

enum class TrayPlateType { None = 0, Permanent = 1, Temporal = 2 };

class GAMES_SUSHI_API TrayManager : public MasterBehaviour {
public:
    TrayManager() = default;
    TrayManager(const TrayManager& o) : MasterBehaviour(o) {}

    static constexpr int kSpots = 5;
    static constexpr float kRecentChange = 0.1f;

    bool isOpen = false;
    bool _trashModeActive = false;
    float _trayOpenAmount = 0.0f;
    bool trayButtonShown = true;
    float trayButtonAnchorY = 0.387f;

    // The tray's own pivot moves between these local positions (under the camera).
    engine::Vector3 closedPosition{0.0f, -2.3f, 4.0f};
    engine::Vector3 openPosition{0.0f, -1.42f, 4.0f};
    // The current station's offset and turn (Euler angles in degrees) of the open tray, on top of
    // its open position and its closed turn.
    engine::Vector3 openTrayOffset{0.0f};
    engine::Vector3 openTrayRotation{0.0f};
    engine::AnimationCurve openCurve = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 0.3f, 1.0f);
    engine::AnimationCurve closeCurve = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 0.25f, 1.0f);
    float spotSpacing = 0.62f;
    float foodScale = 0.8f;

    FoodManager* foodManager = nullptr;
    engine::Ref<engine::Camera> trayCamera;
    std::function<void()> onOpenSound, onCloseSound, onFoodOnSpotSound;
    // The condiments section beside the plates (it sends its bottles back as the tray closes).
    CondimentsTray* condimentsTray = nullptr;
    // The can at the tray's end (it sets itself here as it is set up).
    TrayTrashCan* trayTrashCan = nullptr;

    void Open(bool animateTransition, bool ignoreIfRecentlyChanged);
    void Close(bool animateTransition, bool ignoreIfRecentlyChanged);
    void FocusMostLeftUsedPlate() {}
    void ShowTrayButton(bool show);
    void SetTrashModeActive(bool active);
    engine::Ref<engine::Camera> GetTrayCamera(int layer) const;

    // Puts the food on the first free spot (its table food, if any, goes); false when full.
    bool AddFood(const std::shared_ptr<FoodInstance>& instance, TrayPlateType plate, bool animate);
    // Takes the food off its spot (its picture goes).
    void RemoveFood(const FoodInstance& instance);
    int FreeSpots() const;
    // The tray food whose picture is under the screen point, none when none is.
    TrayFood* TrayFoodAt(engine::Vector2 screen) const;
    engine::Vector3 SpotWorldPosition(int spot) const;
    const std::vector<engine::WeakRef<TrayFood>>& spots() const { return _spots; }

    void Init() override;
    void Tick() override;
    void Unsetup() override;

private:
    std::vector<engine::WeakRef<TrayFood>> _spots;
    float _changedAt = -1.0f;
    float _animTime = 0.0f;
    bool _animating = false;
    engine::Vector3 _animFrom{0.0f};
    engine::Quaternion _animFromRotation{1.0f, 0.0f, 0.0f, 0.0f};
    engine::Quaternion _closedRotation{1.0f, 0.0f, 0.0f, 0.0f};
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

// The kitchen's own stations, refining the plain Station for their places:
//   DoorStation             the door, where the first visits' tutorial runs: the home button comes
//                           after a while, then the tray opens by itself; later visits remind the
//                           child of the fridge's foods now and then. Opening the tray at the door
//                           always moves the view on to the fridge.
//   FoodPreparationStation  the bench, with its ways into the sub-stations (StationEntrance: the
//                           point the zoom flies into, chosen by the bench's select-station
//                           buttons); arriving from another main station with the tray open closes
//                           the tray soon
//   FryingStation           the hot plate: its pan lights as the station starts and goes out as the
//                           child zooms out
//   RollingStation          the roll mat: its roll tool's button is chosen as it starts; an
//                           unfinished roll rolls back when the foods go to the tray, leave the mat,
//                           or another food comes while it rolls
//   PlatingStation          the plating table: the tray opens onto an empty plate; the photo button
//                           is wanted here and at the counter; its tool lets go as it ends
//   ServingStation          the counter: the change-customer button follows the customer there
//   ShapingStation          the shape machine: its buttons' presses grab no food; the food it
//                           sucks in goes back as the foods go to the tray
// The tools and the customers stand above the stations: the stations reach them through hooks the
// scene's assembly fills; an empty hook does nothing.
#pragma once

#include "games/sushi/Export.h"

#include "games/sushi/food/FoodManager.h"
#include "games/sushi/food/FryingPan.h"
#include "games/sushi/stations/Station.h"

#include "games/kit/touch/STTouch.h"

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <functional>
#include <vector>

namespace engine {
class Material;
class Renderer;
class Transform;
} // namespace engine

namespace Maroki {

class StationManager;

class GAMES_SUSHI_API DoorStation : public Station {
public:
    DoorStation() = default;
    DoorStation(const DoorStation& o)
        : Station(o), tutorialShowCount(o.tutorialShowCount), delayToShowHomeButton(o.delayToShowHomeButton),
          delayToOpenFridge(o.delayToOpenFridge), fridgeFoodReminder(o.fridgeFoodReminder) {}

    int tutorialShowCount = 3;
    float delayToShowHomeButton = 10.0f;
    float delayToOpenFridge = 20.0f;
    float fridgeFoodReminder = 15.0f;

    static bool IsTutorialPending() { return s_isTutorialPending; }
    bool isPendingToShowHomeButton() const { return _isPendingToShowHomeButton; }
    float timeAtStation() const { return _timeAtStation; }
    int foodReminderCount() const { return _foodReminderCount; }

    void OnStationSelect();
    // Leaving the game: the next visit reads the tutorial anew.
    static void ClearStaticVariables() { s_isTutorialPending = false; }

    void Setup() override;
    void Unsetup() override;
    void OnStationUpdate() override;

private:
    static inline bool s_isTutorialPending = false;
    bool _isPendingToShowHomeButton = false;
    float _timeAtStation = 0.0f;
    int _foodReminderCount = 0;
};

// A way from the bench into a sub-station.
struct GAMES_SUSHI_API StationEntrance {
    StationType stationType = StationType::None;
    // The point the camera flies into.
    engine::Ref<engine::Transform> zoomTargetPivot;
    // Where the sub-station's foods appear.
    engine::Ref<engine::Transform> foodSpawnTransform;
    // The button that chose it reminds the child of itself as the bench starts again.
    std::function<void()> remind;
    // A dragged food over its button: whether a touch's ray meets the button's box, the button's
    // hover look on and off, and the food let go over it (none: the last food the child touched).
    std::function<bool(const engine::Ray&)> rayHits;
    std::function<void()> hoverStart, hoverEnd;
    std::function<void(const std::shared_ptr<FoodInstance>&)> hoverSelect;
};

class GAMES_SUSHI_API FoodPreparationStation : public Station {
public:
    static constexpr float kTrayCloseDelay = 0.15f;

    FoodPreparationStation() = default;
    FoodPreparationStation(const FoodPreparationStation& o) : Station(o), entrances(o.entrances) {}

    std::vector<StationEntrance> entrances;
    // The two shared materials whose shine runs (their "_CustomTime" goes 0 up to 4).
    engine::Ref<engine::Material> toolMaterial, fridgeWheelMaterial;

    // Into the entrance's sub-station by a zoom.
    void SelectStation(const StationEntrance& entrance);
    const StationEntrance* StationTypeToSelectStationTool(StationType type) const;
    const StationEntrance* selectedStation() const { return _selectedStation; }
    float checkTrayCloseTimer() const { return _checkTrayCloseTimer; }

    // The food draggers whose newest food the bench follows over its buttons.
    FoodDraggerController* foodDraggers = nullptr;
    const StationEntrance* hoveredStation() const { return _hoveredStation; }

    void OnStationSelect();
    void Setup() override;
    void Tick() override;
    void Unsetup() override;
    void OnStationStart() override;
    void OnStationUpdate() override;
    void OnStationEnd() override;

private:
    void ForgetHovering();
    const StationEntrance* _selectedStation = nullptr;
    const StationEntrance* _hoveredStation = nullptr;
    const SceneFoodDragger* _hoveringDragger = nullptr;
    std::shared_ptr<FoodInstance> _hoveringFood;
    GamesKit::Zuduze::STTouchRef _hoveringTouch;
    float _checkTrayCloseTimer = -1.0f;
    float _shineTime = 0.0f;
};

class GAMES_SUSHI_API FryingStation : public Station {
public:
    FryingStation() = default;
    FryingStation(const FryingStation& o) : Station(o) {}

    engine::Ref<engine::Renderer> tableRenderer;
    // The pan's fire, on and off.
    std::function<void(bool on)> turnPan;
    // The pan on the hot plate (placed by the scene's assembly); none: no pan to react.
    FryingPan* fryingPan = nullptr;
    bool panOn() const { return _panOn; }

    void Setup() override;
    void OnStationStart() override;
    void OnStationTransitionOut() override;
    // A food landing in the pan squashes it (strength 1, with its drop sound); one leaving it, by
    // half; a condiment's particle goes to the pan.
    void OnFinnishFoodLerp(SceneFood& food) override;
    void OnFoodRemovedFromScene(SceneFood& food) override;
    void OnCondimentParticleEnter(const Condiment& condiment, engine::Vector3 position) override;
    // Told of a condiment's particle entering (the pan's oil and particles come with condiments).
    std::function<void(const Condiment&, engine::Vector3)> condimentParticleEnter;

private:
    void TurnPan(bool on);
    bool _panOn = false;
};

// What the roll mat asks of its roll tool (the tools stand above the stations; the scene's assembly
// fills these with the tool manager's roll tool). Empty: no roll tool, nothing happens.
struct GAMES_SUSHI_API RollingToolHooks {
    std::function<void()> stationStart;
    // An unfinished roll rolls back; with true the roll's ingredients are reset too.
    std::function<void(bool releaseFoodPieces)> triggerRollback;
    std::function<void(Food&)> foodAddedToTheScene;
    // The food is held by the tool's own dragger.
    std::function<bool(const SceneFood&)> isToolDragger;
};

class GAMES_SUSHI_API RollingStation : public Station {
public:
    RollingStation() = default;
    RollingStation(const RollingStation& o) : Station(o), tableRenderers(o.tableRenderers) {}
    std::vector<engine::Ref<engine::Renderer>> tableRenderers;
    RollingToolHooks rollingTool;
    // The station's remembered tool button, and pressing the roll tool's button without a touch.
    std::function<bool()> hasRememberedToolGUI;
    std::function<void()> selectRollToolGUI;
    // Plays a food's collision sound at once (the food's sounds).
    std::function<void(const FoodInstance&)> playFoodCollision;

    bool checkFoodRemoved() const { return _checkFoodRemoved; }
    // The roll tool brackets its own removals of foods with these.
    void DisableFoodRemovedFromScene() { _checkFoodRemoved = false; }
    void EnableFoodRemovedFromScene() { _checkFoodRemoved = true; }
    // The physics plane lifted along its normal from where it stood at set-up; the foods take the
    // station's physics again.
    void UpdatePhysicsPlaneHeight(float height);

    void Setup() override;
    void OnStationStart() override;
    void OnMoveSceneFoodToTray() override;
    void OnFoodRemovedFromScene(SceneFood& food) override;
    void OnFinnishFoodLerp(SceneFood& food) override;
    void OnFoodCreate(Food& food) override;

private:
    engine::Vector3 _physicsPivotOrigPos{0.0f};
    bool _checkFoodRemoved = true;
};

// What the plating table asks of its plating tool (filled by the scene's assembly).
struct GAMES_SUSHI_API PlatingToolHooks {
    std::function<int()> platingFoodsCount;
    std::function<void()> releaseFoodDraggers, releaseGui;
    std::function<bool()> canAddFoodToPlate;
    std::function<engine::Bounds()> foodBoundsForCamera;
    // A plated food made ready for a photo (frozen, drawn) or let go again.
    std::function<void(SceneFood&, bool forPhoto)> setFoodForPhoto;
};

// The meal being served from the plating table (meals come later; empty: no meal).
struct GAMES_SUSHI_API PlatingMealHooks {
    std::function<bool()> servingHasPresentationPlate;
};

class GAMES_SUSHI_API PlatingStation : public Station {
public:
    static constexpr int kPoolSize = 10;
    PlatingStation() = default;
    PlatingStation(const PlatingStation& o)
        : Station(o), selectionGuiTemplate(o.selectionGuiTemplate),
          prePlacementColliderTemplate(o.prePlacementColliderTemplate), minHeight(o.minHeight), maxHeight(o.maxHeight) {
    }

    // Copied ten times each at Init, lent out by the plating tool.
    engine::Ref<engine::GameObject> selectionGuiTemplate, prePlacementColliderTemplate;
    std::vector<engine::Ref<engine::GameObject>> selectionGuiPool, prePlacementColliders;
    // Lowest and highest height above the plate's grid a dragged plated food is held at.
    float minHeight = 0.5f, maxHeight = 1.0f;
    PlatingToolHooks platingTool;
    PlatingMealHooks meal;
    // The photo button's state, and switching it (with a start delay).
    std::function<bool()> photoButtonEnabled;
    std::function<void(bool enabled, float startDelay)> setPhotoButtonEnabled;
    // The plated foods (the food manager's list; entries may be absent).
    std::function<std::vector<engine::Ref<SceneFood>>()> platingFoods;

    bool CanAddFoodToPlate() const;
    void SetForPhoto() { ForPhoto(true); }
    void UnsetForPhoto() { ForPhoto(false); }
    engine::Bounds GetFoodBoundsForCamera() const;

    void OnStationSelect();
    void Init() override;
    void Setup() override;
    void Unsetup() override;
    void OnStationStart() override;
    void OnStationEnd() override;

private:
    void ForPhoto(bool on);
    engine::Ref<engine::GameObject> MakeFromTemplate(const engine::Ref<engine::GameObject>& source, int index);
    bool _photoButtonAsked = false;
};

// What the serving counter asks of the customers (they come later; empty: nobody there).
struct GAMES_SUSHI_API ServingCustomerHooks {
    std::function<bool()> activeCustomerAtServing;
    std::function<bool()> activeCustomerLeaving;
    std::function<void(bool enabled, bool overrideRemoveByPress)> setChangeCustomerButtonEnabled;
};

class GAMES_SUSHI_API ServingStation : public Station {
public:
    ServingStation() = default;
    ServingStation(const ServingStation& o) : Station(o) {}
    ServingCustomerHooks customers;
    bool showCharacterChangeButton() const { return _showCharacterChangeButton; }
    void ShowCharacterButton(bool active, bool overrideRemoveByPress);
    void OnStationSelect();
    void Setup() override;
    void Unsetup() override;
    void OnStationUpdate() override;

private:
    bool _showCharacterChangeButton = false;
};

// What the shaping station asks of its shaper tool and machine (filled by the scene's assembly).
struct GAMES_SUSHI_API ShaperToolHooks {
    std::function<void()> checkPiecesToReturnToTray;
    std::function<bool(const FoodInstance&)> hasFood;
    // The machine lets go of the food it sucks in; none while it is still shaping (unless forced).
    std::function<std::shared_ptr<FoodInstance>(bool forceRelease)> releaseSuctionedFood;
    // The tool finishes its shape and lets the food go.
    std::function<void()> toolReleaseSuctionedFood;
    std::function<bool(const engine::Ray&)> buttonsIntersectsRay;
};

class GAMES_SUSHI_API ShapingStation : public Station {
public:
    ShapingStation() = default;
    ShapingStation(const ShapingStation& o) : Station(o) {}
    ShaperToolHooks shaperTool;
    void OnMoveSceneFoodToTray() override;
    std::shared_ptr<FoodInstance> TryGettingDraggedFood(const std::shared_ptr<FoodInstance>& instance) override;
    bool InterceptTouch(const GamesKit::Zuduze::STTouch& touch) override;
    void OnFoodCreate(Food& food) override;
};

// Pushes a table's own materials a little towards the view, so foods on it draw above it.
GAMES_SUSHI_API void PushTableTowardsView(engine::Material& material, int renderQueue = -1);

} // namespace Maroki

// The kitchen's stations: a Station is a master standing in the restaurant with its part of the
// view (its camera pose), its physics settings and its hooks, which the manager calls as the view
// arrives (start), rests (update) and leaves (end). Stations live in groups (StationGroup) that
// are switched on and off as a whole: the row of main stations the view slides along, and the
// sub-stations reached by zooming into the bench.
#pragma once

#include "games/sushi/Export.h"

#include "games/sushi/food/Food.h"
#include "games/sushi/kit/Lifecycle.h"

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <functional>
#include <memory>
#include <vector>

namespace GamesKit::Zuduze {
class STTouch;
}

namespace engine {
class Camera;
class Collider;
class GameObject;
class Transform;
struct ParticleCollisionEvent;
} // namespace engine

namespace Maroki {

enum class StationType {
    None = 0,
    Door = 1,
    Cutting = 2,
    HotPlate = 3,
    RollMat = 4,
    PlatePresentation = 5,
    Fridge = 6,
    RiceShaping = 7,
    Serving = 8,
    FoodShaping = 9,
    FoodPreparation = 10,
};
GAMES_SUSHI_API const char* ToString(StationType type);

enum class StationSetupType { None = 0, SubStation = 1, MainStation = 2 };

// Which corner button a station shows on each side.
enum class StationNavigationButtonType { None = 0, Arrow = 1, Fridge = 2, ArrowUp = 3 };

class SceneFoodDragger;
class StationGroup;
class StationManager;

// Where things lie on the screen as seen from a station's own camera pose, whether or not the
// view is there now. The camera lends its projection; its own pose is left as it is.
struct GAMES_SUSHI_API StationCameraConfiguration {
    engine::Ref<engine::Transform> cameraTransform;
    // The world point at `viewportPos` of the station's view, at the depth (along the view) of
    // `depthPos`.
    engine::Vector3 StationViewportToWorldPoint(const engine::Camera& camera, engine::Vector2 viewportPos,
                                                engine::Vector3 depthPos) const;
    // The screen position (pixels from the lower left, and the clip depth) of `pos` in the view.
    engine::Vector3 WorldToScreenPoint(const engine::Camera& camera, engine::Vector3 pos) const;
};

class GAMES_SUSHI_API Station : public MasterBehaviour {
public:
    Station() = default;
    Station(const Station& o)
        : MasterBehaviour(o), type(o.type), setupType(o.setupType), touchBounds(o.touchBounds),
          hasTouchCollider(o.hasTouchCollider), movementLimits(o.movementLimits),
          createPhysicalFoodLimit(o.createPhysicalFoodLimit), gravity(o.gravity),
          isInterestedInCollisionsWithNonFoods(o.isInterestedInCollisionsWithNonFoods),
          spawningFoodFromTrayClosesTray(o.spawningFoodFromTrayClosesTray),
          moveFoodBetweenStations(o.moveFoodBetweenStations), foodCanChangeStation(o.foodCanChangeStation),
          foodCanBeSpawned(o.foodCanBeSpawned), openTrayOffset(o.openTrayOffset), openTrayRotation(o.openTrayRotation),
          applyInteractionSettings(o.applyInteractionSettings), grabFoodRadius(o.grabFoodRadius),
          depthFakePhysicsEnabled(o.depthFakePhysicsEnabled), foodDraggerTemplate(o.foodDraggerTemplate),
          enableeHeatDissipation(o.enableeHeatDissipation), enableHeatSteam(o.enableHeatSteam),
          enableHeatBubles(o.enableHeatBubles) {}

    // Position in the manager's row; -1 for sub-stations.
    int arrayIndex = -1;
    StationGroup* stationGroup = nullptr;
    // The manager that owns it, set as the manager splits its stations.
    StationManager* stationManager = nullptr;
    StationType type = StationType::None;
    StationSetupType setupType = StationSetupType::MainStation;
    // A press whose ray meets this world box may slide the view.
    engine::Bounds touchBounds;
    bool hasTouchCollider = false;
    // (min, max) of the view target's x in the station's own axes while a finger drags the view.
    engine::Vector2 movementLimits{-1.0f, 1.0f};
    // The camera pose of the station's view; the station's own transform when none.
    engine::Ref<engine::Transform> cameraSetup;
    // Its pose (where the view's pivot rests) falls back to cameraSetup at Init.
    StationCameraConfiguration cameraConfiguration;
    // Most table foods, and their share of the full-screen coverage, before foods go back to the
    // tray; -1: no limit. Replaced from the limits hub as the restaurant starts.
    int sceneFoodCountLimit = -1;
    float sceneFoodAreaLimit = -1.0f;
    // Two invisible walls at the view's sides keep the foods inside it (made on the first start).
    bool createPhysicalFoodLimit = false;
    engine::Vector3 gravity{0.0f, -9.81f, 0.0f};
    float linearDrag = 0.0f, angularDrag = 0.05f;
    // The plane the foods move in: its position lies on it, its forward is its normal.
    engine::Ref<engine::Transform> physicsPlaneTransform;
    // Where foods appear; the physics plane when none.
    engine::Ref<engine::Transform> foodSpawnTransform;
    StationNavigationButtonType leftNavigationButton = StationNavigationButtonType::Arrow;
    StationNavigationButtonType rightNavigationButton = StationNavigationButtonType::Arrow;
    bool showTrayButton = true;
    // Starting the station presses its remembered tool button again (the first of its buttons
    // until the child presses another), so its tool is chosen as the view arrives.
    bool toolSelectionOnStationEntry = true;
    // Played the first time the station starts (set by the scene's sound set).
    std::function<void()> stationIntroSound;

    // What the foods may do here. Each is set with the kitchen (AuthorStationFoodSettings) and
    // nothing writes it afterwards.
    // A condiment's particles that hit something other than a food are told to
    // OnCondimentParticleCollision.
    bool isInterestedInCollisionsWithNonFoods = false;
    // Colliders whose entry by a condiment's particles is told to OnCondimentParticleEnter.
    std::vector<engine::Ref<engine::Collider>> particleColliders;
    // Taking a food off the tray onto this station closes the tray.
    bool spawningFoodFromTrayClosesTray = false;
    // Selected without a zoom, the table foods left untouched wait on the tray's temporary plates
    // and come back when the view returns.
    bool moveFoodBetweenStations = false;
    // A dragged food held at the screen's border may carry the view on to the next station.
    bool foodCanChangeStation = true;
    // Foods may be taken off the tray onto this station.
    bool foodCanBeSpawned = true;
    // While the tray is open here, the offset and the turn (Euler angles in degrees) of the open
    // view: today the tray's own open pose takes them.
    engine::Vector3 openTrayOffset{0.0f};
    engine::Vector3 openTrayRotation{0.0f};
    // While the station is started, a finger grabs a table food within grabFoodRadius (world
    // units) of it instead of the scene's default reach.
    bool applyInteractionSettings = false;
    float grabFoodRadius = 0.2f;
    // The foods fake their depth as they fall onto this station's table.
    bool depthFakePhysicsEnabled = false;
    // The template of the dragger that moves foods here; none where foods are not dragged.
    std::shared_ptr<const SceneFoodDragger> foodDraggerTemplate;
    // The heat of warm foods here: it wears off, it steams, it bubbles in oil.
    bool enableeHeatDissipation = true;
    bool enableHeatSteam = true;
    bool enableHeatBubles = true;
    const std::shared_ptr<const SceneFoodDragger>& GetFoodDraggerTemplate() const { return foodDraggerTemplate; }
    // The reach of a finger's grab this station puts in force as it starts: its own radius when it
    // applies its interaction settings (a radius that is negative or not a number is refused,
    // logged, for the default), else the scene's default.
    float GrabRadiusInForce() const;
    bool showBackButton() const;

    bool stationStarted() const { return _stationStarted; }
    bool stationVisited() const { return _stationVisited; }
    int timesStarted() const { return _timesStarted; }
    engine::Transform* GetTargetTransform() const;
    bool IsFlipped() const { return gravity.y > -0.01f; }
    bool HasVerticalView() const { return gravity.y != 0.0f; }
    engine::Transform* GetFoodSpawnTransform() const;
    // Through the spawn transform's plane moved along its normal by `offset`; a zero normal when
    // the plane's forward has no length.
    engine::Plane GetFoodSpawnPlane(float offset) const;
    // The two side walls, once made.
    const std::vector<engine::Ref<engine::GameObject>>& sideColliders() const { return _sideColliders; }

    virtual void OnStationEnable() {}
    virtual void OnStationStart();
    virtual void OnStationUpdate() {}
    virtual void OnStationEnd();
    virtual void OnStationTransitionIn() {}
    virtual void OnStationTransitionOut() {}
    virtual void OnStationDisable() {}
    virtual void OnMoveSceneFoodToTray() {}
    // What the food tells the current station: a table food left it (to the tray, or gone), a food
    // came to rest where it was carried or passed to, a condiment's particle met the station's
    // food, a food was made on it.
    virtual void OnFoodRemovedFromScene(SceneFood&) {}
    virtual void OnFinnishFoodLerp(SceneFood&) {}
    // A condiment's particle hit something other than a food (only where the station is
    // interested in such hits).
    virtual void OnCondimentParticleCollision(const Condiment&, const engine::ParticleCollisionEvent&) {}
    virtual void OnCondimentParticleEnter(const Condiment&, engine::Vector3) {}
    virtual void OnFoodCreate(Food&) {}
    // A food the station holds on to (a machine sucking it in) given back to a finger that wants
    // to drag it; none when the station holds no such food.
    virtual std::shared_ptr<FoodInstance> TryGettingDraggedFood(const std::shared_ptr<FoodInstance>&) {
        return nullptr;
    }
    // True when the press belongs to the station's own controls, so it grabs no food.
    virtual bool InterceptTouch(const GamesKit::Zuduze::STTouch&) { return false; }
    // A press at the station level: true when a button of the station took it (the tool buttons
    // answer here); `decreaseSensitivityToStartDrag` asks for a harder start of a slide.
    virtual bool SelectToolFromTouchRay(const engine::Ray& ray, GamesKit::Zuduze::STTouch& touch,
                                        bool& decreaseSensitivityToStartDrag);
    virtual void ReleaseToolFromTouchRay(const engine::Ray& ray, GamesKit::Zuduze::STTouch& touch);

    void Init() override;
    void Setup() override;

private:
    void CreateSideWalls();
    std::vector<engine::Ref<engine::GameObject>> _sideColliders;
    bool _stationStarted = false;
    bool _stationVisited = false;
    bool _badGrabRadiusLogged = false;
    int _timesStarted = 0;
};

class GAMES_SUSHI_API StationGroup {
public:
    std::vector<Station*> stations;
    bool navigationBarEnabled = false;
    // The back button shows, and the view cannot be slid, while a station of the group is current.
    bool showBackButton = false;
    // When switched on, only the station of the selected type is switched on.
    bool matchStation = false;
    // A zoom out of a station of this group parks the table foods left untouched on the tray's
    // temporary plates (the food manager reads it as the zoom begins).
    bool moveFoodToTemporalTrayPlates = false;

    void SetStations(std::vector<Station*> list);
    void SetEnabled(bool enabled, StationType stationType);
    bool IsEnabled() const { return _isEnabled; }
    bool Holds(StationType type) const;

private:
    bool _isEnabled = true;
};

} // namespace Maroki

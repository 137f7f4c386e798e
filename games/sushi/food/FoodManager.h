// FoodManager: the master that owns every food instance of the restaurant, makes their table foods
// on the current station's table and hands them to the tray and back, and their plating foods on
// the plating table's plate (a food let go there rests on the plate; pressed, it comes off it). The stations tell it
// their physics (plane, gravity, drags) as they are selected; the tray, the shadows and the food sounds are its
// neighbours, reached through the fields the scene's assembly sets.
//
// FoodDraggerController: a finger (or the mouse, the touch library's extra finger) presses on a
// table food within the grab radius and drags it; a press on a tray food brings it out onto the
// table under the finger. Let go, the food keeps the finger's speed and tumbles onto the table.
// The parts above this floor may take a released food first (a bench button zooming into its
// station with it), through releasedFood.
#pragma once

#include "games/sushi/Export.h"

#include "games/sushi/food/Food.h"
#include "games/sushi/food/PhysicsProxy.h"
#include "games/sushi/food/PlatingFood.h"
#include "games/sushi/food/ThrownFood.h"
#include "games/sushi/food/TrayPlates.h"
#include "games/sushi/kit/AnimationCurves.h"
#include "games/sushi/kit/Lifecycle.h"
#include "games/sushi/kit/ParticleEffects.h"

#include "games/kit/touch/STTouch.h"

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <functional>
#include <memory>
#include <random>
#include <vector>

namespace engine {
class Camera;
class GameObject;
class Material;
class Mesh;
class Collider2D;
class TargetJoint2D;
class Transform;
class RaycastHit2D;
} // namespace engine

namespace Maroki {

class TrayManager;
class ShadowManager;
class ShadowOfFood;
class FoodAudioController;
class FoodDraggerController;
class ColliderOutlines;
class AnimationCurveHub;

// What a station tells the food of its physics.
struct FoodPhysicsConfiguration {
    bool hasPlane = false;
    engine::Vector3 planeNormal{0.0f, 0.0f, 1.0f};
    engine::Vector3 planePoint{0.0f, 0.0f, 0.0f};
    bool depthFakePhysicsEnabled = false;
    engine::Vector3 gravity{0.0f, -9.81f, 0.0f};
    float linearDrag = 0.0f;
    float angularDrag = 0.05f;
};

// The current station as a food's place on its table is worked out: its kind (the station type's
// number), where its foods appear, its physics plane, its gravity, and the box of its shape
// machine's window (none where it has none).
struct FoodSpawnStation {
    static constexpr int kCutting = 2;
    static constexpr int kHotPlate = 3;
    static constexpr int kRollMat = 4;
    static constexpr int kFoodShaping = 9;
    int type = 0;
    engine::Transform* spawn = nullptr;
    engine::Transform* plane = nullptr;
    engine::Vector3 gravity{0.0f, -9.81f, 0.0f};
    const engine::Collider2D* shapeMachineBox = nullptr;
};

// The hooks of the current station the food reaches (filled by the scene's assembly).
struct FoodStationHooks {
    std::function<void()> onMoveSceneFoodToTray;
    // Whether foods may be made on the current station.
    std::function<bool()> canSpawnFood;
    // Whether the tray should close once a food has left it.
    std::function<bool()> closeTrayOnSpawn;
    // The station is the plating table, and its plate can take another food now.
    std::function<bool()> isPlatingStation;
    std::function<bool()> canAddFoodToPlate;
    // A food was made on the station, a table food left it, a food came to rest where it was put.
    std::function<void(Food&)> onFoodCreate, onFoodRemovedFromScene, onFinishFoodLerp;
    // The most table foods the station keeps (none above 0): one more sends a food to the tray.
    std::function<int()> sceneFoodCountLimit;
    // The share of the screen the station's table foods may cover (none above 0), and the summed
    // food area that covers the whole screen: more sends a food to the tray.
    std::function<float()> sceneFoodAreaLimit;
    std::function<float()> fullScreenAreaCoverage;
    // Where foods carried along arrive on the current station (false: nowhere of its own).
    std::function<bool(engine::Vector3&)> foodSpawnPoint;
    // A food came onto the plating table's plate (let go there, or flown in from the tray): the
    // plate seats it (none: it rests where it was put).
    std::function<void(PlatingFood&)> onFoodPlated;
    // A food a finger brought off the tray onto the plating table: the plate's tool holds it in
    // that finger from now on (false, or none: it is seated on the plate at once).
    std::function<bool(PlatingFood&, const GamesKit::Zuduze::STTouchRef&)> holdPlatingFood;
    // A food standing on a table that keeps its foods (the plating table's plate): never parked.
    std::function<bool(const Food&)> keepsItsPlace;
    // The current station for a food's place (false: there is none).
    std::function<bool(FoodSpawnStation&)> spawnStation;
};

// A station just selected, as the food sees it.
struct FoodStationSelection {
    int station = 0;
    int previousStation = 0; // 0: none
    // Whether a direct selection (no transition) parks the foods left untouched.
    bool moveFoodBetweenStations = false;
};

class GAMES_SUSHI_API FoodManager : public MasterBehaviour {
public:
    FoodManager();
    FoodManager(const FoodManager& o);
    ~FoodManager() override;

    static FoodManager* Instance() { return s_instance; }

    // The grab reach in force, its default and how far a held food rises above the finger; the
    // restaurant's scene configuration writes all three when it first runs.
    static inline float grabbingRadius = 0.55f;
    static inline float defaultGrabbingRadius = 0.55f;
    static inline float grabbingVerticalOffset = 0.0f;
    // Below this height a table food has fallen off every table: it goes back to the tray.
    static constexpr float kLostBelow = -12.0f;
    // Foods passed onto the plate come at most one per this many seconds.
    static constexpr float kPlatingSpawnInterval = 0.2f;
    // The most foods the tray holds at once (the limits hub's count; one more shrinks one away),
    // and the most root pieces one food may be cut into (one more throws a piece away).
    int maxTrayFoods = 100;
    int maxCutsPerFood = 10;

    std::vector<std::shared_ptr<const FoodBlueprint>> blueprints;
    std::vector<engine::Ref<Food>> sceneFoods;
    std::vector<std::shared_ptr<FoodInstance>> trayFoods;
    std::vector<engine::Ref<SceneFood>> platingFoods; // the plating foods, in creation order

    engine::Ref<engine::Camera> mainCamera;
    engine::Ref<engine::Transform> foodParent; // the table foods' parent
    TrayManager* tray = nullptr;
    ShadowManager* shadows = nullptr;
    FoodAudioController* audio = nullptr;
    FoodDraggerController* draggers = nullptr;
    FoodStationHooks station;
    // The kind of the current station (the station type's number; 0 for none).
    int CurrentStationType() const;
    // Whether the pan on the hot plate writes the mask its foods' pan view is drawn through; until
    // it does, foods in the pan are drawn plainly (through no mask they would not show at all).
    bool panViewMasked = false;
    // The game's tuning curves: the table foods' squash and fall read theirs here.
    engine::Ref<AnimationCurveHub> curves;
    // A food was taken into play: made on a table from the tray (the play statistics count it).
    std::function<void(FoodType)> onFoodTypeUsed;
    // A plating food is about to go (off the plate to the tray or the table, or away with its
    // instance): what rides on it that is not food (the stickers) leaves it first.
    std::function<void(PlatingFood&)> onPlatingFoodRemoved;

    int GetFoodCount() const { return static_cast<int>(_instances.size()); }
    const std::vector<std::shared_ptr<FoodInstance>>& instances() const { return _instances; }
    std::shared_ptr<const FoodBlueprint> Blueprint(FoodType type) const;

    using MaterialType = FoodMaterialType;

    // Whether a new food made by its kind alone (as the fridge's boxes make theirs) comes with its
    // blueprint's trash pieces attached: a tomato's stem, an avocado's stone, cut away by the knife.
    bool createTrashObjects = true;

    // A new instance of the blueprint (on neither the table nor the tray yet), with its trash
    // pieces attached when asked.
    std::shared_ptr<FoodInstance> CreateFoodInstance(const std::shared_ptr<const FoodBlueprint>& blueprint) {
        return CreateFoodInstance(blueprint, createTrashObjects);
    }
    std::shared_ptr<FoodInstance> CreateFoodInstance(const std::shared_ptr<const FoodBlueprint>& blueprint,
                                                     bool createTrashObjects);
    // A new root piece of the same kind as `baseInstance` (a part of it cut off), with a new id
    // and cut group, taking its cooking, skin, seasoning, remembered foods, slice-hole flags,
    // extrusion and roll shape; its look and outlines are the caller's to give, and it lies on
    // neither the table nor the tray yet.
    std::shared_ptr<FoodInstance> CreateFoodInstance(const FoodInstance& baseInstance);
    // A table food for the instance at the world position (its old table food goes first).
    engine::Ref<Food> SpawnSceneFood(const std::shared_ptr<FoodInstance>& instance, engine::Vector3 position);

    // The table foods' physics: the station's plane, gravity and drags, and the touch queries.
    PhysicsProxy& Physics();
    // Whether the ray (a circle cast of `radius` when it is above 0) meets that food's collider
    // within 100 units; the first hit goes to `hit`.
    bool RaycastFood(const engine::Ray& ray, const Food& food, engine::RaycastHit2D* hit, float radius) const;
    // The table food the ray meets first on the table's plane, cast from its origin along its
    // direction (both taken in x and y) over `distance`; none when it meets none, or has no
    // direction in that plane.
    Food* Raycast(const engine::Ray& ray, float distance) const;

    // On low memory: the outline tracer's picture goes (made again by the next trace).
    void ReleaseMemory();
    const ColliderOutlines* outlines() const { return _outlines.get(); }
    const FoodPhysicsConfiguration& physics() const { return _physics; }
    void SetPhysicsConfiguration(const FoodPhysicsConfiguration& configuration);
    // The station's hook, then every table food, the last first, to the tray.
    void MoveFoodToTray();
    // One table food to the tray; false when the tray cannot take it (it stays).
    // `ownPlate` false: onto a temporary plate even when it left another plate not long ago.
    // `plate`: the kind of plate it goes onto (a food a finger puts there, a normal one).
    // `byPlayer`: the player put it in (let go over the tray, tapped, swept), so it is a drop (in
    // trash mode it goes into the can); else the game puts it aside. `held`: the finger goes on
    // holding it on the tray (no plate yet; see TrayManager::AddFood).
    bool MoveSceneFoodToTray(Food& food, bool ownPlate = true, TrayPlateType plate = TrayPlateType::Temporal,
                             bool byPlayer = false, bool held = false);
    void DestroyFoodInstance(const std::shared_ptr<FoodInstance>& instance, bool destroyImmediately);
    Food* GetLastInteractedFood() const;
    // The table food left alone the longest: the smallest of the later of its last touch and its
    // making (the first found on a tie); none without table foods.
    Food* GetOldestInteractedFood() const;
    // A colour for a bit of the food (crumbs, the trash can's puff): one of its blueprint's bit
    // colours at random, else one of defaultFoodBitColors.
    engine::Color GetParticleBitColor(const FoodInstance& instance);
    std::vector<engine::Color> defaultFoodBitColors{{0.96f, 0.87f, 0.7f, 1.0f}, {0.85f, 0.72f, 0.52f, 1.0f}};
    // A table food for a food on the tray, at the tray food mapped onto the current station's
    // plane; none (the food stays on the tray) where it may not be made or too soon after the last.
    // On the plating table a food no finger takes (`wasTapInTray` false) becomes a plating food
    // resting on the plate instead, and none is returned. One a finger takes (`touch`) becomes a
    // plating food in that finger when the station holds it (`holdPlatingFood`; none is returned
    // then either, the instance has its plating food); else it comes as a table food and is put on
    // the plate when the finger lets it go there.
    engine::Ref<Food> PassTrayFoodToScene(TrayFood& trayFood, bool animateTransition, bool forceSpawn,
                                          bool wasTapInTray, bool skipSpawnCheck,
                                          const GamesKit::Zuduze::STTouchRef& touch = nullptr);
    // On the shape machine's table a food wider than high that lands within 0.6 across of where
    // the machine takes foods is given a quarter turn about its own depth, to go in lengthwise.
    void StandWideFoodForShaping(Food& food, engine::Vector3 target);
    void PrepareFoodForStationTransition(Food& food, bool selectedWithFood);
    // Over the station's count: the first table food not touched this frame (else the last) goes
    // to a temporary plate of the tray.
    void ReturnFoodToTrayDueToFoodCountLimitReached();
    // Leaving a station: its table foods untouched for more than half a second before
    // `transitionTime` wait on the tray's temporary plates, remembering the station (a non-zero
    // number) and their pose there; foods touched since travel along.
    void MoveFoodToTrayTemporalPlates(int fromStation, float transitionTime);
    // Back at that station: the foods that wait for it come back, each in its pose, once.
    void RestoreFoodFromTrayTemporalPlates(int station);
    // A transition away from the current station starts: whether its group parks its foods.
    void OnStationTransition(bool moveFoodToTemporalTrayPlates);
    // A station was selected: after a transition the foods are parked (when its group said so) or
    // carried to the new station's spawn point and the waiting ones come back; a direct selection
    // (at most once a frame) parks them where the new station asks it, and brings back its own.
    void OnStationSelect(const FoodStationSelection& selection);
    bool IsTransitioningStations() const { return _isTransitioningStations; }
    // Every table food is told that the view is at another station now.
    void TellTableFoodsOfStationChange();
    // Every table food not held goes to the station's spawn point and falls there.
    void MoveFoodFromToStation();
    // Over the station's share of the screen: the first table food not touched this frame goes to
    // a temporary plate (none when every one was).
    void ReturnFoodToTrayDueToScreenCoverage();
    // The summed area of the table foods.
    float foodAreaCoverage = 0.0f;
    // A table food destroyed from outside: its instance, left with no object, is forgotten (with
    // its attached pieces).
    void RemoveEngineDestroyedSceneFood(const std::shared_ptr<FoodInstance>& instance, const SceneFood* food);
    // The food's bits scattered by the effect's next particle system at the place, drawn with
    // the food's material (its table food's, or the foods' own): false, with nothing done, for a
    // food without bits or a look, an effect not pooled, or a next system still playing.
    bool SpawnFoodParticlesAt(const std::shared_ptr<FoodInstance>& food, engine::Vector3 position,
                              engine::Quaternion rotation, EffectType effectType);
    // The point of the station's food plane under a screen position.
    engine::Vector3 ScreenToFoodPlane(engine::Vector2 screen) const;
    // Where a point of the tray (drawn by the tray camera of `layer`) shows on the current
    // station's physics plane: false when the main view's ray through it misses the plane ahead.
    bool TrayPointOnStationPlane(engine::Vector3 trayPoint, int layer, engine::Vector3& out) const;
    // The current station's physics plane: its point and unit normal (the plane transform's
    // forward), and whether the station is seen from the front (its gravity pulls down in y).
    bool StationPlane(engine::Vector3& point, engine::Vector3& normal, bool& verticalView) const;
    // A table food's shadow leaves with it for the tray: it flies to where the tray food's plate
    // shows on the station's plane (no lower than the plane and 1 deeper on a front-seen
    // station), shrinking, faster when a finger takes the food, and the tray food keeps steering
    // it while it flies.
    void AnimateShadowToTray(ShadowOfFood& shadow, const FoodInstance& instance);

    // Where a food asked at `pos` (turned by `rot`) appears on the current station: not dragged,
    // at the height of the spawn transform (`spawnOnFoodTrans`, else the station's), and with
    // `clampPosition` at its x too; dragged on the shape machine's table, not right of its spawn
    // point. Under gravity it rests on the first food or floor below (looked for from 10 above),
    // raised by half its height in that turn; without, on the roll mat at the plane's point and at
    // the hot plate against the pan's rim along the way from the spawn point (else pushed clear of
    // what lies there). Its x stays within the view's width at the plane; its z is the plane's.
    engine::Vector3 GetSpawnPosition(SceneFood& food, engine::Vector3 pos, engine::Quaternion rot, bool clampPosition,
                                     engine::Transform* spawnOnFoodTrans, bool isFoodDragged);

    // [SECTION] the plate
    // A plating food for the instance, under the foods' parent; the instance's transform is its.
    // An instance that has one already loses that one first (a fault of the caller, logged).
    // `wasTapInTray`: thrown onto the plate by a tap on the tray.
    engine::Ref<PlatingFood> CreatePlatingFood(const std::shared_ptr<FoodInstance>& instance, bool wasTapInTray);
    // The plating food goes (nothing for none); its instance lives on.
    void DestroyPlatingFood(PlatingFood* platingFood);
    // The table food goes (let go by its finger first; nothing for none); its instance lives on.
    void DestroyFood(Food* food);
    // The table food becomes a plating food in its place (position, rotation and scale kept).
    engine::Ref<PlatingFood> PassFoodToPlating(Food& food);
    // The plating food becomes a table food in its place (position, rotation and scale kept).
    engine::Ref<Food> PassPlatingFoodToScene(PlatingFood& platingFood);
    // A table food let go over the plating table comes to rest on the plate as a plating food,
    // on what lies below it; false (nothing done) elsewhere or off that table.
    bool PlaceOnPlate(Food& food);
    // A food was put on the plate or lifted off it: the next food from the tray comes onto the
    // plate no sooner than kPlatingSpawnInterval from now.
    void SetLastPlateSpawnTimeToNow();
    // The plating food nearest the view under the touch, on the plating table only.
    PlatingFood* TouchToPlatingFood(const GamesKit::Zuduze::STTouch& touch) const;

    // [SECTION] removing food
    // The tray holds more than it may: one tray food shrinks away on its plate, the first of the
    // fullest temporary plate, else of the fullest normal plate, else the first tray food; never
    // `newcomer` (the food that just came in), which stays.
    void DestroyLatestTrayFood(const FoodInstance* newcomer = nullptr);
    // The tray food shrinks away where it lies (its tray food goes now, its instance when the
    // shrink has ended); at once, the instance destroyed, without `animate` or with its picture
    // hidden.
    void ScaleDownTrayFood(TrayFood& trayFood, bool animate);
    // Throws a table piece off (it flies along `direction`, its move over the last frame; straight
    // up for none) with every piece attached to it, each flying the same way; all are destroyed.
    // Without `animate` the piece itself vanishes at once (its attached pieces still fly). A piece
    // lying only on the tray shrinks away there instead.
    void ThrowAwayFood(const std::shared_ptr<FoodInstance>& instance, engine::Vector3 direction, bool animate);
    // A cut group over `maxCutsPerFood` root pieces loses one: the first of them lying on the tray
    // (shrunk away with the tray open, destroyed at once with it shut), else the smallest table
    // piece not touched in this frame, thrown upward and a little to a random side.
    void LimitFoodCuts(int cutGroup);
    // Joins the piece to the root's tree where it is, moved by `offset` (in the root's own space).
    void CombineFoodInstances(FoodInstance& root, FoodInstance& instance, engine::Vector3 offset);
    // Takes the piece off its root's tree (and its root's collider): it is its own root again.
    // The two joined points stay until RemoveAttachment lets them go.
    void SeparateFoodInstances(FoodInstance& instance);
    // Lets go of the instance's attachment point at `index` and of the point it is joined to on
    // the other piece (nothing for an index out of range).
    void RemoveAttachment(FoodInstance& instance, int index);
    const ThrownFoodPool& thrownFoods() const { return _thrownFoods; }
    int ShrinkingTrayFoodCount() const { return static_cast<int>(_activeScaleDownFoods.size()); }
    std::shared_ptr<FoodInstance> FindInstance(const FoodInstance* instance) const;

    void Init() override;
    void Tick() override;
    void Unsetup() override;

private:
    // A tray food shrinking away where it lay, drawn straight each frame (its tray food is gone)
    // through the manager's spare transform; its instance goes when the shrink is over.
    struct ShrinkingTrayFood {
        std::shared_ptr<FoodInstance> instance;
        engine::Ref<engine::Mesh> mesh;
        engine::Ref<engine::Material> material;
        engine::Ref<engine::Transform> parent;
        engine::Vector3 position{0.0f};
        engine::Quaternion rotation{1.0f, 0.0f, 0.0f, 0.0f};
        engine::Vector3 scale{1.0f};
        int layer = 0;
        float time = 0.0f;
        float duration = 0.0f;
    };
    // Advances and draws one shrink; true when it is over.
    bool UpdateShrink(ShrinkingTrayFood& shrink, float dt);
    // Starts a throw of the piece's picture (the root's as its table food shows it).
    void ThrowPicture(FoodInstance& piece, engine::Vector3 direction);
    void Forget(const Food* food);
    // The collider of a new table food: its outlines (traced from its look when it has none),
    // else a circle.
    void AddTableFoodCollider(Food& food);
    std::vector<std::shared_ptr<FoodInstance>> _instances;
    std::unique_ptr<PhysicsProxy> _physicsProxy;
    std::unique_ptr<ColliderOutlines> _outlines;
    FoodPhysicsConfiguration _physics;
    float _lastSpawnTime = -1.0f;
    // Station moves: a transition runs (since when, and whether its group parks the foods), and
    // the frame of the last direct selection.
    bool _isTransitioningStations = false;
    bool _moveFoodToTray = false;
    float _transitionTime = 0.0f;
    int _lastChangeFrame = -1;
    // Where the last tray food came out on the table: kept when a tray point's ray misses.
    bool _hasLastTrayScenePos = false;
    engine::Vector3 _lastTrayScenePos{0.0f};
    // Foods passed in from the tray whose arrival the station has still to be told of.
    std::vector<engine::WeakRef<Food>> _arriving;
    int _nextGroup = 1;
    ThrownFoodPool _thrownFoods;
    std::mt19937 _random{20270104u};
    std::vector<ShrinkingTrayFood> _activeScaleDownFoods, _freeScaleDownFoods;
    engine::Ref<engine::GameObject> _fakeTransform;
    NormalizedVector2AnimationCurve _shrinkCurve;
    static inline FoodManager* s_instance = nullptr;
};

// A dragger: binds one table food to the finger that holds it, through a target joint on the
// food's body, so the food keeps colliding as it follows. Pooled by the controller: a released
// one waits, available, for the next drag. The stations name the template theirs are made from.
//
// A station's own dragger derives from it and adds to the plain joint drag through the hooks below;
// the controller makes the pool's draggers of a station's template with MakeLike.
class GAMES_SUSHI_API SceneFoodDragger {
public:
    SceneFoodDragger() = default;
    SceneFoodDragger(const SceneFoodDragger&) = default;
    SceneFoodDragger& operator=(const SceneFoodDragger&) = default;
    virtual ~SceneFoodDragger() = default;

    // A fresh dragger of this one's kind and settings, holding nothing.
    virtual std::shared_ptr<SceneFoodDragger> MakeLike() const { return std::make_shared<SceneFoodDragger>(); }
    // After the controller took the food on its joint; `finger` is the finger's point on the
    // station's food plane (also when a food carried up from the tray is held by its joint again).
    virtual void GrabFood(Food&, engine::Vector3 /*finger*/) {}
    // Each fixed step: where the joint pulls the food, given the finger's point.
    virtual engine::Vector3 OnTouchFixedUpdate(Food&, engine::Vector3 finger) { return finger; }
    // Each frame while it holds the food, after the controller's own step.
    virtual void Update(Food&, float /*deltaTime*/) {}
    // As the food is let go (by the finger that held it, or by the game).
    virtual void ReleaseFood(Food&, bool /*isIntentionalReleaseByPlayer*/) {}

    engine::WeakRef<Food> food;
    std::shared_ptr<FoodInstance> draggedFoodInstance;
    GamesKit::Zuduze::STTouchRef touch;
    // The finger's point on the food, in the food's own frame (where the joint holds it).
    engine::Vector3 grabOffset{0.0f};
    // Where the food lay as the finger took it (a quick drag handed to a tool is undone to there).
    engine::Vector3 grabPosition{0.0f};
    engine::Quaternion grabRotation{1.0f, 0.0f, 0.0f, 0.0f};
    float grabAngle = 0.0f; // its body's turn then, in degrees
    float lastInteractionTime = 0.0f;
    // It took its food off the tray (the tray's dragger, as against a table food's).
    bool fromTray = false;
    // The template it was made from (none: the default one).
    const SceneFoodDragger* madeFrom = nullptr;
    engine::Ref<engine::TargetJoint2D> targetJoint;
    // The joint's hold on the food eases to its centre (a drag handed over).
    bool isLerping = false;
    bool isAvailable = true;
    // Seconds the finger hovered over the tray in this drag, and at the screen's border (below 0:
    // the cool-down after the view was carried on).
    float overTrayTime = 0.0f;
    float overBorderTime = 0.0f;
    // A food taken off the tray is only passed back once the finger has left the tray.
    bool leftTray = false;
    // A food taken off the tray comes up through the table's front: carried straight to the
    // finger, passing through the tables, until it is clear of them; then the joint holds it.
    bool passingThrough = false;
    GamesKit::Zuduze::STTouchRef GetTouch() const { return touch; }
    bool IsAvailable() const { return isAvailable; }
};
using FoodDragger = SceneFoodDragger;

// A dragger of a food on the open tray: the food stays a tray food and follows the finger within
// the tray by itself (no physics), lifted a little above the finger, eased at first and then on a
// damped spring, tipping with its speed. Let go over the tray it lands on the plate nearest the
// finger (a tap sends it out onto the table instead; a cancelled drag puts it back on its last
// plate); taken off the tray where the station takes foods, it becomes a table food in the same
// finger.
class GAMES_SUSHI_API TrayFoodDragger {
public:
    engine::WeakRef<TrayFood> trayFood;
    std::shared_ptr<FoodInstance> draggedFoodInstance;
    GamesKit::Zuduze::STTouchRef touch;
    // The drag came from another dragger (not a press of its own).
    bool isPassedTouched = false;
    // A table food brought down onto the open tray in this drag: the tray lies in front of the
    // bench's buttons for the rest of it, so none takes the food out again.
    bool broughtDown = false;
    float grabFoodAnimationTime = 0.0f;
    // In the plates' space: the food's speed, where it heads, where it is and its turn.
    engine::Vector3 velocity{0.0f}, target{0.0f}, position{0.0f};
    engine::Quaternion rotation{1.0f, 0.0f, 0.0f, 0.0f};
    // The food's place less the finger's at the grab.
    engine::Vector3 touchOffset{0.0f};
    // The depth the held food is drawn at, in front of the plates' foods.
    float zTargetDepth = -0.45f;
    bool isAvailable = true;
    GamesKit::Zuduze::STTouchRef GetTouch() const { return touch; }
    bool IsAvailable() const { return isAvailable; }
};

class GAMES_SUSHI_API FoodDraggerController : public MasterBehaviour {
public:
    FoodDraggerController() = default;
    FoodDraggerController(const FoodDraggerController& o) : MasterBehaviour(o) {}

    // The joint a dragged food hangs on: its strongest pull, its spring's frequency (Hz) and
    // damping ratio: stiff enough that a food brought up from the tray is over the table by the
    // time a quick finger lets it go.
    float jointMaxForce = 500.0f;
    float jointFrequency = 6.0f;
    float jointDampingRatio = 1.0f;
    // While a food comes up from the tray: how fast it closes the gap to the finger (per second),
    // and its top speed.
    float followRate = 18.0f;
    float maxSpeed = 25.0f;
    // A food let go keeps the finger's speed up to this, so a fling stays in view.
    float maxThrowSpeed = 8.0f;
    // Held at the screen's border this long, the view carries on to the next station; then the
    // border rests this long.
    static constexpr float kBorderHoverTime = 0.3f;
    static constexpr float kBorderCoolDown = 0.5f;
    // Hovered over the tray this long (moving down or slowly), the food goes onto the tray.
    static constexpr float kTrayHoverTime = 0.1f;
    // Whether a press may take food now (the station's view is at rest, say).
    std::function<bool()> canGrab;
    // A press the current station keeps for its own controls grabs no food.
    std::function<bool(const GamesKit::Zuduze::STTouch&)> touchIntercepted;
    // Asked first when a dragged food is let go; true when it took the food.
    std::function<bool(Food&, const GamesKit::Zuduze::STTouch&)> releasedFood;
    // The current station's dragger template (none: the default), whether its foods may carry
    // the view on at the border, and the carrying on itself (the station beside, by the finger).
    std::function<const SceneFoodDragger*()> stationDraggerTemplate;
    std::function<bool()> foodCanChangeStation;
    std::function<void(const GamesKit::Zuduze::STTouch&)> carryViewOn;
    // The finger is over a place above this floor that takes a food let go there (a bench
    // button): the tray under it does not take the food meanwhile.
    std::function<bool(const GamesKit::Zuduze::STTouch&)> overFoodTarget;
    // A quick drag let go away from the tray (shorter than kQuickDragTime, longer than
    // kQuickDragMinDistance): the station's tool may take the finger instead (the knife cuts along
    // the swipe). The drag is undone first (the food back where the finger took it, at rest), so
    // the swipe is read over the food as it lay; when the tool takes the finger, the food's taps and
    // the plate's rules are skipped, else the food is where the drag left it.
    std::function<bool(const GamesKit::Zuduze::STTouchRef&)> passQuickDragToTool;
    static constexpr float kQuickDragTime = 0.5f;
    static constexpr float kQuickDragMinDistance = 5.0f;
    // A table food pressed that may not be dragged: the station may name another food to drag
    // instead (the shape machine lets go of the piece it holds); none for none.
    std::function<std::shared_ptr<FoodInstance>(const std::shared_ptr<FoodInstance>&)> draggedFoodInstead;

    // A held tray food: its lift above the finger and the time it takes to get there, the easing
    // time before the spring takes over, the spring's stiffness and damping, and its tilts.
    static constexpr float kTrayLift = 0.3f;
    static constexpr float kTrayLiftTime = 0.2f;
    static constexpr float kTrayEaseTime = 0.5f;
    static constexpr float kTraySpring = 150.0f;
    static constexpr float kTrayDamping = 15.0f;
    // The tray draggers holding a food now, and every one made.
    const std::vector<std::shared_ptr<TrayFoodDragger>>& trayDraggers() const { return _trayDraggers; }
    const std::vector<std::shared_ptr<TrayFoodDragger>>& trayPool() const { return _trayPool; }
    // Starts dragging the tray food within the tray with the touch (it leaves its plate).
    TrayFoodDragger* GrabTrayFood(TrayFood& trayFood, const GamesKit::Zuduze::STTouchRef& touch, bool passed = false);
    // The tray drag ends as its finger leaves (cancelled: back onto its last plate).
    void CancelTrayDrag(TrayFoodDragger& dragger);

    // The draggers holding a food now, in the order they took it.
    const std::vector<std::shared_ptr<SceneFoodDragger>>& draggers() const { return _draggers; }
    // Every dragger made, busy or not.
    const std::vector<std::shared_ptr<SceneFoodDragger>>& pool() const { return _pool; }
    SceneFoodDragger* GetLastInteractedFoodDragger() const;
    bool IsDragging() const { return !_draggers.empty() || !_trayDraggers.empty(); }
    bool TouchHasFoodDragger(const GamesKit::Zuduze::STTouch& touch) const;
    // Starts dragging the food with the touch (a dragger of the station's template); a drag handed
    // on from another dragger makes no pick-up sound.
    SceneFoodDragger* Grab(Food& food, const GamesKit::Zuduze::STTouchRef& touch, bool startSound = true);
    // Lets every held food go where it is.
    void ReleaseAll();
    // Lets that food go where it is (nothing when no dragger holds it).
    void ReleaseFood(const Food& food);
    // Where the finger holds a food: on the station's food plane under it.
    engine::Vector3 TouchToPos(const GamesKit::Zuduze::STTouch& touch) const;
    // Whether the screen point lies over the tray (its row of spots, from the bottom of the view).
    bool IsScreenPositionOverTray(engine::Vector2 screen) const;
    // Whether a finger let go now made a quick drag (see passQuickDragToTool).
    bool IsQuickDrag(const GamesKit::Zuduze::STTouch& touch) const;

    void OnTouch(const GamesKit::Zuduze::STTouchList& touches);
    void Setup() override;
    void FixedTick() override;
    void Tick() override;
    void Unsetup() override;

private:
    void Release(const std::shared_ptr<SceneFoodDragger>& dragger, bool byFinger);
    // The end of a finger's drag: a tap counts toward a double tap; with the tray open a tap
    // throws the food onto it.
    bool OnTouchEnd(SceneFoodDragger& dragger, Food& food, const GamesKit::Zuduze::STTouch& touch);
    // The border and tray rules of one held food for this frame; true when it left the table.
    bool HoverRules(SceneFoodDragger& dragger, Food& food, const GamesKit::Zuduze::STTouch& touch);
    std::shared_ptr<SceneFoodDragger> GetDragger(const SceneFoodDragger* madeFrom);
    // The held food passes through the scene's other bodies (or no longer does).
    void PassThroughScene(SceneFoodDragger& dragger, Food& food);
    void StopPassingThrough(SceneFoodDragger& dragger, Food* food);
    // The joint that holds the food at the finger's point on it (`local`, in the food's frame).
    engine::Ref<engine::TargetJoint2D> HoldByJoint(Food& food, engine::Vector2 local, engine::Vector3 finger);
    // The tray drags' steps, the end of one by its finger, and its release.
    void TickTrayDrag(TrayFoodDragger& dragger, float dt);
    void EndTrayDrag(const std::shared_ptr<TrayFoodDragger>& dragger, bool canceled);
    void ReleaseTray(const std::shared_ptr<TrayFoodDragger>& dragger);
    // The held tray food becomes a table food in its finger; false where the station takes none.
    bool PassTrayDragToScene(const std::shared_ptr<TrayFoodDragger>& dragger);
    std::vector<std::shared_ptr<SceneFoodDragger>> _draggers;
    std::vector<std::shared_ptr<SceneFoodDragger>> _pool;
    std::vector<std::shared_ptr<TrayFoodDragger>> _trayDraggers;
    std::vector<std::shared_ptr<TrayFoodDragger>> _trayPool;
    bool _subscribed = false;
};

} // namespace Maroki

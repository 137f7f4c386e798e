// FoodController: the one manager of every food piece in the kitchen. It lives in the kitchen scene
// and outlasts tool swaps. It makes food (a piece and, for it, a scene object from one template),
// gives every new origin food its identifier, keeps six lists (on screen, the character view's
// table, the current tool's, blended, the tray's, the selection for the next tool) and moves food
// between them when tools change, keeps to the device's food limits, hands a new finger to the
// top-most food under it, is the contact filter for food pairs and the listener for food hitting
// anything else, and draws all food after every frame in list order with rising render queues.
//
// Limits: food on screen counts ceil(n/2) per tree of n pieces; above the amount the oldest food
// goes to the tray when the tool absorbs extra pieces and there is a tray, else it falls off the
// table (which takes it off the screen list at once, so the check always ends).
#pragma once

#include "games/cooking/Export.h"

#include "games/cooking/food/FoodGameObject.h"
#include "games/cooking/food/FoodInstance.h"
#include "games/cooking/food/LiquidState.h"
#include "games/cooking/physics/Physics.h"

#include "games/kit/behaviour/SingleBehaviour.h"
#include "games/kit/screen/DeviceLockFilter.h"

#include "engine/core/AnimationCurve.h"
#include "engine/core/Math.h"

#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

namespace engine {
class GameObject;
class Material;
class Mesh;
} // namespace engine

namespace Brasko {

using FoodList = std::vector<std::shared_ptr<FoodInstance>>;

class GAMES_COOKING_API FoodController : public GamesKit::Zuduze::SingleBehaviour<FoodController>,
                                         public B2DCollisionListener {
public:
    static constexpr int RenderBase = 2010;
    static constexpr int MaxRenderQueue = 2090;
    static constexpr int kSoundKinds = 7;

    // Scene settings.
    engine::Ref<engine::GameObject> FoodPrefab;
    engine::Ref<engine::Material> FoodNoZMaterial, FoodFrontMaterial, FoodFrontTex2Material, FoodBackMaterial;
    int MaxTableFood = 10;
    int MaxPiecesPerCombination = 10;
    int MaxSlicesPerFood = 20;
    int SnapingDelayFrames = 15;
    float LiftingDelayCuttingBoard = 0.1f;
    float LiftingDelay = 0.0f;
    float MinimumValidBoxArea = 1.0f;
    float MinDistanceToSeparate = 1.0f;
    engine::AnimationCurve FoodEatCurve, FoodEatScaleCurve, FoodSelectPopScaleCurve;
    float FoodEatTime = 1.0f;
    int FoodLayer = 8;
    // The device filter that, passed, makes the finger and the lift 1.5 times larger (none: not).
    engine::Ref<GamesKit::Zuduze::DeviceLockFilter> SmallScreenFilter;
    float BaseFingerSize = 1.0f;
    float BaseLiftOffset = 1.0f;
    engine::Ref<engine::Mesh> ShadowMesh;
    engine::Ref<engine::Material> ShadowMaterial;
    FoodCookingThresholds Thresholds;
    // The lasting copy of the drink, handed over by the glasses and read by the eater.
    Brasko::LiquidState LiquidState;

    // State.
    FoodList activeFood, tableFood, toolFood, liquidFood, cachedFood;
    std::unique_ptr<FoodList> selectedFood;
    int nextInstanceID = 0;
    FoodInstance* LastInteractedFoodInstance = nullptr;
    float lastSound = 0.0f;
    float fingerSize = 1.0f, liftOffset = 1.0f;
    int maxTypeSounds = 3;
    int indexSoundTypes[kSoundKinds] = {};
    float playSoundsTime = 0.0f;
    int TopRenderQueue = MaxRenderQueue;

    // Events; for the two that answer, the last handler added counts.
    std::vector<std::function<float(FoodInstance&)>> OnComputeFoodSpawnScale;
    std::vector<std::function<engine::Vector3(FoodGameObject&)>> OnComputeFoodSpawnPosition;
    std::vector<std::function<void(FoodGameObject&)>> OnFoodGameObjectSpawned;
    std::vector<std::function<void(FoodInstance&)>> OnFoodGameObjectDestroyed;
    std::vector<std::function<void(FoodGameObject&, Box2DCollisionLayers)>> OnFoodCollision;

    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

    // --- Making food ---
    std::shared_ptr<FoodInstance> CreateFoodInstance(const engine::Ref<FoodBlueprint>& blueprint);
    FoodGameObject* CreateTableFood(const std::shared_ptr<FoodInstance>& instance,
                                    const GamesKit::Zuduze::STTouchRef& touch, const engine::Vector3& position,
                                    float rot, int layer);
    FoodGameObject* CreateFood(const std::shared_ptr<FoodInstance>& instance, const GamesKit::Zuduze::STTouchRef& touch,
                               const engine::Vector3& position, const engine::Quaternion& rotation, bool quickInit,
                               bool fromKnownPosition, int layer);
    FoodGameObject* InstanceFoodObject(const std::shared_ptr<FoodInstance>& instance, const engine::Vector3& position,
                                       const engine::Quaternion& rotation, bool quickInit, bool fromKnownPosition,
                                       int layer);
    FoodGameObject* CreateFoodFromBody(const std::shared_ptr<FoodInstance>& instance, const engine::Vector3& position,
                                       const engine::Quaternion& rotation, const engine::Vector3& scale,
                                       bool fromKnownPosition, int layer, B2Handle newBody = nullptr);
    FoodGameObject* InstanceFoodObjectWithBody(const std::shared_ptr<FoodInstance>& instance,
                                               const engine::Vector3& position, const engine::Quaternion& rotation,
                                               const engine::Vector3& scale, bool fromKnownPosition, int layer,
                                               bool quickInit, B2Handle newBody = nullptr);
    engine::Vector2 SolveSpawnPoint(FoodGameObject& fgo, bool fromKnownPosition, bool checkSafeSpot) const;

    // --- Selection and lists ---
    void SelectFood(FoodInstance* foodInstance);
    void AddSelectFood(FoodInstance* foodInstance);
    void AddSelectAllTouchedFood();
    void ForceSelectFood();
    void RemoveSelectedFoodFromTable();
    void RestoreSelectedFoodToToolCircular(const engine::Vector3& position, float radius, bool randomPush,
                                           bool tightPack);
    void RestoreSelectedFoodToToolLinear(const engine::Vector3& position, const engine::Vector3& line, bool randomPush);
    void RestoreToolFoodToTable(const engine::Vector3& position, const engine::Vector3& line);
    void SpawnFoodAtTop(const std::shared_ptr<FoodInstance>& food, engine::Vector3& at, const engine::Vector3& step);
    void AttachFoodToFood(FoodInstance* receiverFood, FoodInstance* attachedFood, const engine::Vector2& position,
                          float angle);
    // The food's object goes; the food itself goes for good too (its tree's links are let go,
    // since linked pieces keep each other alive) unless `keepTree`: a tree joined into another
    // food, or one the tray keeps for the next tool, lives on.
    void DestroyFoodGameObject(FoodGameObject* foodGameObject, bool keepTree = false);
    void ClearFoodInstance(FoodInstance* food);
    void MakeFoodFallDown(FoodGameObject* foodGameObject);
    void CheckMaxFood();
    int ComputeTotalFood() const;
    void CheckMaxSlices(FoodInstance* instance);
    void SendAllFoodToTray(FoodInstance* ignoreInstance);
    void ReleaseAllActiveFood(bool forget);
    void MoveToLiquidFood(const std::shared_ptr<FoodInstance>& foodInstance);
    void ClearLiquidFood() { liquidFood.clear(); }
    void AddCachedFoodInstance(const std::shared_ptr<FoodInstance>& f) { cachedFood.push_back(f); }
    void UnCacheFoodInstance(FoodInstance* f);
    void RemoveFromTableFood(FoodInstance* f);
    FoodList& GetActiveFood() { return activeFood; }
    FoodList& GetTableFood() { return tableFood; }
    FoodList& GetToolFood() { return toolFood; }
    FoodGameObject* GetRandomActiveFood() const;
    void MoveToFront(FoodGameObject* fgo);

    // --- Tool swaps (the tool loader calls these) ---
    void OnToolLoaded();
    void OnToolWillBeDestroyed();
    void OnToolDestroyed();

    // --- Touch, hit tests and lookups ---
    // The handler on the kitchen's touch manager (priority FOOD): PickUp for every pressed, unused
    // touch along the manager's camera ray.
    void OnTouch(const GamesKit::Zuduze::STTouchList& touches);
    // A pressed, unused touch along a camera ray: the top-most qualifying food's drag takes it.
    FoodGameObject* PickUp(const GamesKit::Zuduze::STTouchRef& touch, const engine::Ray& ray);
    FoodGameObject* HitTestLine(const engine::Vector3& lastTouchP, const engine::Vector3& p) const;
    FoodGameObject* HitTestRay(const engine::Ray& ray, const FoodGameObject* ignore) const;
    FoodGameObject* HitTestPointFoodGo(const engine::Vector3& pos, const FoodGameObject* ignore) const;
    FoodInstance* HitTestPointInstance(const engine::Vector3& pos, const FoodGameObject* onObject) const;
    std::vector<FoodGameObject*> SphereCastAll(const engine::Ray& r, float radius, const FoodGameObject* ignored,
                                               bool oneResult) const;
    FoodGameObject* SphereCast(const engine::Ray& r, float radius, const FoodGameObject* ignored) const;
    FoodGameObject* GetFoodGoByFixture(B2Handle fixture) const;
    FoodGameObject* GetFoodGoWithFixture(B2Handle fixture) const;
    FoodGameObject* HitTestObject(FoodGameObject* foodGo, engine::Vector2& pointA, engine::Vector2& pointB) const;
    bool CheckFoodOverlap(FoodGameObject* a, FoodGameObject* b) const;

    // --- Physics callbacks ---
    bool OnContactFilter(B2Handle fixtureA, B2Handle fixtureB);
    void OnCollisionBegin(int32_t thisIndex, int32_t otherIndex, B2DCollisionData& data) override;

    // Draws every food on screen in list order (after each frame) and closes the sound window when
    // it is over.
    void DrawAll();

    // The template the food objects are made from (one is made in code when none is set).
    engine::Ref<engine::GameObject> Template();

private:
    bool InActive(const FoodInstance* f) const;
    void RegisterTouches();
    bool touchesRegistered_ = false;
    void Restore(const std::vector<engine::Vector3>& positions, const std::vector<float>& angles, bool randomPush);
    std::unordered_map<B2Handle, std::vector<int>> playedSounds_;
    bool listening_ = false;
    bool filterAdded_ = false;
    bool startedController_ = false;
    // The template made in code when the scene set none; it goes with the controller.
    engine::Ref<engine::GameObject> ownTemplate_;
};

} // namespace Brasko

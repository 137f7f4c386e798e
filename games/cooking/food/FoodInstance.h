// FoodInstance: one piece of food (a whole carrot, half a carrot after a cut, the stalk of a
// tomato), a plain object held by shared ownership. Pieces form trees through pairs of attachment
// points; every operation on a whole food is a Root... entry callable on any piece plus a per-piece
// step that does its work and passes the request on through every point but the one it arrived by.
//
// This file holds the piece's model: construction with its trash parts, its collision hull, links,
// reachability and counting, bounds, cooking, cooling, spicing, taste scoring, the over-spice check,
// and the colours of its cut face and its juice. Scores and juice colours of a tree with nothing
// but trash in it are "none", never a number that is not one.
//
// Linked pieces keep each other alive; ReleaseTree unlinks a tree when the food is dropped for good.
#pragma once

#include "games/cooking/Export.h"

#include "games/cooking/food/FoodAttachmentPoint.h"
#include "games/cooking/food/FoodBlueprint.h"
#include "games/cooking/food/FoodEnums.h"

#include "games/kit/touch/STTouch.h"

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class BoxCollider;
class Collider;
class Material;
class Mesh;
} // namespace engine

namespace Brasko {

class CharacterFoodEvaluation;
class FoodGameObject;
class FoodShape;
struct FoodSlicerOutput;

// The levels from which a piece counts as fried, boiled, baked and deep-fried (the food
// controller's settings).
struct FoodCookingThresholds {
    float Fryed = 0.5f;
    float Boiled = 0.5f;
    float Baked = 0.5f;
    float DeepFryed = 0.5f;
};

class GAMES_COOKING_API FoodInstance : public std::enable_shared_from_this<FoodInstance> {
    struct Private {};

public:
    // The vertex colour of an unspiced vertex.
    static constexpr engine::Color32 OrgColor{127, 127, 127, 0};
    // A spice level this close below 1 counts as full (float steps of 0.01 add up to just under 1).
    static constexpr float kFullLevelSlack = kFullSpiceLevelSlack;

    // A new piece. With constructFromBlueprint it copies the blueprint's display mesh, builds its
    // hull and its trash parts (nested at most FoodBlueprint::kMaxTrashDepth deep); without, the
    // slicer gives it mesh and hull. A null blueprint makes a piece of no kind (scored as trash).
    static std::shared_ptr<FoodInstance> Create(engine::Ref<FoodBlueprint> blueprint, int originInstanceID,
                                                bool constructFromBlueprint);
    FoodInstance(Private, engine::Ref<FoodBlueprint> blueprint, int originInstanceID);
    FoodInstance(const FoodInstance&) = delete;
    FoodInstance& operator=(const FoodInstance&) = delete;
    ~FoodInstance();

    const engine::Ref<FoodBlueprint> OriginBlueprint;
    engine::Ref<engine::Mesh> DisplayMesh;
    std::vector<engine::Vector2> HullTriangles;
    float HullArea = 0.0f;
    uintptr_t FixtureList = 0;
    int FixtureCount = 0;
    FoodGameObject* Object = nullptr;
    engine::Vector3 ObjectPositions{0.0f};
    engine::Quaternion ObjectRotation{0.0f, 0.0f, 0.0f, 0.0f};
    const int OriginInstanceID;
    FoodAttachments AttachmentPoints;
    engine::Matrix4x4 localTransform{1.0f};
    engine::Matrix4x4 objectTransform{1.0f};
    engine::Matrix4x4 worldTransform{0.0f};
    FoodInstance* rootFoodInstance = this;
    engine::Bounds rootAABB;
    engine::Vector3 rootAABBCenter{0.0f};
    engine::Vector3 rootAABBSize{0.0f};
    float Salty = 0.0f, Peppery = 0.0f, Hot = 0.0f, Sour = 0.0f, Soy = 0.0f, Ketchup = 0.0f, Dressing = 0.0f;
    float Fryed = 0.0f, Baked = 0.0f, Boiled = 0.0f;
    bool Sliced = false;
    float DeepFryed = 0.0f;
    ToolEffect PrimaryEffect = ToolEffect::FRYING;
    float Heat = 0.0f;
    engine::Vector2 splatOffset{0.0f};
    bool mixed = false;
    // This piece's box collider on its root's scene object (pieces other than the root).
    engine::Ref<engine::BoxCollider> attachmentCollider;
    // This piece's own drawing materials (copies of the food controller's three).
    engine::Ref<engine::Material> backMaterial, frontMaterial, frontTex2Material;

    // The blueprint's kind; TRASH without a blueprint.
    FoodType Kind() const;
    // The level of a spice; null for a value outside the seven.
    float* SpiceLevel(SpiceTaste spice);
    float SpiceLevelOf(SpiceTaste spice) const;

    // --- The tree ---
    // Links a trash part under this piece at its blueprint's offset (construction only).
    void AttachTrash(const std::shared_ptr<FoodInstance>& trash);
    bool GotAttachments() const;
    bool CanReachFoodInstance(const FoodInstance* target, const FoodAttachmentPoint* comingFrom) const;
    // 1 for this piece plus 1 for every other piece whose blueprint is not trash.
    int RootCountInstances() const;
    void CountInstances(int& count, const FoodAttachmentPoint* comingFrom) const;
    // Unlinks every link of the tree (the pieces stay whole).
    void ReleaseTree();

    // --- Bounds ---
    engine::Bounds GetBounds() const;
    void RootComputeAABB();
    void ComputeAABB(engine::Bounds& aabb, const FoodAttachmentPoint* comingFrom) const;

    // --- Cooking, heat and spice ---
    void RootApplyToolEffect(float amount, ToolEffect effect, float frameTime);
    void ApplyToolEffect(float amount, ToolEffect effect, float frameTime, const FoodAttachmentPoint* comingFrom);
    void RootCoolDown(float rate, float frameTime) { CoolDown(nullptr, rate, frameTime); }
    void CoolDown(const FoodAttachmentPoint* comingFrom, float rate, float frameTime);
    void RootAddSpiceTaste(SpiceTaste spice, float multiplier);
    void AddSpiceTaste(SpiceTaste spice, float multiplier, const FoodAttachmentPoint* comingFrom);
    void MakeLiquid();
    void CopyCookingState(const FoodInstance& other);

    // --- Taste ---
    // The mean taste of the tree's pieces that are not of kind TRASH; none when there is no such piece.
    std::optional<float> RootEvaluateFood(const CharacterFoodEvaluation& table, bool useRawValues,
                                          const FoodCookingThresholds& thresholds = {}) const;
    void EvaluateFood(const CharacterFoodEvaluation& table, float& sum, int& count, bool useRawValues,
                      const FoodCookingThresholds& thresholds, const FoodAttachmentPoint* comingFrom) const;
    float EvaluateInstanceTaste(const CharacterFoodEvaluation& table, bool useRawValues,
                                const FoodCookingThresholds& thresholds = {}) const;
    // The raw value instead of the base when it is not the "no raw taste" mark and raw is asked for.
    static float GetScore(float baseValue, float rawValue, bool useRaw);
    int GetSpicesPassedCount(const CharacterFoodEvaluation& table) const;
    bool GetNewSpiceOveride() const;
    FoodValue RootEvaluateOverSpice() const { return EvaluateOverSpice(nullptr); }
    FoodValue EvaluateOverSpice(const FoodAttachmentPoint* comingFrom) const;

    // --- Colours ---
    engine::Color GetSliceColor() const;
    // The mean juice colour of the tree's pieces that are not of kind TRASH, alpha kept in 0..1;
    // none when there is no such piece.
    std::optional<engine::Color> RootGetLiquidColor() const;
    void GetLiquidColor(engine::Color& sum, int& count, const FoodAttachmentPoint* comingFrom) const;

    // --- Placement ---
    // Shifts this piece inside its tree; the pieces beyond get one cool-down step at rate 0.2.
    void Move(float dx, float dy, const FoodAttachmentPoint* comingFrom, float frameTime);
    // The fitting scale for a spawn area. A piece taller than the area and than it is wide is turned
    // when `turnAllowed` (early enough after the spawn): `turned` is set and h and w swap.
    static float FitSquareArea(float& refHeight, float& refWidth, float maxHeight, float maxWidth, bool turnAllowed,
                               bool& turned);

    // --- Joining, re-rooting and breaking links (FoodInstanceTree.cpp) ---
    // A new free point at a world position and normal, kept in this piece's object space.
    FoodAttachmentPoint* AddAttachmentPoint(const engine::Vector3& worldPosition, const engine::Vector3& worldNormal);
    // Joins the other piece's tree onto this piece's tree at a world position, normal angle in
    // radians. Joining a piece to itself or to its own tree does nothing.
    void AttachFood(FoodInstance* other, const engine::Vector3& worldPosition, float angle);
    // Links this piece's point s to the other piece's point x and merges x's tree into this one.
    void AttachFoodToAttachment(FoodAttachmentPoint* s, FoodAttachmentPoint* x);
    // Re-roots the transforms of this piece's tree at this piece (see AttachFoodToAttachment).
    void RootSwitchLocalTransform(const engine::Matrix4x4& parentObject, const engine::Matrix4x4& newLocal,
                                  const engine::Matrix4x4& newRootWorldToLocal);
    void SwitchRootInstance(FoodInstance* newRoot, const FoodAttachmentPoint* comingFrom);
    // Makes this piece the top of its tree again (after a cut); its own root is left to the caller.
    void RootSwitchRootInstance(FoodInstance* newRoot);
    // Breaks the link at one of this piece's points; the side without the root gets a scene object
    // of its own and is returned. Null (nothing changed) when a piece, root or object is missing.
    FoodInstance* DettachAttachment(FoodAttachmentPoint* d, const GamesKit::Zuduze::STTouchRef& touch1 = nullptr,
                                    const GamesKit::Zuduze::STTouchRef& touch2 = nullptr);
    // Gives this piece, already cut off from its old tree, a scene object of its own.
    void Separate(const GamesKit::Zuduze::STTouchRef& touch);
    void DetachAny();
    void DetachAll();

    // --- Cutting (FoodSlicer.cpp) ---
    // Cuts the tree by a world line: the piece owning `hit` (trash parts included; this piece when
    // none does) first, then, while nothing was cut, the pieces beyond it, link by link.
    FoodSlicerOutput StartCut(const engine::Collider* hit, const engine::Vector2& start, const engine::Vector2& end);
    void Cut(const engine::Vector2& start, const engine::Vector2& end, const FoodAttachmentPoint* comingFrom,
             FoodSlicerOutput& output);

    // --- The tree's physics ---
    // Sets this piece up as root of its object and gives every other piece its fixtures and box
    // collider (the root's own fixtures come from its food shape).
    void RootInitInB2D(const engine::Matrix4x4& initial, FoodGameObject& object);
    void InitInB2DBody(FoodInstance* root, const FoodAttachmentPoint* comingFrom);
    // Removes the fixtures and box colliders of every piece but the root.
    void RootDestroyInB2D();
    void DestroyInB2D(const FoodAttachmentPoint* comingFrom);
    // Adds this piece's fixtures to the body of the root's tree.
    void CreateB2DShape(FoodInstance* root);
    // Rebuilds this piece's fixtures after its hull changed.
    void UpdateShape();
    // Removes this piece's box collider and fixtures, and passes on.
    void RemoveBoxCollider(const FoodAttachmentPoint* comingFrom);
    // Takes this piece's fixtures off its tree's body (nothing when it has none).
    void RemoveFixtures();

    // --- Lookups ---
    // The root that has the scene object; null when the walk ends at a root without one.
    FoodGameObject* TreeObject() const;
    uintptr_t GetB2DBody() const;
    FoodShape* GetShape() const;
    engine::Ref<engine::BoxCollider> GetCollider() const;
    bool HasValidCollider() const;
    engine::Vector2 GetColliderPos() const;
    void RecomputeBounds();
    engine::Vector2 GetPos() const;
    engine::Vector2 GetB2DPos() const;
    engine::Vector3 InverseTransformPoint(const engine::Vector3& world) const;
    void SaveObjectData();
    // The nearest free point within 9999 of a 2-D position in the root object's space.
    FoodAttachmentPoint* GetClosestAttachmentPoint(const engine::Vector2& p);

    // --- Drawing (FoodInstanceDrawing.cpp) ---
    struct FrontChoice {
        bool twoTextures = false;
        std::string mainTex;
        std::string secTex; // empty: unchanged
        float blend = 0.0f;
        bool setsBlend = false;
    };
    // The front material and textures for the piece's cooking state.
    FrontChoice ChooseFront() const;
    // Draws the whole tree (links drawn with their owner only); the counter rises by one per front
    // plus one for all the backs.
    void RootRender(const engine::Matrix4x4& parent, int layer, int& queue, bool backs);
    void Render(const engine::Matrix4x4& parent, int layer, int& queue, bool backs,
                const FoodAttachmentPoint* comingFrom);
    void RenderBack(const engine::Matrix4x4& parent, int layer, int backQueue, const FoodAttachmentPoint* comingFrom);
    void RenderFront(const engine::Matrix4x4& parent, int layer, int& queue, const FoodAttachmentPoint* comingFrom);
    void DrawFront(const engine::Matrix4x4& world, int queue, int layer);
    void SetSplatOffset(const engine::Vector2& offset);
    engine::Vector2 GetSplatOffset() const { return splatOffset; }
    // Paints a splat of colour c around a world point into this piece's vertex colours; `project`
    // moves the point onto the piece's collider along the camera ray first (when `ray` hits it).
    void RootAddSpiceSplat(engine::Color32 c, engine::Vector3 worldPoint, bool project,
                           const engine::Ray* cameraRay = nullptr);
    // Makes the three materials from the templates when there are templates and none yet.
    void EnsureMaterials();
    // The render queue each of the piece's last draws used (backs first), for tests and tools.
    int LastBackQueue() const { return lastBackQueue_; }
    int LastFrontQueue() const { return lastFrontQueue_; }

    // Called when a piece's spice level fills up (the eater listens while it is there); cleared
    // with the game's statics.
    using OverSpiceListener = std::function<void(SpiceTaste, FoodInstance&)>;
    static void SetOverSpiceListener(OverSpiceListener listener);

private:
    void BuildHull(const engine::Mesh& hull);
    void Construct(int depth);
    void KeepStep(const engine::Matrix4x4& parentObject, const engine::Matrix4x4& newLocal,
                  const engine::Matrix4x4& newRootWorldToLocal, const engine::Matrix4x4& oldRootLocalToWorld,
                  const FoodInstance* oldRoot, const FoodAttachmentPoint* comingFrom);
    void FlipStep(const engine::Matrix4x4& parentObject, const engine::Matrix4x4& newRootWorldToLocal,
                  const engine::Matrix4x4& oldRootLocalToWorld, const FoodInstance* oldRoot,
                  const FoodAttachmentPoint* comingFrom);
    void ChildrenSwitch(const engine::Matrix4x4& objectNow, const engine::Matrix4x4& newRootWorldToLocal,
                        const engine::Matrix4x4& oldRootLocalToWorld, const FoodInstance* oldRoot,
                        const FoodAttachmentPoint* comingFrom);
    int lastBackQueue_ = 0;
    int lastFrontQueue_ = 0;
};

} // namespace Brasko

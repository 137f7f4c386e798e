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

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace engine {
class Mesh;
}

namespace Brasko {

class CharacterFoodEvaluation;
class FoodGameObject;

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
    static constexpr float kFullLevelSlack = 1e-4f;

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

    // Called when a piece's spice level fills up (the eater listens while it is there); cleared
    // with the game's statics.
    using OverSpiceListener = std::function<void(SpiceTaste, FoodInstance&)>;
    static void SetOverSpiceListener(OverSpiceListener listener);

private:
    void BuildHull(const engine::Mesh& hull);
    void Construct(int depth);
};

} // namespace Brasko

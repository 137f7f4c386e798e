// FoodAttachmentPoint: one end of a link between two pieces of food, and the relay of every request
// that walks a food's tree: a request crosses a link only through its point, which hands it to the
// far piece naming the far point as the point of arrival, so that it is never sent back.
//
// A point belongs to its owner piece for good (the owner's list holds it). A linked point keeps the
// far piece alive; FoodInstance::ReleaseTree unlinks a whole tree when a food is dropped for good.
#pragma once

#include "games/cooking/Export.h"

#include "games/cooking/food/FoodEnums.h"

#include "engine/core/Math.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Brasko {

class CharacterFoodEvaluation;
class FoodInstance;
struct FoodCookingThresholds;

class GAMES_COOKING_API FoodAttachmentPoint {
public:
    FoodAttachmentPoint(const engine::Vector3& position, const engine::Vector3& normal, FoodInstance* owner);
    FoodAttachmentPoint(const FoodAttachmentPoint&) = delete;
    FoodAttachmentPoint& operator=(const FoodAttachmentPoint&) = delete;
    ~FoodAttachmentPoint();

    // The link is drawn with its owner (trash links).
    bool CombineRender = false;
    engine::Vector3 localNormal{0.0f};
    engine::Vector3 localPosition{0.0f};
    engine::Matrix4x4 foodLocalRenderTransform{0.0f};
    float _localAngleOffset = 0.0f;
    uintptr_t jointPtr = 0;
    FoodInstance* const ownerInstance;
    FoodAttachmentPoint* connectedPoint = nullptr;

    bool IsFree() const { return connectedPoint == nullptr; }
    // The piece across the link; null while free.
    FoodInstance* farInstance() const;
    // atan2 of the normal in the owner's object space.
    float localAngleOffset() const;
    void SetLocalAngleOffset(float radians) { _localAngleOffset = radians; }

    // Links two free points of two different pieces to each other; false (and nothing changes) when
    // either is missing or linked already, or both belong to one piece.
    static bool Link(FoodAttachmentPoint* a, FoodAttachmentPoint* b);
    // Frees both ends of this point's link.
    void Unlink();

    // Relays: each calls the named step on the far piece with the far point as arrival, and does
    // nothing (or answers as noted) while free.
    bool SendCanReachFoodInstance(const FoodInstance* target) const; // false
    void SendComputeAABB(engine::Bounds& aabb) const;
    void SendCountInstances(int& count) const;
    void SendEvaluateFood(const CharacterFoodEvaluation& table, float& sum, int& count, bool useRawValues,
                          const FoodCookingThresholds& thresholds) const;
    FoodValue SendEvaluateOverSpice() const; // NONE
    void SendAddSpiceTaste(SpiceTaste spice, float multiplier) const;
    void SendApplyToolEffect(float amount, ToolEffect effect, float frameTime) const;
    void SendGetLiquidColor(engine::Color& sum, int& count) const;
    // Always at rate 0.2, whatever rate the request started with.
    void SendCoolDown(float frameTime) const;
    void SendMove(float dx, float dy) const;

private:
    std::shared_ptr<FoodInstance> m_Far;
};

// A piece's points, in the order they were added.
using FoodAttachments = std::vector<std::unique_ptr<FoodAttachmentPoint>>;

} // namespace Brasko

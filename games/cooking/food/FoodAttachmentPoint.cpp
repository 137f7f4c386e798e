// Attachment points: the link and its one-hop relays.
#include "games/cooking/food/FoodAttachmentPoint.h"

#include "games/cooking/food/FoodInstance.h"

#include <cmath>

namespace Brasko {

// Joins two pieces of food through a pair of points that refer to each other, and forwards
// requests across that pair. Link sets connectedPoint on both ends and gives each end a shared_ptr
// to the opposite piece, so linked pieces hold each other alive until Unlink clears both. The
// relays that gather a result pass the caller's own reference on, so the far piece works on the
// same sum, count or bounds.
FoodAttachmentPoint::FoodAttachmentPoint(const engine::Vector3& position, const engine::Vector3& normal,
                                         FoodInstance* owner)
    : localNormal(normal), localPosition(position), _localAngleOffset(std::atan2(normal.y, normal.x)),
      ownerInstance(owner) {}

FoodAttachmentPoint::~FoodAttachmentPoint() {
    // Only reached for a point dropped while linked; the far end becomes free (its hold on this
    // point's owner goes with its next link or its own end).
    if (connectedPoint) connectedPoint->connectedPoint = nullptr;
}

FoodInstance* FoodAttachmentPoint::farInstance() const {
    return connectedPoint ? connectedPoint->ownerInstance : nullptr;
}

float FoodAttachmentPoint::localAngleOffset() const {
    engine::Vector3 n = localNormal;
    // Only a piece without an Object has its normal turned by objectTransform; otherwise the
    // stored normal is used as it stands. A normal of (0, 1) gives pi/2.
    if (ownerInstance && !ownerInstance->Object) n = engine::MultiplyVector(ownerInstance->objectTransform, n);
    return std::atan2(n.y, n.x);
}

bool FoodAttachmentPoint::Link(FoodAttachmentPoint* a, FoodAttachmentPoint* b) {
    if (!a || !b || a == b || !a->IsFree() || !b->IsFree()) return false;
    // All refusals come before the first write, so a refused link leaves both points as they were.
    // Two points of one piece are refused, which also keeps a piece from holding a shared_ptr to
    // itself.
    if (!a->ownerInstance || !b->ownerInstance || a->ownerInstance == b->ownerInstance) return false;
    a->connectedPoint = b;
    b->connectedPoint = a;
    // shared_from_this needs both owners to be held by a shared_ptr already, so a piece cannot be
    // linked from inside its own constructor.
    a->m_Far = b->ownerInstance->shared_from_this();
    b->m_Far = a->ownerInstance->shared_from_this();
    return true;
}

void FoodAttachmentPoint::Unlink() {
    FoodAttachmentPoint* other = connectedPoint;
    if (!other) return;
    // Keep both pieces alive until both ends are free.
    auto keepFar = std::move(m_Far);
    // This reference may be the last one to this point's owner, and the owner's end would take the
    // point with it. The two locals therefore have to outlive the writes below.
    auto keepNear = std::move(other->m_Far);
    connectedPoint = nullptr;
    other->connectedPoint = nullptr;
}

bool FoodAttachmentPoint::SendCanReachFoodInstance(const FoodInstance* target) const {
    // The test also guards the call, since farInstance is null while the point is free.
    return connectedPoint && farInstance()->CanReachFoodInstance(target, connectedPoint);
}

void FoodAttachmentPoint::SendComputeAABB(engine::Bounds& aabb) const {
    if (connectedPoint) farInstance()->ComputeAABB(aabb, connectedPoint);
}

void FoodAttachmentPoint::SendCountInstances(int& count) const {
    if (connectedPoint) farInstance()->CountInstances(count, connectedPoint);
}

void FoodAttachmentPoint::SendEvaluateFood(const CharacterFoodEvaluation& table, float& sum, int& count,
                                           bool useRawValues, const FoodCookingThresholds& thresholds) const {
    if (connectedPoint) farInstance()->EvaluateFood(table, sum, count, useRawValues, thresholds, connectedPoint);
}

FoodValue FoodAttachmentPoint::SendEvaluateOverSpice() const {
    return connectedPoint ? farInstance()->EvaluateOverSpice(connectedPoint) : FoodValue::NONE;
}

void FoodAttachmentPoint::SendAddSpiceTaste(SpiceTaste spice, float multiplier) const {
    if (connectedPoint) farInstance()->AddSpiceTaste(spice, multiplier, connectedPoint);
}

void FoodAttachmentPoint::SendApplyToolEffect(float amount, ToolEffect effect, float frameTime) const {
    if (connectedPoint) farInstance()->ApplyToolEffect(amount, effect, frameTime, connectedPoint);
}

void FoodAttachmentPoint::SendGetLiquidColor(engine::Color& sum, int& count) const {
    if (connectedPoint) farInstance()->GetLiquidColor(sum, count, connectedPoint);
}

void FoodAttachmentPoint::SendCoolDown(float frameTime) const {
    if (connectedPoint) farInstance()->CoolDown(connectedPoint, 0.2f, frameTime);
}

void FoodAttachmentPoint::SendMove(float dx, float dy) const {
    // A piece reached through a link gets 0.0f as Move's last argument.
    if (connectedPoint) farInstance()->Move(dx, dy, connectedPoint, 0.0f);
}

} // namespace Brasko

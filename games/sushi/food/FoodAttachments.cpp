// The joints between food pieces (see the header).
#include "games/sushi/food/FoodAttachments.h"

#include "games/sushi/food/Food.h"

#include <cmath>

namespace Maroki {

// Passes root changes, destruction and bounds queries between joined pieces. Each Send method
// locks the partner point and calls its plain counterpart, which forwards to that point's owner;
// with no partner or no owner the call does nothing, or gives default bounds. The joint angle
// comes from the normal's x and y alone, so (0, 1) gives about 1.57.
FoodAttachmentPoint::FoodAttachmentPoint(FoodInstance* owner, engine::Vector3 position, engine::Vector3 normal)
    : ownerInstance(owner), localNormal(normal), localPosition(position),
      _localAngleOffset(std::atan2(normal.y, normal.x)) {}

void FoodAttachmentPoint::SendSwitchRootInstance(FoodInstance* newRoot) {
    if (auto other = connectedPoint.lock()) other->SwitchRootInstance(newRoot);
}

void FoodAttachmentPoint::SwitchRootInstance(FoodInstance* newRoot) {
    // The point goes along, so the owner can tell which joint the message came through.
    if (ownerInstance) ownerInstance->SwitchRootInstance(newRoot, this);
}

void FoodAttachmentPoint::DestroyFoodInstance() {
    if (ownerInstance) ownerInstance->DestroyFoodInstance();
}

void FoodAttachmentPoint::SendDestroyFoodInstance() {
    if (auto other = connectedPoint.lock()) other->DestroyFoodInstance();
}

engine::Bounds FoodAttachmentPoint::GetBounds() const {
    return ownerInstance ? ownerInstance->GetCombinedBounds(false) : engine::Bounds();
}

engine::Bounds FoodAttachmentPoint::SendGetBounds() const {
    auto other = connectedPoint.lock();
    return other ? other->GetBounds() : engine::Bounds();
}

} // namespace Maroki

/*
 * Builds the depth handler from the component's settings on enabling and unregisters it on
 * disabling.
 */
#include "games/ghost_house/kit/DepthObject.h"

#include "games/ghost_house/kit/DepthHandler.h"

namespace Wispen {

// The handler is left out of the copy, since it is uniquely owned and bound to one transform; the
// copy gets its own in OnEnable.
DepthObjectContainer::DepthObjectContainer(const DepthObjectContainer& o)
    : Container(o), boxName(o.boxName), groundedObject(o.groundedObject), collisionThickness(o.collisionThickness),
      NeverBehindTags(o.NeverBehindTags), forceDepthValue(o.forceDepthValue), forceDepth(o.forceDepth),
      transparent(o.transparent), hiddenInFront(o.hiddenInFront) {}

// Defined here because unique_ptr needs the complete DepthHandler type to delete it.
DepthObjectContainer::~DepthObjectContainer() = default;

void DepthObjectContainer::OnEnable() {
    myTransform = transform().get();
    CBArea* area = GetCBArea(boxName);
    if (forceDepth)
        depthHandler = std::make_unique<DepthHandler>(myTransform, area, groundedObject, collisionThickness,
                                                      NeverBehindTags, hiddenInFront, forceDepthValue, transparent);
    else
        depthHandler = std::make_unique<DepthHandler>(myTransform, area, groundedObject, collisionThickness,
                                                      NeverBehindTags, hiddenInFront, transparent);
}

void DepthObjectContainer::OnDisable() {
    // The object itself stays allocated, so GetDepthHandler still returns it until the next
    // OnEnable replaces it.
    if (depthHandler) depthHandler->RemoveFromList();
}

} // namespace Wispen

// The interactive objects' shared steps: choosing the spot set and seating a victim.
#include "games/ghost_house/house/InteractiveObject.h"

#include "games/ghost_house/house/HouseEvents.h"
#include "games/ghost_house/kit/TouchInputParser.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace Wispen {

namespace {
bool SamePlace(const engine::Transform* spot, engine::Vector2 position) {
    if (!spot) return false;
    const engine::Vector3 p = spot->position();
    const float dx = p.x - position.x, dy = p.y - position.y;
    return dx * dx + dy * dy < 1e-10f;
}
} // namespace

engine::Transform* InteractiveObjectContainer::GetFinalInteractSpot() const {
    return interactSpots && !interactSpots->empty() ? interactSpots->back() : nullptr;
}

bool InteractiveObjectContainer::IsFinalSpot(engine::Vector2 position) const {
    // The right-hand set ends at a spot of its own; a victim arriving there has reached the
    // object just as well.
    if (SamePlace(GetFinalInteractSpot(), position)) return true;
    return currentInteractSpots && currentInteractSpots != interactSpots && !currentInteractSpots->empty() &&
           SamePlace(currentInteractSpots->back(), position);
}

void InteractiveObjectContainer::UpdateInteractSpots() {
    currentInteractSpots = interactSpots;
    if (!interactSpotsToTheRight || interactSpotsToTheRight->empty()) return;
    auto victim = engine::GameObject::FindWithTag("Victim");
    if (victim && transform()->position().x < victim->transform()->position().x)
        currentInteractSpots = interactSpotsToTheRight;
}

void InteractiveObjectContainer::Sit(engine::Vector2 position) {
    if (IsFinalSpot(position)) Sit();
}

void InteractiveObjectContainer::Sit() {
    victimInteractingOnMe = InteractType::SIT;
    Messenger::Broadcast<bool>(Events::StartSitInteract, sitFromSide);
    Messenger::Broadcast<StoreTransforms::Array>(Events::StopLure, currentInteractSpots);
    if (disableTouchOnSit && touchInputParser) touchInputParser->touchBusy = true;
    RiseAfterSeconds();
}

} // namespace Wispen

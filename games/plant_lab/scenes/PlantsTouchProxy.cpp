// The lab plants' one touch receiver.
#include "games/plant_lab/scenes/PlantsTouchProxy.h"

#include "games/plant_lab/character/CharacterPlant.h"
#include "games/plant_lab/character/TouchLocomotion.h"
#include "games/plant_lab/kit/TouchSystem.h"
#include "games/plant_lab/scenes/LabCamera.h"

#include "engine/core/Debug.h"
#include "engine/core/Transform.h"

namespace Gruvio {

// Stands between the touch system and the plants' locomotions, so that one receiver answers for
// all of them. ShouldReceiveTouch chooses a plant and keeps its locomotion weakly; ReceiveTouch
// then uses that choice once and hands the touch over, so the two are meant to be called in that
// order. Plants are held by weak references too, and one that has gone is passed over as null.
// Apart from touches, Tick reads which plant is held and moves the camera's follow target.
std::shared_ptr<PlantsTouchProxy> PlantsTouchProxy::Create(const std::vector<engine::Ref<CharacterPlant>>& plants,
                                                           const engine::Ref<CharacterPlant>& mainPlant) {
    auto proxy = std::make_shared<PlantsTouchProxy>();
    proxy->_plants.assign(plants.begin(), plants.end());
    proxy->_mainPlant = mainPlant;
    TouchSystem::AddTouchReceiver(proxy);
    proxy->_registered = true;
    return proxy;
}

void PlantsTouchProxy::Destroy() {
    if (_registered) TouchSystem::RemoveTouchReceiver(shared_from_this());
    _registered = false;
    _plants.clear();
    _nextLocomotorToReceiveTouch.reset();
}

std::shared_ptr<TouchLocomotion> PlantsTouchProxy::TouchLocomotionOf(const engine::Ref<CharacterPlant>& plant) {
    return plant ? std::dynamic_pointer_cast<TouchLocomotion>(plant->locomotion) : nullptr;
}

// Works in two passes, and the floor pass runs only when the first finds no touched plant. With
// distances 0.5 and 0.2 both under the limit and depths 2 and 1, the keys are -1.5 and -0.8, so
// the first plant wins.
engine::Ref<CharacterPlant> PlantsTouchProxy::PlantToReceiveTouch(const STTouch& touch) {
    const auto main = _mainPlant.Lock();
    engine::Ref<CharacterPlant> best;
    float bestKey = 0.0f;
    for (const auto& weak : _plants) {
        auto plant = weak.Lock();
        auto locomotion = TouchLocomotionOf(plant);
        if (!locomotion || !locomotion->CanReceiveTouch()) continue;
        const float d = locomotion->TouchDistanceToCharacter(touch);
        // Written as a negated comparison so that a NaN distance is rejected as well.
        if (!(d < TouchLocomotion::MIN_SQR_DIST_TO_TAKE_TOUCH)) continue;
        if (plant == main) {
            best = plant;
            break;
        }
        const float key = d - plant->transform()->position().z;
        if (!best || key < bestKey) {
            best = plant;
            bestKey = key;
        }
    }
    if (best) {
        TouchLocomotionOf(best)->SetTouchStates(true, false);
        return best;
    }
    for (const auto& weak : _plants) {
        auto plant = weak.Lock();
        auto locomotion = TouchLocomotionOf(plant);
        if (!locomotion || !locomotion->CanReceiveTouch() || !locomotion->IsTouchFloorControl(touch)) continue;
        locomotion->SetTouchStates(false, true);
        return plant;
    }
    return nullptr;
}

bool PlantsTouchProxy::ShouldReceiveTouch(const STTouchRef& touch) {
    // Cleared before any test, so a refused touch cannot leave an earlier choice behind for
    // ReceiveTouch.
    _nextLocomotorToReceiveTouch.reset();
    if (!touch) return false;
    auto plant = PlantToReceiveTouch(*touch);
    if (!plant) return false;
    _nextLocomotorToReceiveTouch = TouchLocomotionOf(plant);
    return true;
}

void PlantsTouchProxy::ReceiveTouch(const STTouchRef& touch) {
    auto locomotion = _nextLocomotorToReceiveTouch.lock();
    // Reached when no choice was made or the chosen locomotion has since gone; the choice is then
    // made afresh.
    if (!locomotion && touch) {
        engine::Debug::LogError("[PlantsTouchProxy] Not expected to get touch, but will try anyway!");
        if (auto plant = PlantToReceiveTouch(*touch)) locomotion = TouchLocomotionOf(plant);
    }
    _nextLocomotorToReceiveTouch.reset();
    if (locomotion) locomotion->ReceiveTouch(touch);
}

void PlantsTouchProxy::Tick(const engine::Ref<LabCameraController>& camera) {
    if (!camera) return;
    const auto followed = camera->GetFixedCameraFollow();
    if (!followed) return;
    engine::Ref<CharacterPlant> holding;
    for (const auto& weak : _plants) {
        auto plant = weak.Lock();
        auto locomotion = TouchLocomotionOf(plant);
        if (!locomotion || !locomotion->HoldsTouch()) continue;
        // A held plant that is already followed ends the search, even if another held one came
        // earlier in the list, so the camera doesn't jump between two held plants.
        if (plant->transform() == followed) return;
        holding = plant;
    }
    if (!holding) return;
    camera->SetFixedCameraFollow(holding->transform());
    camera->ForceFollow(0.0f);
}

} // namespace Gruvio

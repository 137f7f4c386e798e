// PlantsTouchProxy: the one touch receiver of all the lab's plants (the current plant and any
// seedlings walking with it), at the plants' own priority. For a new touch it picks the plant the
// touch belongs to: among the plants touched (the touch within their collider's bounds), the main
// plant at once, else the one farthest back (smallest touch distance minus its depth, the first on
// a tie); with none touched, the first plant for which the touch is a floor control (a touch on its
// floor that waits to become a walk or a camera pan). The picked plant's touch locomotion then gets
// the touch. Each tick, while the lab camera keeps a fixed follow target, a plant being held that
// is not the followed one becomes it (the last such plant in the list), the camera following it at
// once; letting go keeps that target.
#pragma once

#include "games/plant_lab/Export.h"

#include "games/plant_lab/base/ITouchReceiver.h"

#include "engine/core/Ref.h"

#include <memory>
#include <vector>

namespace Gruvio {

class CharacterPlant;
class LabCameraController;
class TouchLocomotion;

class GAMES_PLANT_LAB_API PlantsTouchProxy : public ITouchReceiver,
                                             public std::enable_shared_from_this<PlantsTouchProxy> {
public:
    // The proxy for these plants, the main plant first or not; joins the scene's touch system.
    static std::shared_ptr<PlantsTouchProxy> Create(const std::vector<engine::Ref<CharacterPlant>>& plants,
                                                    const engine::Ref<CharacterPlant>& mainPlant);
    // Leaves the touch system.
    void Destroy();

    bool ShouldReceiveTouch(const STTouchRef& touch) override;
    void ReceiveTouch(const STTouchRef& touch) override;
    int GetTouchPriority() const override { return static_cast<int>(TouchPriority::Game); }

    // The camera follow (see above), given the lab's camera controller.
    void Tick(const engine::Ref<LabCameraController>& camera);

    // The plant whose locomotion a touch goes to, or null (and its touch states set as it is chosen).
    engine::Ref<CharacterPlant> PlantToReceiveTouch(const STTouch& touch);
    const std::vector<engine::WeakRef<CharacterPlant>>& plants() const { return _plants; }

private:
    static std::shared_ptr<TouchLocomotion> TouchLocomotionOf(const engine::Ref<CharacterPlant>& plant);

    std::vector<engine::WeakRef<CharacterPlant>> _plants;
    engine::WeakRef<CharacterPlant> _mainPlant;
    std::weak_ptr<TouchLocomotion> _nextLocomotorToReceiveTouch;
    bool _registered = false;
};

} // namespace Gruvio

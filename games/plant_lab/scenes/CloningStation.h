// The cloning station: the scene "CloningStation" and its controller. The plant stands on the left
// before the machine: the hand wheel with its cog, pump and speed meter on the right, the hose along
// the top with an outlet over each of the five seedling patches, and the gate at the back on the
// left. Spinning the wheel pumps water up the hose; the outlets open as the turns grow and each
// watered patch grows a seedling of the plant's kind in five steps until it pops out, counted for
// the lab. With all five out the gate opens and the back button hints; leaving, the plant and the
// popped seedlings walk out through the gate and the lab shows them by the plant's spot.
#pragma once

#include "games/plant_lab/Export.h"

#include "games/plant_lab/character/CutSceneLocomotion.h"
#include "games/plant_lab/kit/PanState.h"
#include "games/plant_lab/kit/SplinePath.h"
#include "games/plant_lab/scenes/WorkStation.h"
#include "games/plant_lab/stations/CloningMachine.h"
#include "games/plant_lab/stations/CloningSeedlingPatch.h"

#include "engine/core/Ref.h"

#include <memory>
#include <vector>

namespace engine {
class Animation;
class Collider;
class GameObject;
class Transform;
} // namespace engine

namespace Gruvio {

class GAMES_PLANT_LAB_API CloningMachineController : public WorkStationController {
public:
    static constexpr int kMaxDrags = 5;
    static constexpr const char* kGateClip = "station_cloningmachine_gate_open";

    struct InteractedPlant {
        std::shared_ptr<PanState> panState;
        engine::WeakRef<CharacterPlant> targetPlant;
    };

    engine::Ref<CloningMachineWheel> wheel;
    engine::Ref<CloningMachineSeedlingPatchManager> patchManager;
    engine::Ref<engine::Animation> bridgeAnimation;
    std::shared_ptr<SplinePath> mainPlantExitPath;
    engine::Ref<engine::Transform> exitPathLookAtTransform;
    engine::Ref<engine::Collider> mainPlantExitPathExtraCollider;

    static engine::Ref<CloningMachineController> Current();

    void Setup() override;
    void SetCurrentPlant(int plantId) override;
    void Tick() override;
    void OpenGate();
    std::shared_ptr<CutSceneLocomotion> CreateExitCutscene(const std::shared_ptr<SplinePath>& spline, float delay,
                                                           float duration) const;
    bool ShouldReceiveTouch(const STTouchRef& touch) override;
    void ReceiveTouch(const STTouchRef& touch) override;
    int GetTouchPriority() const override { return 1; }
    engine::Vector3 TouchToPosition(const STTouch& touch) const { return touch.ScreenPositionAtDepthOnPlane(0.0f); }

    bool gateIsOpen() const { return _gateIsOpen; }
    float nextHintTime() const { return _nextHintTime; }
    std::size_t heldDrags() const { return _interactedPlants.size(); }

protected:
    void Destroy() override;
    void OnFadeOutStart() override;

private:
    void TickDrags();
    void TickHints();
    std::vector<InteractedPlant> _interactedPlants;
    float _nextHintTime = -1.0f;
    bool _gateIsOpen = false;
    bool _backButtonTouch = false;
};

// Registers the station's types and its scene in place of the bare one.
GAMES_PLANT_LAB_API void RegisterCloningStation();

} // namespace Gruvio

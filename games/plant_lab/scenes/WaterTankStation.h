// The water-tank station's scene "WaterTankStation" and its controller. The scene holds the shared
// station parts (StationScene.h) and:
//   WaterTankParticlesHub          the nine water effects
//   WaterTank > TankGlass          the glass tank (its sides and floor hold the floating bodies)
//             > Water > Stencil    the water mesh, scaled to the level, and its stencil mask
//             > WaterSimmulator    the buoyancy of the plant's hidden float and the toys
//             > Sink               the drain at the tank's foot (clips "evacOpens", "evacCloses")
//               > DrainPipe        the drain's pipe, its drops run by the FlowPivot
//   PlantFloat                     the plant's hidden floating body
//   Duck, Ball                     floating toys on the "WaterObject" layer
//   ObjectManipulator              drags the toys about
//   HoseTap > RopeN                the hose's rope from the wall tap
//   Hose > Nozzle > NozzleTip      the nozzle (clips "activate", "activeLoop", "deactivate")
//   HoseStream                     the stream's line
//   WaterTank > GlassWash          the water left washing down the glass once an evolution has
//                                  emptied the tank, faded by the WaterTankEvolutionFlowHandler
// The controller shows the current plant with the swimming locomotion and its water behaviour.
#pragma once

#include "games/plant_lab/Export.h"

#include "games/plant_lab/scenes/WorkStation.h"
#include "games/plant_lab/stations/WaterTank.h"

#include "engine/core/AnimationCurve.h"
#include "engine/core/Ref.h"

#include <vector>

namespace engine {
class Renderer;
}

namespace Gruvio {

class GAMES_PLANT_LAB_API WaterTankController : public WorkStationController, public IWaterTankStation {
public:
    static constexpr const char* kSceneName = "WaterTankStation";

    engine::Ref<WaterTank> waterTank;
    engine::Ref<WaterTankHose> hose;
    engine::Ref<WaterTankParticlesHub> waterTankParticlesHub;
    engine::Ref<WaterTankObjectManipulator> manipulator;

    static engine::Ref<WaterTankController> Current();

    void Setup() override;
    void SetCurrentPlant(int plantId) override;
    LabSceneKind SceneKind() const override { return LabSceneKind::WaterTank; }
    float WaterLevelY() const override;

    engine::Ref<WaterTank> StationTank() const override { return waterTank; }
    engine::Ref<WaterTankHose> StationHose() const override { return hose; }
    engine::Ref<WaterTankParticlesHub> StationParticles() const override { return waterTankParticlesHub; }
    engine::Ref<engine::GameObject> StationPlant() const override { return CurrentPlantObject(); }

protected:
    void Destroy() override;
};

// The evolution's hold on the tank: when the seed opens the tank is emptied at once; while the
// flow then fades back, the affected renderers show, their "_Fade" following the curve over the
// fade's share done (0 to 1); once the fade is over they hide again.
class GAMES_PLANT_LAB_API WaterTankEvolutionFlowHandler : public UpdateManagedBehaviour,
                                                          public ISetuppable,
                                                          public ITickable {
public:
    static constexpr const char* MATERIAL_PROPERTY = "_Fade";
    std::vector<engine::Ref<engine::Renderer>> affectedRenderers;
    engine::AnimationCurve normalizedFadeToAlphaCurve;
    engine::Ref<WaterTank> waterTank;
    int priortyLevel = 1;

    void Setup() override;
    int GetPriortyLevel() override { return priortyLevel; }
    void Tick() override;
    // The flow's three moments (Tick follows the running flow; tests may call them).
    void OnFadeOutComplete();
    void OnFadeUpdate(bool isFadingIn, float fadeTime);
    void OnFadeInComplete();
    // How many times the seed's opening emptied the tank (repeats of one opening count once).
    int emptyings() const { return _emptyings; }

protected:
    void Destroy() override;

private:
    int _propertyId = -1;
    int _emptyings = 0;
    bool _emptiedThisFlow = false;
    bool _fading = false;
};

// Builds the station under its root (registered by RegisterStationScenes).
GAMES_PLANT_LAB_API void AssembleWaterTankStation(const engine::Ref<engine::GameObject>& root);

} // namespace Gruvio

// The grow-light station's scene "GrowLightStation" and its controller. The scene holds the shared
// station parts (StationScene.h) and:
//   LabRoom                   the greenhouse room behind (its floor the lamp's spot lights)
//   LampHanger, Link0..2      where the lamp hangs from the ceiling, and its chain of hinges
//   LampHead                  the lamp (GrowLightLamp) on the last link, with its ray (LightRay,
//                             shown while held)
//   LampCable                 the cable beside the lamp (LampCable)
//   PowerLever > LeverRoot > LeverHandle
//                             the three-level power lever (LampPowerLever)
// The controller shows the current plant with a touch locomotion (the child can still drag it) and
// the plant's grow-light behaviour, and keeps the spot-lit floor's light where the lamp shines.
#pragma once

#include "games/plant_lab/Export.h"

#include "games/plant_lab/scenes/WorkStation.h"
#include "games/plant_lab/stations/GrowLight.h"

#include "engine/core/Ref.h"

#include <string>
#include <vector>

namespace engine {
class Material;
class Renderer;
} // namespace engine

namespace Gruvio {

class GAMES_PLANT_LAB_API GrowLightController : public WorkStationController, public IGrowLightStation {
public:
    static constexpr const char* kSceneName = "GrowLightStation";
    // The content resource the lever's levels and the cable's links are read from as the scene is
    // built (ReadGrowLightSettings); without it, or where it is unusable, the built-in ones are used.
    static constexpr const char* kSettingsPath = "Data/GrowLightSettings.json";
    // The resource the next scenes read (kSettingsPath; the tests point it at others).
    static std::string settingsPath;

    engine::Ref<GrowLightLamp> lamp;
    engine::Ref<LampPowerLever> lever;
    float maxAvoidBendAngle = 60.0f;
    float minAvoidBendAngle = 10.0f;
    float lookAtDelay = 1.0f;
    float animationDelay = 1.0f;
    float moveDelay = 1.0f;
    engine::Ref<engine::Material> spotLitMaterial;
    std::vector<engine::Ref<engine::Renderer>> spotLitRenderers;
    float spotLightRange = 1.5f;

    static engine::Ref<GrowLightController> Current();

    void Setup() override;
    void Tick() override;
    void SetCurrentPlant(int plantId) override;

    LampInfo GetLampInfo() const override { return lamp ? lamp->GetLampInfo() : LampInfo{}; }
    engine::Ref<engine::Material> GetSpotLitMaterial() const override { return _spotLitMaterialInstance; }
    float AnimationDelay() const override { return animationDelay; }
    float MoveDelay() const override { return moveDelay; }
    float MaxAvoidBendAngle() const override { return maxAvoidBendAngle; }
    float MinAvoidBendAngle() const override { return minAvoidBendAngle; }
    engine::Ref<engine::GameObject> StationPlant() const override { return CurrentPlantObject(); }

protected:
    void Destroy() override;

private:
    engine::Ref<engine::Material> _spotLitMaterialInstance;
};

// Builds the station under its root (registered by RegisterStationScenes).
GAMES_PLANT_LAB_API void AssembleGrowLightStation(const engine::Ref<engine::GameObject>& root);

} // namespace Gruvio

// The nutrition station's scene ("NutritionStation"): the shared station parts, a shelf of shakers
// (their food, sounds and places read from the station's data file, the usual three without it), a
// wide pot the plant stands in, the spider on the floor, and the station's controller:
//   NutritionController  gives the plant its touch walk and its station behaviour, hangs a catcher
//                        under each of its mouths one frame after it is placed (one under its body
//                        when it has none), and finds the held shaker
//   LabDoor (OnTapReturn) a little lab door in the interface's top right corner: a tap on it goes
//                        back to the lab (not while a shaker is held or the plant evolves)
#pragma once

#include "games/plant_lab/Export.h"

#include "games/plant_lab/scenes/OnTapReturn.h"
#include "games/plant_lab/scenes/WorkStation.h"
#include "games/plant_lab/stations/Nutrition.h"

#include "engine/core/Ref.h"

#include <string>
#include <vector>

namespace Gruvio {

class GAMES_PLANT_LAB_API NutritionController : public WorkStationController {
public:
    static constexpr const char* kSceneName = "NutritionStation";
    // The station's data file (in the game's content).
    static constexpr const char* kSettingsPath = "Data/NutritionContainers.json";

    std::vector<engine::Ref<ShakeableContainer>> containers;
    engine::Ref<engine::Transform> potTransform, shelfTransform;
    engine::Ref<OnTapReturn> labDoor;

    static engine::Ref<NutritionController> Current();
    void SetCurrentPlant(int plantId) override;
    void Tick() override;
    engine::Ref<ShakeableContainer> GetHeldContainer() const;
    // Hangs a catcher following `parent` (a mouth's transform, or the plant's own).
    engine::Ref<MouthReceiver> AddMouthReceiver(const engine::Ref<MouthAccessory>& mouth,
                                                const engine::Ref<engine::Transform>& parent);
    std::shared_ptr<CharacterNutritionController> behaviour() const;

protected:
    void Destroy() override;

private:
    void AddMouthReceivers();
    int _mouthCheckFrames = -1;
};

// The station's shakers as the content's data file gives them (the usual three when it is missing
// or refused; each refusal is logged).
GAMES_PLANT_LAB_API std::vector<ContainerSetting> LoadContainerSettings();

// Registers the station's types and its scene in place of the bare one.
GAMES_PLANT_LAB_API void RegisterNutritionScene();

} // namespace Gruvio

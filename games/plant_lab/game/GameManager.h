// GameManager: the plant lab's root object. It wakes with the game's first scene and survives the
// game's scene changes: it loads the hubs ("PlantHub.asset", "AccessoryHub.asset",
// "VoiceToMouthAnimations.asset" in the game's scope), loads the save, carries out the parents
// area's erase request, makes the plant manager and knows the running scene's controller. A second
// game manager woken while one lives destroys its own object and does nothing else. The exit
// clean-up destroys it (ClearGameManagerStaticObjects); the next visit wakes a new one.
#pragma once

#include "games/plant_lab/Export.h"

#include "games/plant_lab/catalogue/AccessoryHub.h"
#include "games/plant_lab/catalogue/CrossBreedEvolutionHub.h"
#include "games/plant_lab/catalogue/PlantHub.h"
#include "games/plant_lab/catalogue/VoiceToMouthAnimationBlueprint.h"
#include "games/plant_lab/savedata/ApplicationDataManager.h"

#include "engine/core/Component.h"

#include <memory>

namespace Gruvio {

class PlantManager;

class GAMES_PLANT_LAB_API GameManager : public engine::Component {
public:
    static constexpr const char* kDeletePlantsProgressKey = "gruvio_delete_plants_progress";
    static constexpr const char* kMusicEnabledKey = "gruvio_music_enabled";

    // The live game manager, or null.
    static engine::Ref<GameManager> Instance();

    // The running scene's controller (a scene controller sets itself when it starts).
    engine::Ref<engine::Component> currentSceneController;
    engine::Ref<PlantHub> plantHub;
    engine::Ref<AccessoryHub> accessoryHub;
    std::shared_ptr<CrossBreedEvolutionHub> crossBreedEvolutionsHub;
    std::shared_ptr<PlantManager> plantManager;
    std::shared_ptr<ApplicationDataManager> applicationDataManager;
    engine::Ref<VoiceToMouthAnimationBlueprint> voiceToMouthAnimationBlueprint;

    // The current scene controller when it is a T.
    template <class T>
    engine::Ref<T> GetCurrentSceneController() const {
        return currentSceneController.As<T>();
    }

    // The erase request: when the parents area set "gruvio_delete_plants_progress", the defaults
    // are set and saved at once, and only then the request is cleared (a save that fails leaves it
    // set, to be carried out on the next visit).
    static void CheckResetData();
    // "gruvio_music_enabled" (1 unless set otherwise) is not 0.
    static bool IsMusicEnabled();
    void UnlockDefaultPlants();
    // Destroys the game manager's object; Instance() is null from then on.
    static void ClearGameManagerStaticObjects();

    void Awake() override;
    void OnDestroy() override;
};

// Registers the type by name.
GAMES_PLANT_LAB_API void RegisterGameManager();

} // namespace Gruvio

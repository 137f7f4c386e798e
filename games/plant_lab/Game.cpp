// The plant lab's front door: what the game registers, in the order it does so.
#include "games/plant_lab/Game.h"

#include "games/plant_lab/catalogue/RegisterCatalogue.h"
#include "games/plant_lab/game/AnimationCurveManager.h"
#include "games/plant_lab/game/GameManager.h"
#include "games/plant_lab/game/PlantCharacterBase.h"
#include "games/plant_lab/kit/PlantTemplate.h"

void RegisterGamesPlantLab() {
    static bool registered = false;
    if (registered) return;
    registered = true;

    // The plant templates, by the template name their content files give.
    Gruvio::RegisterPlantTemplate();
    // The hubs of plants, accessories and voice-to-mouth animations.
    Gruvio::RegisterCatalogue();
    // The game manager, the plant characters' base and the scene's camera and curve managers.
    Gruvio::RegisterGameManager();
    Gruvio::RegisterPlantCharacterBase();
    Gruvio::RegisterSceneManagers();
}

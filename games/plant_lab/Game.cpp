// The plant lab's front door: what the game registers, in the order it does so.
#include "games/plant_lab/Game.h"

#include "games/plant_lab/base/LayerMask.h"
#include "games/plant_lab/base/RegisterBase.h"
#include "games/plant_lab/catalogue/RegisterCatalogue.h"
#include "games/plant_lab/game/AnimationCurveManager.h"
#include "games/plant_lab/game/GameManager.h"
#include "games/plant_lab/game/PlantCharacterBase.h"
#include "games/plant_lab/kit/AudioLibrary.h"
#include "games/plant_lab/kit/PlantShaders.h"
#include "games/plant_lab/kit/PlantTemplate.h"
#include "games/plant_lab/kit/RegisterTouchKit.h"
#include "games/plant_lab/scenes/LabScene.h"

#include "games/kit/scene/EngineAnalyticsOff.h"

#include "hosting/project/ContentInfo.h"
#include "hosting/project/LayerMask.h"
#include "hosting/project/TagManager.h"

#include "engine/core/Resources.h"

namespace {

// The game's layer names come from its content description, which the shell reads.
void InstallLayerMapShell() {
    using ShellLayers = PipkinApp::Content::LayerMask;
    Gruvio::LayerMask::Shell shell;
    shell.map = [] {
        auto info = engine::Resources::Load<PipkinApp::Content::ContentInfo>("Gruvio/ContentInfo");
        if (!info || !info->m_TagManager) return Gruvio::LayerMask::Names{};
        return info->m_TagManager->layers;
    };
    shell.nameToLayer = [](const auto& map, const std::string& name) { return ShellLayers::NameToLayer(map, name); };
    shell.layerToName = [](const auto& map, int layer) { return ShellLayers::LayerToName(map, layer); };
    shell.getMask = [](const auto& map, const auto& names) { return ShellLayers::GetMask(map, names); };
    Gruvio::LayerMask::InstallShell(std::move(shell));
}

} // namespace

void RegisterGamesPlantLab() {
    static bool registered = false;
    if (registered) return;
    registered = true;

    // Before the app's first scene: the engine's own analytics off (the games' shared step).
    GamesKit::EngineAnalyticsOff::Register("plant lab");
    // The frame (update manager, type list), pools, clock, layer map, edition and clean-up.
    Gruvio::RegisterBase();
    InstallLayerMapShell();
    // The sound library, its front and the sound hubs.
    Gruvio::RegisterAudioLibrary();
    // The plants' and the room's shaders.
    Gruvio::RegisterPlantShaders();
    // The plant templates, by the template name their content files give.
    Gruvio::RegisterPlantTemplate();
    // The hubs of plants, accessories and voice-to-mouth animations.
    Gruvio::RegisterCatalogue();
    // The game manager (which the exit clean-up lets go), the plant characters' base and the
    // scene's camera and curve managers.
    Gruvio::RegisterGameManager();
    Gruvio::RegisterPlantCharacterBase();
    Gruvio::RegisterSceneManagers();
    // The toolkit's touch library and touch system, buttons, screen adaptation and developer
    // components.
    Gruvio::RegisterTouchKit();
    // The scene controllers, the lab's pieces and the scene "Lab".
    Gruvio::RegisterLabScenes();
}

// The plant lab's front door: what the game registers, in the order it does so.
#include "games/plant_lab/Game.h"

#include "games/plant_lab/base/LayerMask.h"
#include "games/plant_lab/base/RegisterBase.h"
#include "games/plant_lab/kit/RegisterTouchKit.h"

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

    // The frame (update manager, type list), pools, clock, layer map, edition and clean-up.
    Gruvio::RegisterBase();
    InstallLayerMapShell();
    // The toolkit's touch library and touch system, buttons, screen adaptation and developer
    // components.
    Gruvio::RegisterTouchKit();
}

// SceneAssetUtility: the name of the folder in which a game keeps its scenes; scoped scene paths
// are measured from it.
#pragma once

namespace VumoCore::Scenes {

struct SceneAssetUtility {
    struct SceneFolderName {
        static constexpr const char* Custom = "_Scenes_";
    };
};

} // namespace VumoCore::Scenes

// ProjectAssetBundleManager: loads the project's own asset bundles (named in the project
// information) once at start-up, while the bootstrap scene waits, and holds them for the rest of
// the run so their assets stay available to every scene. A load that fails stops at that bundle;
// start-up goes on with what loaded. A component of the persistent object
// "ProjectAssetBundleManager".
#pragma once

#include "hosting/Export.h"

#include "framework/core/AssetBundles/AssetBundleReference.h"

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace PipkinBundle::App::AssetBundles {

class HOSTING_API ProjectAssetBundleManager : public engine::Component {
public:
    static engine::Ref<ProjectAssetBundleManager> Instance();

    // Runs the load on the manager and ends when it has ended.
    engine::Routine InitializeAsync();
    engine::Routine LoadProjectAssetBundlesAsync();
    // None (logged) without project information.
    static std::optional<std::vector<std::string>> GetAllProjectAssetBundleNamesToLoad();

    const std::vector<std::shared_ptr<VumoCore::AssetBundles::AssetBundleReference>>& LoadedProjectAssetBundles()
        const {
        return m_LoadedProjectAssetBundles;
    }
    // Developer operations; nothing in this build.
    static void DumpAssetBundleContents(const VumoCore::AssetBundles::AssetBundleReference&) {}

    static void ResetForTesting();

private:
    std::vector<std::shared_ptr<VumoCore::AssetBundles::AssetBundleReference>> m_LoadedProjectAssetBundles;
};

} // namespace PipkinBundle::App::AssetBundles

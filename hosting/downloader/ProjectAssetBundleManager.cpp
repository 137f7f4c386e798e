// ProjectAssetBundleManager: the project bundles' load and hold.
#include "hosting/downloader/ProjectAssetBundleManager.h"

#include "hosting/project/ProjectInfo.h"

#include "framework/core/AssetBundles/RefreshAssetBundlesOperation.h"

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeOf.h"

namespace PipkinBundle::App::AssetBundles {

using VumoCore::AssetBundles::AssetBundleReference;

// Called by RegisterHosting() (hosting/RegisterHosting.cpp).
void RegisterProjectAssetBundleManager() { engine::TypeRegistry::Register<ProjectAssetBundleManager>(); }

namespace {

// Keeps one manager alive across scenes and has it load and retain the project's bundles one after
// another. Instance makes the manager on demand; InitializeAsync runs the load as a coroutine on
// it and waits for the end. Each bundle that loads leaves one retained reference in
// m_LoadedProjectAssetBundles, and that hold lasts until a later load releases it. The Ref itself
// is allocated once and not deleted, so no destructor runs on it at exit.
engine::Ref<ProjectAssetBundleManager>& HeldBundleManager() {
    static auto* held = new engine::Ref<ProjectAssetBundleManager>();
    return *held;
}
} // namespace

engine::Ref<ProjectAssetBundleManager> ProjectAssetBundleManager::Instance() {
    auto& held = HeldBundleManager();
    // No object is created during quitting, so callers can get a null Ref then.
    if (!held && !engine::Application::isQuitting()) {
        auto go = engine::GameObject::Create("ProjectAssetBundleManager");
        engine::Object::DontDestroyOnLoad(go);
        held = go->AddComponent<ProjectAssetBundleManager>();
    }
    return held;
}

std::optional<std::vector<std::string>> ProjectAssetBundleManager::GetAllProjectAssetBundleNamesToLoad() {
    auto info = PipkinApp::Project::ProjectInfo::Instance();
    if (!info) {
        engine::Debug::LogError("[ProjectAssetBundleManager] Could not find ProjectInfo");
        return std::nullopt;
    }
    return info->AllProjectAssetBundleNames();
}

engine::Routine ProjectAssetBundleManager::InitializeAsync() {
    co_await StartCoroutine(LoadProjectAssetBundlesAsync());
}

engine::Routine ProjectAssetBundleManager::LoadProjectAssetBundlesAsync() {
    // A repeated load first gives back the holds of the previous one; without this each run would
    // add another Retain per bundle.
    for (auto& reference : m_LoadedProjectAssetBundles) reference->Release();
    m_LoadedProjectAssetBundles.clear();
    auto names = GetAllProjectAssetBundleNamesToLoad();
    if (!names || names->empty()) {
        engine::Debug::Log("[ProjectAssetBundleManager] No project asset bundles found.");
        co_return;
    }
    auto refresh = VumoCore::AssetBundles::RefreshAssetBundlesOperation::Create(SelfRef<engine::Component>(), *names);
    co_await refresh;
    for (const std::string& name : *names) {
        engine::Debug::Log("[ProjectAssetBundleManager] Finding or creating reference to asset bundle: " + name);
        auto reference = AssetBundleReference::FindOrCreateReference(name);
        // The hold is taken before the wait, so it covers the loading time too. From here each
        // path must either store the reference or release it.
        reference->Retain();
        co_await reference;
        if (!reference->error().empty()) {
            engine::Debug::LogError("[ProjectAssetBundleManager] Error loading asset bundle: " + name + "\n" +
                                    reference->error());
            // This reference never enters the list, so its hold is dropped here. If the second of
            // three bundles fails, the first stays held and the third is not tried.
            reference->Release();
            co_return;
        }
        engine::Debug::Log("[ProjectAssetBundleManager] Completed finding or creating reference to asset bundle: " +
                           name);
        engine::Debug::Log("[ProjectAssetBundleManager] Loaded Project AssetBundle: " + name);
        m_LoadedProjectAssetBundles.push_back(reference);
        // Resumes in the next frame, which spreads the bundles over several frames.
        co_await engine::NextFrame();
    }
}

void ProjectAssetBundleManager::ResetForTesting() { HeldBundleManager() = {}; }

} // namespace PipkinBundle::App::AssetBundles

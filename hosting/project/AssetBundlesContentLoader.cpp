// AssetBundlesContentLoader: refresh, reachability, the two bundles, the main scene.
#include "hosting/project/AssetBundlesContentLoader.h"

#include "hosting/project/DownloadReachabilityYieldInstruction.h"
#include "hosting/project/DownloadSettings.h"

#include "framework/core/AssetBundles/AssetBundleAdaptorError.h"
#include "framework/core/AssetBundles/LowDiskSpaceAssetBundleAdaptor.h"
#include "framework/core/AssetBundles/RefreshAssetBundlesOperation.h"
#include "framework/presentation/Navigation/SceneNavigator.h"

#include "engine/core/Debug.h"
#include "engine/core/Resources.h"

namespace PipkinApp::Content {

using VumoCore::AssetBundles::AssetBundleReference;
using VumoNavigation::SceneNavigator;

// Brings a game's content up as a coroutine in a fixed order: refresh, network test if needed,
// resource bundle, scene bundle, main scene. A step that fails records its kind in m_Error, raises
// a finishing event with false and ends the routine, so listeners learn the outcome from events
// and from Error(). LoadBundle answers Load through its ok flag, and both steer the one progress
// report handed in at construction. Handles taken in LoadBundle stay in the members until Release,
// which Unload calls between its two events.
const char* ToString(ContentLoaderError error) {
    switch (error) {
    case ContentLoaderError::None: return "None";
    case ContentLoaderError::LoadingCancelled: return "LoadingCancelled";
    case ContentLoaderError::NoWifi: return "NoWifi";
    case ContentLoaderError::NoInternet: return "NoInternet";
    case ContentLoaderError::UnknownError: return "UnknownError";
    case ContentLoaderError::RunOutOfDiskSpace: return "RunOutOfDiskSpace";
    }
    // Reached only by a value that matches no case. The names also go out as the "Error" property
    // of the content error event, so changing one changes the analytics data.
    return "None";
}

// Read afresh on each call, so the report moves on while LoadBundle is suspended on the same
// handle.
float LoadAssetBundleProgressReportItem::Progress() const { return m_Reference ? m_Reference->progress() : 0.0f; }

float LoadSceneProgressReportItem::Progress() const {
    if (m_Scene.IsEmpty()) return 0.0f;
    // Looks up a navigator without insisting on one; when there is none the scene simply counts as
    // 0.
    auto navigator = SceneNavigator::ExistingInstance();
    return navigator ? navigator->SceneLoadProgress(m_Scene) : 0.0f;
}

// The report is kept by reference and must outlive the loader; ContentInfo owns the report it
// passes in here.
AssetBundlesContentLoader::AssetBundlesContentLoader(ProgressReport& progressReport,
                                                     std::string resourceAssetBundleName,
                                                     std::string sceneAssetBundleName,
                                                     VumoCore::Scenes::SceneReference mainScene)
    : m_ProgressReport(progressReport), m_ResourceAssetBundleName(std::move(resourceAssetBundleName)),
      m_SceneAssetBundleName(std::move(sceneAssetBundleName)), m_MainSceneReference(std::move(mainScene)) {}

// Compares the whole text, so a known message with anything added to it becomes UnknownError. An
// empty text matches neither known message and gives None.
ContentLoaderError AssetBundlesContentLoader::ErrorFromText(const std::string& error) {
    if (error == VumoCore::AssetBundles::LowDiskSpaceAssetBundleAdaptor::LowDiskSpaceError)
        return ContentLoaderError::RunOutOfDiskSpace;
    if (error == VumoCore::AssetBundles::AssetBundleAdaptorError::NoInternet) return ContentLoaderError::NoInternet;
    return error.empty() ? ContentLoaderError::None : ContentLoaderError::UnknownError;
}

// The error fields are set before the events because listeners read Error() and ErrorMessage()
// from inside their handlers. The bundle error is raised first, then the failed end of the content
// load.
void AssetBundlesContentLoader::Fail(const AssetBundleReference& reference, const std::string& name) {
    engine::Debug::LogError(reference.error());
    m_Error = ErrorFromText(reference.error());
    m_ErrorMessage = reference.error();
    ContentLoaderAssetBundleError.Invoke(*this, name, VumoCore::AssetBundles::ToString(reference.errorAdaptorType()));
    ContentLoaderDidLoadContent.Invoke(*this, false);
}

// The name is taken by value so that the text lives in the coroutine frame across the wait. slot
// and ok are references into the caller, which must keep them alive until this routine ends; Load
// does so by awaiting it at once.
engine::Routine AssetBundlesContentLoader::LoadBundle(std::string name, int index,
                                                      std::shared_ptr<AssetBundleReference>& slot, bool& ok) {
    // Cleared first, so that each early return below reads as a failure.
    ok = false;
    engine::Debug::Log("[AssetBundlesContentLoader] Finding or creating reference to asset bundle: " + name);
    // An empty name is refused before a handle is made, so there is no adaptor type to ask for and
    // "Unknown" is sent instead.
    if (name.empty()) {
        m_Error = ContentLoaderError::UnknownError;
        m_ErrorMessage = "The content names no asset bundle.";
        ContentLoaderAssetBundleError.Invoke(*this, name, "Unknown");
        ContentLoaderDidLoadContent.Invoke(*this, false);
        co_return;
    }
    slot = AssetBundleReference::FindOrCreateReference(name);
    // Pairs with the one in Release(). It is taken before the wait, so a bundle that fails to load
    // also stays in its slot until Release gives it back.
    slot->Retain();
    // Set before the wait so that progress shows during it. Index 0 is the resource bundle and 1
    // the scene bundle; Load sets 2 for the main scene.
    m_ProgressReport.Count = 3;
    m_ProgressReport.Index = index;
    m_ProgressReport.Item = std::make_shared<LoadAssetBundleProgressReportItem>(slot);
    co_await slot;
    engine::Debug::Log("[AssetBundlesContentLoader] Completed finding or creating reference to asset bundle: " + name);
    // Failure shows only as a text on the handle, so it has to be tested after the wait and before
    // ok is set.
    if (!slot->error().empty()) {
        Fail(*slot, name);
        co_return;
    }
    ok = true;
}

engine::Routine AssetBundlesContentLoader::Load(engine::Ref<engine::Component> runner) {
    ContentLoaderWillLoadContent.Invoke(*this);
    m_Error = ContentLoaderError::None;
    // The refresh and the reachability test both need a runner. The start event has already gone
    // out, so the finishing event is still raised to match it.
    if (!runner) {
        m_Error = ContentLoaderError::UnknownError;
        ContentLoaderDidLoadContent.Invoke(*this, false);
        co_return;
    }

    using VumoCore::AssetBundles::RefreshAssetBundlesOperation;
    auto refresh = RefreshAssetBundlesOperation::Create(
        runner, std::vector<std::string>{m_ResourceAssetBundleName, m_SceneAssetBundleName});
    co_await refresh;
    // An Unknown refresh state counts as not on the device even if nothing is listed for download,
    // so the network is tested in that case too.
    const bool allOnDevice =
        refresh->AssetBundleOperationState() != RefreshAssetBundlesOperation::OperationState::Unknown &&
        !refresh->HasAssetBundlesToDownload();
    // With everything on the device this block is skipped, and a player without a network can
    // still load the game.
    if (!allOnDevice) {
        auto reachability = std::make_shared<DownloadReachabilityYieldInstruction>(runner);
        co_await reachability;
        if (!reachability->IsDownloadReachable()) {
            // The kind follows the setting alone, as the error scene's texts expect.
            m_Error =
                DownloadSettings::DownloadViaWifiOnly() ? ContentLoaderError::NoWifi : ContentLoaderError::NoInternet;
            m_ErrorMessage = NoInternetErrorMessage;
            ContentLoaderAssetBundleError.Invoke(*this, "", "");
            ContentLoaderDidLoadContent.Invoke(*this, false);
            reachability->Dispose();
            co_return;
        }
        reachability->Dispose();
    }

    bool ok = false;
    co_await LoadBundle(m_ResourceAssetBundleName, 0, m_ResourceAssetBundle, ok);
    // LoadBundle has already raised the failure events; raising one here would report the same
    // load twice.
    if (!ok) co_return;
    co_await LoadBundle(m_SceneAssetBundleName, 1, m_SceneAssetBundle, ok);
    if (!ok) co_return;

    // Raised before the main scene is requested, so a game's OnDidActivateContent has run by the
    // time its scene starts to load.
    ContentLoaderDidLoadContent.Invoke(*this, true);
    ContentLoaderWillLoadMainScene.Invoke(*this);
    auto navigator = SceneNavigator::Instance();
    // From here on a failure goes through the main scene event, since the content event has
    // already reported success.
    if (!navigator) {
        m_Error = ContentLoaderError::UnknownError;
        m_ErrorMessage = "No SceneNavigator found.";
        ContentLoaderDidLoadMainScene.Invoke(*this, false);
        co_return;
    }
    navigator->LoadScene(m_MainSceneReference);
    m_ProgressReport.Index = 2;
    m_ProgressReport.Item = std::make_shared<LoadSceneProgressReportItem>(m_MainSceneReference);
    for (;;) {
        // Fetched again on each pass, because the navigator may have gone away during the frame
        // just waited.
        navigator = SceneNavigator::ExistingInstance();
        // Tested before the failure case: a scene that has finished is neither loading nor queued
        // and would otherwise be taken for a failed one.
        if (navigator && navigator->SceneIsLoaded(m_MainSceneReference)) break;
        // Waiting makes sense only while the scene is loading or queued. For example, a queued
        // scene waits another frame, while one that is neither loaded, loading nor queued ends the
        // load here.
        if (!navigator || m_MainSceneReference.IsEmpty() ||
            (!navigator->SceneIsLoading(m_MainSceneReference) &&
             !navigator->SceneIsQueuedForLoading(m_MainSceneReference))) {
            m_Error = ContentLoaderError::UnknownError;
            m_ErrorMessage = "The main scene \"" + m_MainSceneReference.AssetPath() +
                             "\" was loaded but did not register its scene controller.";
            engine::Debug::LogError("[AssetBundlesContentLoader] " + m_ErrorMessage);
            ContentLoaderDidLoadMainScene.Invoke(*this, false);
            co_return;
        }
        co_await engine::NextFrame();
    }
    ContentLoaderDidLoadMainScene.Invoke(*this, true);
}

engine::Routine AssetBundlesContentLoader::Unload(engine::Ref<engine::Component> runner) {
    ContentLoaderWillUnloadContent.Invoke(*this);
    // The handles are given up before the sweep for unused assets, so that this loader no longer
    // holds them when it runs.
    Release();
    auto unused = engine::Resources::UnloadUnusedAssets();
    if (unused) co_await unused;
    ContentLoaderDidUnloadContent.Invoke(*this, true);
}

// Gives back one retain per held handle and then empties the slot, so a second call, or one after
// a load that stopped early, does nothing for an empty slot.
void AssetBundlesContentLoader::Release() {
    if (m_ResourceAssetBundle) m_ResourceAssetBundle->Release();
    m_ResourceAssetBundle.reset();
    if (m_SceneAssetBundle) m_SceneAssetBundle->Release();
    m_SceneAssetBundle.reset();
}

} // namespace PipkinApp::Content

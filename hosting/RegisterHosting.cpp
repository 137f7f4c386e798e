// Game hosting and content download: what the library registers, in the order it is registered.
#include "hosting/RegisterHosting.h"

#include <utility>

// Each file that registers something does it in a function beside what it registers.
namespace VumoContentDownloader {
// Nothing but the linker checks these hand-written declarations: the namespace, name and
// parameters must match the definition, or the call in RegisterHosting fails to link.
void RegisterDownloader();
} // namespace VumoContentDownloader
namespace PipkinBundle::App::AssetBundles {
void RegisterProjectAssetBundleManager();
} // namespace PipkinBundle::App::AssetBundles
namespace PipkinApp::Project {
void RegisterBackButtonController();
void RegisterLoadingSpinner();
void RegisterNavigateToErrorSceneController();
void RegisterProjectNavigator();
void RegisterProjectOptions();
void RegisterSkinnyAliases();
} // namespace PipkinApp::Project
namespace PipkinApp::Content {
void RegisterContentInfo();
void RegisterDynamicsManager();
void RegisterGraphicsSettings();
void RegisterPhysics2DSettings();
void RegisterTagManager();
void RegisterTimeManager();
} // namespace PipkinApp::Content
// This and the next function live at global scope, so they are called below without a qualifier;
// moving them into a namespace here would declare different functions.
void RegisterGameContentInfos();
void RegisterGlueComponents();
namespace PipkinApp::UI {
void RegisterUIButton();
} // namespace PipkinApp::UI
namespace PipkinApp::Scenes {
void RegisterIntroSceneController();
void RegisterSkinnyAppSceneController();
void RegisterTitleSceneController();
} // namespace PipkinApp::Scenes
namespace PipkinBundle::Utils {
void RegisterMeshAudioAnimator();
} // namespace PipkinBundle::Utils

void RegisterHosting() {
    static bool registered = false;
    // The flag is set before the first registration runs, so a call made from within one of them
    // returns at once instead of registering everything twice. It is a plain bool without a lock,
    // so calls are expected from one thread at a time.
    if (std::exchange(registered, true)) return;
    // Naming each function here also makes the linker keep its object file when the code is linked
    // from a static library. A new part needs a declaration above and a call in this list, placed
    // where its registration order should fall.
    VumoContentDownloader::RegisterDownloader();
    PipkinBundle::App::AssetBundles::RegisterProjectAssetBundleManager();
    PipkinApp::Project::RegisterBackButtonController();
    PipkinApp::Content::RegisterContentInfo();
    PipkinApp::Content::RegisterDynamicsManager();
    RegisterGameContentInfos();
    RegisterGlueComponents();
    PipkinApp::Content::RegisterGraphicsSettings();
    PipkinApp::Project::RegisterLoadingSpinner();
    PipkinApp::Project::RegisterNavigateToErrorSceneController();
    PipkinApp::Content::RegisterPhysics2DSettings();
    PipkinApp::Project::RegisterProjectNavigator();
    PipkinApp::Project::RegisterProjectOptions();
    PipkinApp::Project::RegisterSkinnyAliases();
    PipkinApp::Content::RegisterTagManager();
    PipkinApp::Content::RegisterTimeManager();
    PipkinApp::UI::RegisterUIButton();
    PipkinApp::Scenes::RegisterIntroSceneController();
    PipkinApp::Scenes::RegisterSkinnyAppSceneController();
    PipkinApp::Scenes::RegisterTitleSceneController();
    PipkinBundle::Utils::RegisterMeshAudioAnimator();
}

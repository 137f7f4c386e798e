// The app's library: what the library registers, in the order it is registered.
#include "app/RegisterApp.h"

#include <utility>

// Each file that registers something does it in a function beside what it registers.
namespace VumoBundleUserMigration {
void RegisterBundleUserMigrationViews();
} // namespace VumoBundleUserMigration
namespace VumoProductPromo {
void RegisterDownloadedBundleSubsApp();
void RegisterFamilyAppLists();
void RegisterProductPromoController();
void RegisterProductPromoDefinition();
void RegisterProductPromoPageComponents();
void RegisterProductPromoScroll();
void RegisterProductPromoVideoPlayer();
} // namespace VumoProductPromo
namespace PipkinBundle::Store {
void RegisterInfoPopupView();
void RegisterDownloadErrorViews();
} // namespace PipkinBundle::Store
namespace PipkinBundle::Store::CrossAppNavigation {
void RegisterCrossAppNavigation();
} // namespace PipkinBundle::Store::CrossAppNavigation
namespace PipkinBundle::App::Services {
void RegisterPipkinBundleServicesManager();
} // namespace PipkinBundle::App::Services
namespace PipkinBundle::Scenes {
void RegisterStartupSceneTypes();
} // namespace PipkinBundle::Scenes
namespace PipkinApp {
void RegisterVersionLabel();
} // namespace PipkinApp

void RegisterApp() {
    static bool registered = false;
    if (std::exchange(registered, true)) return;
    VumoBundleUserMigration::RegisterBundleUserMigrationViews();
    VumoProductPromo::RegisterDownloadedBundleSubsApp();
    VumoProductPromo::RegisterFamilyAppLists();
    PipkinBundle::Store::RegisterInfoPopupView();
    VumoProductPromo::RegisterProductPromoController();
    VumoProductPromo::RegisterProductPromoDefinition();
    VumoProductPromo::RegisterProductPromoPageComponents();
    VumoProductPromo::RegisterProductPromoScroll();
    VumoProductPromo::RegisterProductPromoVideoPlayer();
    PipkinBundle::Store::CrossAppNavigation::RegisterCrossAppNavigation();
    PipkinBundle::Store::RegisterDownloadErrorViews();
    PipkinBundle::App::Services::RegisterPipkinBundleServicesManager();
    PipkinBundle::Scenes::RegisterStartupSceneTypes();
    PipkinApp::RegisterVersionLabel();
}

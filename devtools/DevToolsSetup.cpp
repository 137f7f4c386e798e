/*
 * Adds the developer pages to the overlay it is given and can start an unattended capture run.
 * Install only adds pages and may select one, while CaptureAllScreens makes a controller of its
 * own, configures it and quits the app from the completion callback, whether or not the run
 * completed.
 */
#include "devtools/DevToolsSetup.h"

#include "devtools/CrashTest.h"
#include "devtools/DevUI.h"
#include "devtools/StoreLocalizationViewController.h"
#include "devtools/StoreWebServicePrefsDevUI.h"
#include "devtools/TextLabelPage.h"

#include "engine/core/Application.h"
#include "engine/core/Debug.h"

#include <cstdlib>
#include <memory>

namespace VumoDebug {

void DevToolsSetup::Install(DevUI& overlay) {
    CrashLogger::Initialize(overlay);
    VumoStore::StoreWebServicePrefsDevUI::Install(overlay);
    VumoStore::Dev::StoreLocalizationViewController::Install(overlay);
    TextLabelPage::Install(overlay);
    // A developer may open the overlay on a page of their choice (PIPKIN_DEVELOPER_PAGE=Downloads).
    if (const char* page = std::getenv("PIPKIN_DEVELOPER_PAGE"); page && *page) overlay.SelectPageWhenAdded(page);
}

void DevToolsSetup::CaptureAllScreens(DevUI& overlay, const char* folder) {
    if (!folder || !*folder) return;
    auto controller = std::make_shared<VumoStore::Dev::StoreLocalizationViewController>();
    // The local pointer ends with this method while the capture goes on, so the overlay is handed
    // the controller before the start.
    overlay.Keep(controller);
    controller->OutputRoot = folder;
    VumoStore::Dev::AutoPlayConfig config;
    config.Restart = true;
    config.DelaySeconds = 0.1f;
    config.IncludeAllLanguages = true;
    config.CaptureScreenshots = true;
    controller->StartAutomatedCapture(config, [](bool completed) {
        engine::Debug::Log(completed ? "[Capture] every screen written" : "[Capture] the run did not complete");
        engine::Application::Quit();
    });
}

} // namespace VumoDebug

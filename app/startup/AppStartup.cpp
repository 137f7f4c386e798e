#include "app/startup/AppStartup.h"

#include "app/startup/FirstScene.h"

namespace PipkinApp {

namespace {
AppStartup::Options g_Options;
}

void AppStartup::Register(const Options& options) {
    g_Options = options;
    FirstScene::Register();
}

std::string AppStartup::FirstScene() { return FirstScene::kAssetPath; }

const AppStartup::Options& AppStartup::options() { return g_Options; }

} // namespace PipkinApp

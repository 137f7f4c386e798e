// The plant lab's file paths under the app's data folder.
#include "games/plant_lab/savedata/FilePaths.h"

#include "engine/io/Paths.h"

namespace Gruvio::FilePaths {

std::filesystem::path ApplicationSaveData() {
    return engine::Paths::persistentDataPath() / "application" / "application.data";
}

std::filesystem::path ChartScreenshot() {
    return engine::Paths::persistentDataPath() / "application" / "chartscreenshot.png";
}

} // namespace Gruvio::FilePaths

// Where the plant lab keeps its files: "application/" in the app's data folder (the XDG data
// folder on the desktop).
#pragma once

#include "games/plant_lab/Export.h"

#include <filesystem>

namespace Gruvio::FilePaths {

// <data folder>/application/application.data; its backup is that with ".bak" appended.
GAMES_PLANT_LAB_API std::filesystem::path ApplicationSaveData();
// <data folder>/application/chartscreenshot.png.
GAMES_PLANT_LAB_API std::filesystem::path ChartScreenshot();

} // namespace Gruvio::FilePaths

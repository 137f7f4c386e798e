// Reading the scene's device filters from the game's content.
#include "games/nature/scenes/DeviceFilters.h"

#include "games/nature/scenes/SceneParts.h"

#include "engine/core/TextAsset.h"

#include <string>

namespace Feldra::Scenes {

namespace {

// Builds the content path from the name, so "Shadows" is looked up at Filters/Shadows.json. A
// missing asset returns null before any parsing.
NatureDeviceFilters::Filter ReadFilter(const char* name) {
    const std::string path = std::string("Filters/") + name + ".json";
    auto text = GameArt<engine::TextAsset>(path);
    if (!text) return nullptr;
    // The path goes along with the text, though the content has already been loaded by this point.
    return GamesKit::Zuduze::ReadDeviceLockFilterText(text->bytesString(), path);
}

} // namespace

// Each string has to match its JSON file's name exactly. A misspelt one raises no error here and
// just leaves that field null. Nothing is cached, so a second call reads every filter again.
NatureDeviceFilters LoadDeviceFilters() {
    NatureDeviceFilters f;
    f.HighResWater = ReadFilter("HighResWater");
    f.HighResZoomViewQualitySettings = ReadFilter("HighResZoomViewQualitySettings");
    f.Antialiasing = ReadFilter("Antialiasing");
    f.UseLODOverview = ReadFilter("UseLODOverview");
    f.UseLODZoomview = ReadFilter("UseLODZoomview");
    f.HighResTextureLock = ReadFilter("HighResTextureLock");
    f.SuperHighResTextureLock = ReadFilter("SuperHighResTextureLock");
    f.HighResSkyboxTextureLock = ReadFilter("HighResSkyboxTextureLock");
    f.SmallScreen = ReadFilter("SmallScreen");
    f.Shadows = ReadFilter("Shadows");
    return f;
}

} // namespace Feldra::Scenes

// WispenDevUI: the ghost house's page of the developer overlay ("Ghost house"), placed in the base
// scene in developer mode only. It holds the forced victims' buttons (ForceVictimDebug), prints the
// messenger's table (PrintContentsOfMessenger) and exports the frames the ghost shows as a
// Wavefront OBJ file (ObjExporter) into the app's data folder, under a name made from the
// animation's. It changes nothing unless a developer presses.
#pragma once

#include "games/ghost_house/Export.h"

#include "engine/core/Component.h"

#include <filesystem>
#include <string>

namespace Wispen {

class ForceVictimDebug;

class GAMES_GHOST_HOUSE_API WispenDevUI : public engine::Component {
public:
    static constexpr const char* PageName = "Ghost house";
    // The folder of the app's data folder the exports go to.
    static constexpr const char* ExportFolder = "ObjExports";

    // Logs the messenger's table.
    void PrintMessengerTable();
    // Writes the frames of the animation the ghost shows (its still mesh when it shows none);
    // the file written, or empty when there was no ghost or the file could not be written.
    std::filesystem::path ExportGhostFrames();
    // The file name for an animation: its letters, digits, '-' and '_' (any other character
    // becomes '_'), ".obj" after; "Ghost.obj" for no name.
    static std::string ExportFileName(const std::string& animationName);

    // Draws the page with the current Dear ImGui context.
    void OnDrawDevUI();
    void OnEnable() override;
    void OnDisable() override;

private:
    int m_PageId = -1;
    std::string m_LastExport;
};

} // namespace Wispen

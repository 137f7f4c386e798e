// ForceVictimDebug: the two choices and their buttons.
#include "games/ghost_house/house/ForceVictimDebug.h"

#include "games/ghost_house/house/VictimRoster.h"

#include "engine/input/Screen.h"
#include "engine/io/ProcessState.h"

#include <imgui.h>

namespace Wispen {

namespace {
// A choice a developer made holds for the process (across visits); a test starts without one.
const bool kForcedVictimsReset =
    engine::ProcessState::Register(engine::ProcessState::Stage::Services, "ghost house: the forced victims", [] {
        ForceVictimDebug::currentForceVictim.clear();
        ForceVictimDebug::nextForceVictim.clear();
    });
} // namespace

bool ForceVictimDebug::Step(int& index, std::string& choice) {
    if (!VictimMetaData::EnsureLoaded()) return false; // (the load says why)
    const auto& names = VictimMetaData::vmdInstance->victimNames;
    if (names.empty()) return false;
    index = index + 1 >= static_cast<int>(names.size()) ? 0 : index + 1;
    choice = names[static_cast<size_t>(index)];
    return true;
}

bool ForceVictimDebug::PressCurrentVictim() { return Step(currentVictimIndex, currentForceVictim); }

bool ForceVictimDebug::PressNextVictim() { return Step(nextVictimIndex, nextForceVictim); }

void ForceVictimDebug::Draw() {
    if (!VictimMetaData::vmdInstance && !VictimMetaData::EnsureLoaded()) return;
    const ImVec2 size(0.1f * static_cast<float>(engine::Screen::width()),
                      0.1f * static_cast<float>(engine::Screen::height()));
    // (an empty choice still needs a label of its own for Dear ImGui)
    if (ImGui::Button((currentForceVictim + "##currentForceVictim").c_str(), size)) PressCurrentVictim();
    ImGui::SameLine(0.0f, 0.0f);
    if (ImGui::Button((nextForceVictim + "##nextForceVictim").c_str(), size)) PressNextVictim();
}

} // namespace Wispen

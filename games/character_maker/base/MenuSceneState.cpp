// The start menu's statics and their reset under the game's scope.
#include "games/character_maker/base/MenuSceneState.h"

#include "games/character_maker/base/Statics.h"

#include "engine/io/ProcessState.h"

namespace Dolbo {

// Holds the start menu's statics and ties their reset to the game's scope. The starting values
// here and those set by CleanStaticVariables have to agree, or a later visit would begin
// differently from the first.
std::string MenuSceneState::activeScene = MenuSceneState::kMenu;
MenuSceneState::MusicSettingChange MenuSceneState::MusicSettingChangeCallback;
MenuSceneState::SoundSettingChange MenuSceneState::SoundSettingChangeCallback;

namespace {
// The constant exists for its initialiser, which makes the registration.
const bool kMenuSceneStateReset =
    engine::ProcessState::Register(kStaticsScope, engine::ProcessState::Stage::Services, "base: the start menu's state",
                                   [] { MenuSceneState::CleanStaticVariables(); });
} // namespace

void MenuSceneState::CleanStaticVariables() {
    activeScene = kMenu;
    MusicSettingChangeCallback = nullptr;
    SoundSettingChangeCallback = nullptr;
}

} // namespace Dolbo

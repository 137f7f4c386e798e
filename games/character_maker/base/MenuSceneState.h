// MenuSceneState: the start menu's statics, which outlive its scene: which part of the game is
// showing (activeScene, "Menu" until the editor controller is created and sets "InGame") and the
// two optional callbacks raised when the application resumes, the music's and then the sounds'.
// They sit below every feature so that the editor can set activeScene without knowing the menu;
// the start menu's controller (show/MenuScene.h) reaches them as its own. The game's static reset
// puts all three back: "Menu", and no callbacks (a callback left from a visit would call into
// objects gone with it).
#pragma once

#include "games/character_maker/Export.h"

#include <functional>
#include <string>

namespace Dolbo {

struct GAMES_CHARACTER_MAKER_API MenuSceneState {
    using MusicSettingChange = std::function<void()>;
    using SoundSettingChange = std::function<void()>;

    static inline constexpr const char* kMenu = "Menu";
    static inline constexpr const char* kInGame = "InGame";

    static std::string activeScene;
    static MusicSettingChange MusicSettingChangeCallback;
    static SoundSettingChange SoundSettingChangeCallback;

    // activeScene "Menu", both callbacks none.
    static void CleanStaticVariables();
};

} // namespace Dolbo

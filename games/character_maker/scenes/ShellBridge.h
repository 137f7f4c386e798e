// ShellBridge: where the character maker meets the app that hosts it.
//   - The way out: the editor's exit sets the intro's exit flag and loads "Dolbo_IntroScene",
//     whose IntroSceneActivator (filled here with the game's hooks) resets every static of the
//     game and asks the project navigator for the home menu; the intro's MoviePlayer then loads
//     nothing.
//   - LayerMask: the game's layer names from its content description (built-in resource
//     "Dolbo/ContentInfo"), for the few places that look a layer up by name.
#pragma once

#include "games/character_maker/Export.h"

#include <string>
#include <vector>

namespace engine {
class GameObject;
template <class T>
class Ref;
} // namespace engine

namespace Dolbo {

struct GAMES_CHARACTER_MAKER_API ShellBridge {
    // Fills the intro's IntroSceneActivator hooks with the game's: the movie player's flag, the
    // game's statics (the whole "Dolbo" scope, after the navigator was asked, so that nothing the
    // navigator's first step reads is gone) and the persistent objects of the kit's toolkits.
    static void InstallIntroHooks();
    // The intro's activator on `go`, with the hooks installed first; `introSceneController` is
    // the object it switches on when the intro is the way out.
    static void AddIntroSceneActivator(const engine::Ref<engine::GameObject>& go,
                                       const engine::Ref<engine::GameObject>& introSceneController);
    // The editor's exit: sets ManuelActivate and loads the intro with a single-scene load.
    static void LeaveEditor();
    // How many times the intro ran the exit clean-up in this process (tests read it).
    static inline int timesLeft = 0;
};

class GAMES_CHARACTER_MAKER_API LayerMask {
public:
    // Each loads the map afresh and forwards to the shell's operation of the same name: a
    // name's index is its layer, an absent name -1, a layer outside 0..31 logs and gives "".
    static int GetMask(const std::vector<std::string>& names);
    static int NameToLayer(const std::string& name);
    static std::string LayerToName(int layer);
    // The layer names of the game's content description; empty when the resource is missing.
    static std::vector<std::string> Map();
};

} // namespace Dolbo

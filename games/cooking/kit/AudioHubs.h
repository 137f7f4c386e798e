// The kitchen's two banks of named sounds, read by name by the parts that play them: the selection
// bank of character select (five effects) and the game bank of the kitchen (70 effects and loops).
// An entry the scene leaves empty plays nothing (the sound player ignores an empty asset).
#pragma once

#include "games/cooking/Export.h"

#include "games/cooking/kit/SoundPlayer.h"

#include "games/kit/behaviour/SingleBehaviour.h"

#include <array>
#include <string_view>

namespace Brasko {

class GAMES_COOKING_API SelectionAudioHub : public GamesKit::Zuduze::SingleBehaviour<SelectionAudioHub> {
public:
    engine::Ref<SAEffect> PlayButton, CharacterSelectButton, BackButton, DownButton, ReleaseButton;
};

// One entry of the game bank: its name and whether it is a loop.
struct GameSoundName {
    std::string_view name;
    bool loop;
};

// The game bank's entries in their fixed order.
GAMES_COOKING_API const std::array<GameSoundName, 70>& GameSoundNames();

class GAMES_COOKING_API GameAudioHub : public GamesKit::Zuduze::SingleBehaviour<GameAudioHub> {
public:
    // The entry by its name (an effect or a loop, as the table says); null for a name not in it.
    engine::Ref<SABase> Sound(std::string_view name) const;
    engine::Ref<SAEffect> Effect(std::string_view name) const;
    engine::Ref<SALoop> Loop(std::string_view name) const;
    // Fills the entry; false (logged) for a name not in the table or an asset of the wrong kind.
    bool SetSound(std::string_view name, engine::Ref<SABase> sound);

private:
    std::array<engine::Ref<SABase>, 70> m_Sounds;
};

} // namespace Brasko

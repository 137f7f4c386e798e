// AnimControl: the editor's face player, the friend characters' shared one
// (framework/presentation/Characters/FacePlayer.h), whose rows' sounds go through the game's
// sound front. Play3D starts a catalogue row (Animations3DClass.h) on the rig's clip player;
// then, frame by frame, each key of the row's eye and mouth tracks plays its expression on every
// eye, eyebrow and mouth sprite once its time has passed (real, unscaled time since Play3D), and
// the row's sound plays once its delay has passed, a voice only while the character has a mouth.
// It knows no editor: the director and the editor call it.
#pragma once

#include "games/character_maker/Export.h"

#include "games/character_maker/character/Animations3DClass.h"

#include "framework/presentation/Characters/FacePlayer.h"

namespace Dolbo {

class GAMES_CHARACTER_MAKER_API AnimControl : public VumoCharacters::FacePlayer {
public:
    // Registers the operations other objects reach by name.
    static void RegisterMessages();

protected:
    void PlayRowSound(const engine::Ref<engine::AudioClip>& clip) override;
};

} // namespace Dolbo

// The shared kit's sound player: what it adds to the program is the player's, its loop sources'
// and the sound audition's component types by name. (A game that names the touch and audio library
// as its own registers the library's types under its namespace too: RegisterZuduze.h.)
#include "games/kit/sound/RegisterGamesKitSound.h"

#include "games/kit/sound/SAEditorTestEffect.h"
#include "games/kit/sound/VovadiDudov.h"

#include "engine/core/Type.h"
#include "engine/core/TypeOf.h"

void RegisterGamesKitSound() {
    static const bool once = [] {
        engine::TypeRegistry::Register<GamesKit::Zuduze::VovadiDudov>();
        engine::TypeRegistry::Register<GamesKit::Zuduze::SASource>();
        engine::TypeRegistry::Register<GamesKit::Zuduze::SAEditorTestEffect>();
        return true;
    }();
    (void)once;
}

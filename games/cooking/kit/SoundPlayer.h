// The kitchen's sound player: the shared player (games/kit/sound/VovadiDudov.h) under the kitchen's
// policy (CookingKitPolicy): ten effect sources handed out in turn (1, 2, ..., 9, 0), five loop
// sources on a stack, play ids 1 ... 99999, 0, 1, ..., each clip of a set once before any repeats.
// A loop renewed with the caller's volume and pitch plays at that volume without its fade; its
// source fades again once it is back on the stack.
#pragma once

#include "games/cooking/Export.h"

#include "games/kit/sound/SABase.h"
#include "games/kit/sound/VovadiDudov.h"

#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

namespace Brasko {

using GamesKit::Zuduze::SABase;
using GamesKit::Zuduze::SAEffect;
using GamesKit::Zuduze::SALoop;
using GamesKit::Zuduze::SASource;

class GAMES_COOKING_API VovadiDudov : public GamesKit::Zuduze::VovadiDudov {
public:
    VovadiDudov();
    VovadiDudov(const VovadiDudov& o) = default;

    // The enabled player when it is the kitchen's, else null.
    static engine::Ref<VovadiDudov> Instance();
};

GAMES_COOKING_API engine::Ref<VovadiDudov> AddSoundPlayer(engine::GameObject& host);

} // namespace Brasko

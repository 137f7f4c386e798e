// The kitchen's policy for the shared sound player.
#include "games/cooking/kit/SoundPlayer.h"

#include "games/cooking/kit/TouchManager.h"

#include "engine/core/GameObject.h"

namespace Brasko {

// Sets the kitchen's policy and source counts while the component is being constructed, so a
// player added by AddSoundPlayer already has them when the host's AddComponent returns it.
VovadiDudov::VovadiDudov() {
    policy = CookingKitPolicy();
    EffectSrcCount = 10;
    LoopSrcCount = 5;
}

engine::Ref<VovadiDudov> VovadiDudov::Instance() {
    auto player = GamesKit::Zuduze::VovadiDudov::Instance();
    return player ? player.As<VovadiDudov>() : nullptr;
}

engine::Ref<VovadiDudov> AddSoundPlayer(engine::GameObject& host) { return host.AddComponent<VovadiDudov>(); }

} // namespace Brasko

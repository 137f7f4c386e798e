// The food code's sound, smoke and inner-collision slots filled from "Game" (see the header).
#include "games/cooking/scenes/FoodHookup.h"

#include "games/cooking/food/FoodToolContext.h"
#include "games/cooking/kit/AudioHubs.h"
#include "games/cooking/kit/ParticleHub.h"
#include "games/cooking/kit/SoundPlayer.h"
#include "games/cooking/physics/Physics.h"

namespace Brasko {

// The first two slots are assigned through references, so filling again replaces a handler and
// never stacks a second one.
void FoodHookup::Fill() {
    FoodToolContext::PlayEffect() = [](const std::string& name, float volume) {
        // Hub and player are looked up on each call, not captured, so the handler keeps neither
        // alive; if either is absent the sound is dropped.
        auto hub = GameAudioHub::Instance();
        auto player = VovadiDudov::Instance();
        if (!hub || !player) return;
        if (auto effect = hub->Effect(name)) player->PlayEffect(effect, volume, -1.0f);
    };
    FoodToolContext::FireSmoke() = [](const engine::Vector3& at) {
        if (auto hub = ParticleHub::Instance()) hub->FireEffect(hub->FoodSmoke, at, 1);
    };
    SetFoodInnerCollisionSource([] {
        // Asked afresh each time, so a change of tool needs no refill; with no current tool the
        // answer is false.
        const FoodToolSettings* tool = FoodToolContext::Tool();
        return tool && tool->AllowFoodInnerCollision;
    });
}

void FoodHookup::Clear() {
    // The slots are not members and outlast the component, so they must be emptied by hand.
    FoodToolContext::PlayEffect() = nullptr;
    FoodToolContext::FireSmoke() = nullptr;
    SetFoodInnerCollisionSource(nullptr);
}

void FoodHookup::Awake() { Fill(); }

void FoodHookup::OnDestroy() { Clear(); }

} // namespace Brasko

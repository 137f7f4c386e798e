// The authored block's one pop, then it stands still without its clip player.
#include "games/inventions/items/BlockAnimation.h"

#include "games/inventions/items/CraneBlock.h"

#include "engine/anim/Animation.h"
#include "engine/core/Object.h"

namespace Tinkra::Scripts::Items {

// Start plays the landing clip on the model and starts a routine that looks at each frame's end
// until no clip plays, then destroys the clip player and this component.
void BlockAnimation::Start() {
    if (model)
        if (auto clips = model->GetComponent<engine::Animation>()) clips->Play(CraneBlock::kLandingClip);
    StartCoroutine(SettleWhenStill());
}

engine::Routine BlockAnimation::SettleWhenStill() {
    for (;;) {
        co_await engine::WaitForEndOfFrame();
        // Looked up anew each frame; a missing model or player counts as settled, so the routine
        // still ends.
        auto clips = model ? model->GetComponent<engine::Animation>() : nullptr;
        if (clips && clips->isPlaying()) continue;
        if (clips) engine::Object::Destroy(clips);
        engine::Object::Destroy(SelfRef<BlockAnimation>());
        co_return;
    }
}

void BlockAnimation::OnAfterInstantiate(const engine::CloneMap& map) { map.Remap(model); }

} // namespace Tinkra::Scripts::Items

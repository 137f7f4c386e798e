// The kitchen's slots for the lower floors (see the header).
#include "games/cooking/tools/KitchenHooks.h"

#include "games/cooking/base/Statics.h"

#include "engine/core/Debug.h"
#include "engine/io/ProcessState.h"

namespace Brasko {

namespace {

// A function-local static is built on the first call, so code that runs during static
// initialisation can already use it.
KitchenHooks& TheKitchenSlots() {
    static KitchenHooks hooks;
    return hooks;
}

// The reset assigns an empty set over the same object. References obtained from Get() stay valid,
// but find every slot empty.
const bool kKitchenHooksReset =
    engine::ProcessState::Register(kStaticsScope, engine::ProcessState::Stage::Services, "tools: the kitchen's hooks",
                                   [] { TheKitchenSlots() = KitchenHooks{}; });

} // namespace

KitchenHooks& KitchenHooks::Get() { return TheKitchenSlots(); }

bool KitchenHooks::EaterIsIdle() { return TheKitchenSlots().eaterIsIdle && TheKitchenSlots().eaterIsIdle(); }

void KitchenHooks::ReactToSpawnFood(FoodGameObject& food) {
    if (TheKitchenSlots().reactToSpawnFood) TheKitchenSlots().reactToSpawnFood(food);
}

// True means that the loader was asked, not that the tool has finished loading.
bool KitchenHooks::LoadTool(ToolType tool) {
    if (!TheKitchenSlots().loadTool) {
        engine::Debug::LogError("No tool loader to load tool " + std::to_string(static_cast<int>(tool)));
        return false;
    }
    TheKitchenSlots().loadTool(tool);
    return true;
}

void KitchenHooks::FadeToBlack(float seconds, bool switchTrack, std::function<void()> whenBlack) {
    if (TheKitchenSlots().fadeToBlack) {
        TheKitchenSlots().fadeToBlack(seconds, switchTrack, std::move(whenBlack));
        return;
    }
    // Here the callback runs before this call returns, so callers must have their state ready
    // beforehand. An empty callback is skipped.
    if (whenBlack) whenBlack();
}

bool KitchenHooks::IsFading() { return TheKitchenSlots().isFading && TheKitchenSlots().isFading(); }

} // namespace Brasko

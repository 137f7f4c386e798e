// The kitchen's slots for the lower floors (see the header).
#include "games/cooking/tools/KitchenHooks.h"

#include "games/cooking/base/Statics.h"

#include "engine/core/Debug.h"
#include "engine/io/ProcessState.h"

namespace Brasko {

namespace {

KitchenHooks& Slots() {
    static KitchenHooks hooks;
    return hooks;
}

const bool kKitchenHooksReset =
    engine::ProcessState::Register(kStaticsScope, engine::ProcessState::Stage::Services, "tools: the kitchen's hooks",
                                   [] { Slots() = KitchenHooks{}; });

} // namespace

KitchenHooks& KitchenHooks::Get() { return Slots(); }

bool KitchenHooks::EaterIsIdle() { return Slots().eaterIsIdle && Slots().eaterIsIdle(); }

void KitchenHooks::ReactToSpawnFood(FoodGameObject& food) {
    if (Slots().reactToSpawnFood) Slots().reactToSpawnFood(food);
}

bool KitchenHooks::LoadTool(ToolType tool) {
    if (!Slots().loadTool) {
        engine::Debug::LogError("No tool loader to load tool " + std::to_string(static_cast<int>(tool)));
        return false;
    }
    Slots().loadTool(tool);
    return true;
}

void KitchenHooks::FadeToBlack(float seconds, bool switchTrack, std::function<void()> whenBlack) {
    if (Slots().fadeToBlack) {
        Slots().fadeToBlack(seconds, switchTrack, std::move(whenBlack));
        return;
    }
    if (whenBlack) whenBlack();
}

bool KitchenHooks::IsFading() { return Slots().isFading && Slots().isFading(); }

} // namespace Brasko

// The food code's view of the kitchen's higher parts, cleared with the game's statics.
#include "games/cooking/food/FoodToolContext.h"

#include "games/cooking/base/Statics.h"

#include "engine/io/ProcessState.h"

namespace Brasko {

namespace {

// Keeps the kitchen's hooks and values in one function-local static, built on first use, so
// callers in other files don't depend on start-up order. Apart from the tool pointer, which has
// its own setter, the accessors hand out references, so a kitchen part fills or clears its slot by
// plain assignment. The registered reset assigns a fresh set in place, which keeps references
// already handed out valid.
struct ContextSlots {
    const FoodToolSettings* tool = nullptr;
    std::function<void(FoodGameObject&)> absorb;
    int trayLayer = 0;
    std::function<void(FoodGameObject&)> combine;
    std::function<void(const std::string&, float)> play;
    std::function<void(const engine::Vector3&)> smoke;
};

ContextSlots& Slots() {
    static ContextSlots slots;
    return slots;
}

const bool kFoodContextReset =
    engine::ProcessState::Register(kStaticsScope, engine::ProcessState::Stage::Services,
                                   "food: the tool, tray, eater and sound hooks", [] { Slots() = ContextSlots{}; });

} // namespace

const FoodToolSettings* FoodToolContext::Tool() { return Slots().tool; }
// Only the pointer is kept, so the settings must outlive their stay here.
void FoodToolContext::SetTool(const FoodToolSettings* settings) { Slots().tool = settings; }
std::function<void(FoodGameObject&)>& FoodToolContext::AbsorbIntoTray() { return Slots().absorb; }
int& FoodToolContext::TrayLayer() { return Slots().trayLayer; }
std::function<void(FoodGameObject&)>& FoodToolContext::ReactToCombineFood() { return Slots().combine; }
std::function<void(const std::string&, float)>& FoodToolContext::PlayEffect() { return Slots().play; }
std::function<void(const engine::Vector3&)>& FoodToolContext::FireSmoke() { return Slots().smoke; }

void FoodToolContext::Play(const std::string& name, float volume) {
    // Calling an empty std::function throws, hence the test first.
    if (const auto& play = Slots().play) play(name, volume);
}

} // namespace Brasko

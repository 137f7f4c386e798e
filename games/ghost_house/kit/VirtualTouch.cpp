// VirtualTouch: the game's one handler over the shared touch core, and its reset.
#include "games/ghost_house/kit/VirtualTouch.h"
#include "games/ghost_house/base/Statics.h"

#include "engine/core/GameObject.h"
#include "engine/io/ProcessState.h"

namespace Wispen {

namespace {
// The handler goes with the game (the next visit's first parser makes a new one), and with it the
// parsers' passes; input left busy mid-zoom or mid-greeting is free again.
const bool kReset = engine::ProcessState::Register(kStaticsScope, engine::ProcessState::Stage::Objects,
                                                   "touch: the handler and its parsers", [] {
                                                       if (VirtualTouch::VTHandler) {
                                                           auto handler = VirtualTouch::VTHandler->gameObject();
                                                           VirtualTouch::VTHandler = nullptr;
                                                           engine::Object::Destroy(handler);
                                                       }
                                                       VirtualTouch::ClearDelegates();
                                                       VirtualTouch::inputBusy = false;
                                                   });
} // namespace

GamesKit::TouchPasses& VirtualTouch::Passes() {
    static GamesKit::TouchPasses passes(kPolicy);
    return passes;
}

uint64_t VirtualTouch::AddDelegates(VirtualTouchInput test, VirtualTouchInput callback) {
    if (!VTHandler) {
        auto go = engine::GameObject::Create("VirtualTouchHandler");
        go->AddComponent<VirtualTouch>();
    }
    return Passes().Add(std::move(test), std::move(callback));
}

void VirtualTouch::RemoveDelegates(uint64_t id) { Passes().Remove(id); }

void VirtualTouch::ClearDelegates() { Passes().Clear(); }

bool VirtualTouch::HasTouchIndex(int index) { return GamesKit::HasTouchIndex(VTouches, index); }

void VirtualTouch::Awake() {
    if (VTHandler && VTHandler != this) {
        engine::Object::Destroy(gameObject());
        return;
    }
    VTHandler = this;
    engine::Object::DontDestroyOnLoad(gameObject());
}

void VirtualTouch::OnDestroy() {
    if (VTHandler == this) {
        VTHandler = nullptr;
        VTouches.clear();
    }
}

void VirtualTouch::Dispatch(const std::vector<VTouchPtr>& touches) { Passes().Dispatch(touches, inputBusy); }

void VirtualTouch::Update() { reader.Frame(VTouches, Passes(), inputBusy); }

} // namespace Wispen

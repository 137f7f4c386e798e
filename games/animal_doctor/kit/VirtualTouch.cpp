// VirtualTouch: the game's one handler over the shared touch core, its back key and its reset.
#include "games/animal_doctor/kit/VirtualTouch.h"
#include "games/animal_doctor/base/Statics.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/io/ProcessState.h"

namespace Pawlo {

namespace {
// The handler goes with the game, and with it every listener, the back key's targets and a busy
// flag left set mid-switch.
const bool kTouchReset = engine::ProcessState::Register(kStaticsScope, engine::ProcessState::Stage::Objects,
                                                        "touch: the handler and its listeners", [] {
                                                            if (VirtualTouch::VTHandler) {
                                                                auto handler = VirtualTouch::VTHandler->gameObject();
                                                                VirtualTouch::VTHandler = nullptr;
                                                                engine::Object::Destroy(handler);
                                                            }
                                                            VirtualTouch::VTouches.clear();
                                                            VirtualTouch::ClearDelegates();
                                                            VirtualTouch::inputBusy = false;
                                                            VirtualTouch::backKeyGoHome = nullptr;
                                                            VirtualTouch::backKeyGoBack = nullptr;
                                                        });
} // namespace

GamesKit::TouchPasses& VirtualTouch::Passes() {
    static GamesKit::TouchPasses passes(kPolicy);
    return passes;
}

uint64_t VirtualTouch::AddDelegates(VirtualTouchInput test, VirtualTouchInput callback) {
    return Passes().Add(std::move(test), std::move(callback));
}

void VirtualTouch::RemoveDelegates(uint64_t id) { Passes().Remove(id); }

void VirtualTouch::ClearDelegates() { Passes().Clear(); }

void VirtualTouch::CleanUp() {
    if (VTHandler) VTHandler->ResetMouseTouch();
    ClearDelegates();
    inputBusy = false;
}

VirtualTouch* VirtualTouch::EnsureHandler() {
    if (!VTHandler) engine::GameObject::Create("VirtualTouchHandler")->AddComponent<VirtualTouch>();
    return VTHandler;
}

void VirtualTouch::ResetMouseTouch() { reader.EndReleasedMouseTouch(VTouches); }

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

void VirtualTouch::Update() {
    if (VTHandler != this) return;
    if (inputBusy) {
        // Nothing is read, but a mouse button let go meanwhile ends the stand-in finger, which
        // would otherwise come back as held once the input is free.
        if (reader.hasMouseTouch() && !engine::Input::GetMouseButton(0)) reader.DropMouseTouch();
        // (and no record of a frame before lingers as this frame's)
        VTouches.clear();
        return;
    }
    // (reads, runs both passes, then ends a mouse touch whose button went up)
    reader.Frame(VTouches, Passes(), inputBusy);
    BackKey();
}

void VirtualTouch::BackKey() {
    if (!engine::Input::GetKeyUp(engine::KeyCode::Escape)) return;
    if (engine::SceneManager::GetActiveScene().name() == kMenuScene) return;
    if (backKeyGoHome && backKeyGoHome()) return;
    if (backKeyGoBack) backKeyGoBack();
}

} // namespace Pawlo

// VirtualTouch: the per-frame touch records and the two passes over the parsers.
#include "games/ghost_house/kit/VirtualTouch.h"
#include "games/ghost_house/base/Statics.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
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

std::vector<VirtualTouch::PassPair>& VirtualTouch::Passes() {
    static std::vector<PassPair> passes;
    return passes;
}

uint64_t VirtualTouch::AddDelegates(VirtualTouchInput test, VirtualTouchInput callback) {
    static uint64_t nextId = 1;
    if (!VTHandler) {
        auto go = engine::GameObject::Create("VirtualTouchHandler");
        go->AddComponent<VirtualTouch>();
    }
    const uint64_t id = nextId++;
    Passes().push_back({id, std::move(test), std::move(callback)});
    return id;
}

void VirtualTouch::RemoveDelegates(uint64_t id) {
    auto& p = Passes();
    for (auto it = p.begin(); it != p.end(); ++it)
        if (it->id == id) {
            p.erase(it);
            return;
        }
}

void VirtualTouch::ClearDelegates() { Passes().clear(); }

bool VirtualTouch::HasTouchIndex(int index) {
    for (auto& t : VTouches)
        if (t->touchIndex == index) return true;
    return false;
}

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

void VirtualTouch::Dispatch(const std::vector<VTouchPtr>& touches) {
    // Parsers may enable or disable others while handling a touch: walk a snapshot.
    const std::vector<PassPair> passes = Passes();
    auto passing = [](const VTouchPtr& t) {
        return !inputBusy || t->phase == engine::TouchPhase::Ended || t->phase == engine::TouchPhase::Canceled;
    };
    for (auto& t : touches)
        if (passing(t))
            for (auto& p : passes) p.test(t);
    for (auto& t : touches)
        if (passing(t))
            for (auto& p : passes) p.callback(t);
}

void VirtualTouch::Update() {
    const int count = engine::Input::touchCount();
    VTouches.clear();
    if (count >= 1 && count <= kMaxTouches) {
        for (const engine::Touch& t : engine::Input::touches()) VTouches.push_back(std::make_shared<VTouch>(t));
    } else if (count == 0 && engine::Input::GetMouseButtonDown(0)) {
        hasMouseTouch = true;
    }
    if (hasMouseTouch && count == 0) {
        auto t = std::make_shared<VTouch>();
        const engine::Vector3 m = engine::Input::mousePosition();
        t->position = t->rawPosition = {m.x, m.y, 0.0f};
        t->deltaPosition = {m.x - prevMousePos.x, m.y - prevMousePos.y};
        t->touchIndex = 0;
        t->deltaTime = engine::Time::deltaTime();
        prevMousePos = m;
        if (engine::Input::GetMouseButtonDown(0)) t->phase = engine::TouchPhase::Began;
        else if (engine::Input::GetMouseButtonUp(0)) t->phase = engine::TouchPhase::Ended;
        else if (t->deltaPosition.x * t->deltaPosition.x + t->deltaPosition.y * t->deltaPosition.y < 1e-10f)
            t->phase = engine::TouchPhase::Stationary;
        else t->phase = engine::TouchPhase::Moved;
        VTouches.push_back(t);
    } else if (VTouches.empty()) {
        return;
    }
    Dispatch(VTouches);
    if (hasMouseTouch && engine::Input::GetMouseButtonUp(0)) {
        hasMouseTouch = false;
        VTouches.clear();
    }
}

} // namespace Wispen

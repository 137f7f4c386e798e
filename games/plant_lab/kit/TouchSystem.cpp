// The touch system's deferred registration, its delivery of new presses and its per-frame step
// of the retained states (see the header).
#include "games/plant_lab/kit/TouchSystem.h"

#include "engine/core/Component.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Type.h"

#include <algorithm>
#include <string>

namespace Gruvio {

namespace {

std::string ReceiverName(const TouchSystem::Receiver& r) {
    if (auto* c = dynamic_cast<engine::Component*>(r.get())) return c->gameObject()->name();
    const ITouchReceiver& receiver = *r;
    return engine::Type::DottedName(typeid(receiver));
}

void EraseFirst(std::vector<TouchSystem::Receiver>& list, const TouchSystem::Receiver& r) {
    auto it = std::find(list.begin(), list.end(), r);
    if (it != list.end()) list.erase(it);
}

} // namespace

void TouchSystem::AddTouchReceiver(const Receiver& receiver) {
    auto ts = Instance();
    if (receiver && ts) ts->QueueAddTouchReceiver(receiver);
}

void TouchSystem::RemoveTouchReceiver(const Receiver& receiver) {
    auto ts = Instance();
    if (receiver && ts) ts->QueueRemoveTouchReceiver(receiver);
}

void TouchSystem::InstallReceiverHooks() { TouchReceivers::SetHooks(&AddTouchReceiver, &RemoveTouchReceiver); }

void TouchSystem::QueueAddTouchReceiver(const Receiver& r) { _touchReceiversToAdd.push_back(r); }

void TouchSystem::QueueRemoveTouchReceiver(const Receiver& r) {
    _touchReceiversToRemove.push_back(r);
    EraseFirst(_touchReceiversToAdd, r);
}

void TouchSystem::Insert(const Receiver& r) {
    const int p = r->GetTouchPriority();
    for (auto it = _touchReceivers.begin(); it != _touchReceivers.end(); ++it) {
        if (*it == r) {
            engine::Debug::LogWarning(std::string(kTwiceLog) + ReceiverName(r) + " twice");
            return;
        }
        if ((*it)->GetTouchPriority() < p) {
            _touchReceivers.insert(it, r);
            return;
        }
    }
    _touchReceivers.push_back(r);
}

void TouchSystem::OnTouch(const STTouchList& touches) {
    for (const Receiver& r : _touchReceiversToRemove) EraseFirst(_touchReceivers, r);
    _touchReceiversToRemove.clear();
    // Insertion asks receivers their priority; the queue is taken first so that one queued from
    // there waits for the next delivery.
    const std::vector<Receiver> adding = std::move(_touchReceiversToAdd);
    _touchReceiversToAdd.clear();
    for (const Receiver& r : adding) Insert(r);
    for (const auto& record : touches) {
        const STTouchRef touch = LabTouch(record);
        if (!touch || touch->Used || touch->State != STTouchState::Press) continue;
        // A receiver may queue or unqueue others while it is asked: the list is walked as it
        // stands at the start of this touch.
        const std::vector<Receiver> receivers = _touchReceivers;
        for (const Receiver& r : receivers) {
            if (!r->ShouldReceiveTouch(touch)) continue;
            touch->Used = true;
            r->ReceiveTouch(touch);
            break;
        }
    }
}

void TouchSystem::Connect() {
    if (library) return;
    library = GamesKit::Zuduze::DedozaZazad::Instance();
    if (library)
        library->AddTouchDelegate(GamesKit::Zuduze::DedozaZazad::OnTouchDelegate(this, &TouchSystem::OnTouch),
                                  kDelegatePriority);
}

void TouchSystem::Awake() {
    // The hooks are the game's registration's, put in again here, so that a scene's touch system
    // hears of its receivers whatever replaced them since (tests install their own).
    InstallReceiverHooks();
    Connect();
}

void TouchSystem::Start() {
    // A library put up after the system woke still gets it, rather than a lab without touches.
    Connect();
    if (!library) engine::Debug::LogError(kNoLibraryLog);
}

void TouchSystem::Update() {
    for (size_t i = 0; i < _touchStates.size();) {
        if (_touchStates[i]->GetRetainCount() == 0) {
            _touchStates.erase(_touchStates.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        _touchStates[i]->Update();
        ++i;
    }
}

void TouchSystem::OnDestroy() {
    if (library)
        library->RemoveTouchDelegate(GamesKit::Zuduze::DedozaZazad::OnTouchDelegate(this, &TouchSystem::OnTouch));
    library = nullptr;
}

} // namespace Gruvio

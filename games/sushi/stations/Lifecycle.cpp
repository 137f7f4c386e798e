// The registry and the masters' steps.
#include "games/sushi/stations/Lifecycle.h"

#include "games/sushi/base/Statics.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/io/ProcessState.h"

#include <algorithm>

namespace Maroki {

namespace {
// The registry is static and holds bare pointers, so it would outlast the objects it points to.
// The reset only drops the pointers; it calls no master's _Unsetup.
const bool kRootReset = engine::ProcessState::Register(kStaticsScope, engine::ProcessState::Stage::Services,
                                                       "restaurant: the scene root and its masters", [] {
                                                           Root::root = nullptr;
                                                           Root::masterBehaviours.clear();
                                                       });
} // namespace

void Root::SetRoot(engine::Component* newRoot) {
    masterBehaviours = {};
    root = newRoot;
}

void Root::AddMaster(MasterBehaviour* master) {
    if (!root) return;
    // The list's order is the order the masters are stepped in. Duplicates aren't checked here;
    // the _started flag in Start keeps a master from being added twice.
    masterBehaviours.push_back(master);
}

void Root::RemoveMaster(MasterBehaviour* master) {
    if (!root) return;
    auto it = std::find(masterBehaviours.begin(), masterBehaviours.end(), master);
    if (it != masterBehaviours.end()) masterBehaviours.erase(it);
}

void Root::ForgetRoot(engine::Component* goingRoot) {
    // A new root may have registered before the old one is destroyed; the late goodbye of the old
    // one must not wipe the new one's masters.
    if (root != goingRoot) return;
    root = nullptr;
    masterBehaviours.clear();
}

void MasterBehaviour::_Init() {
    trans = transform().get();
    components.clear();
    Root::AddMaster(this);
    Init();
}

void MasterBehaviour::_Setup() {
    Setup();
    // Walked by index with the size read anew, because a Setup may add a sub-object and make the
    // vector reallocate. One added that way is still set up in this same pass.
    for (size_t i = 0; i < components.size(); ++i) components[i]->Setup();
}

void MasterBehaviour::_Unsetup() {
    if (_unset) return;
    _unset = true;
    // The reverse of _Setup: the sub-objects let go first, while what the master set up still
    // stands.
    for (auto& c : components) c->Unsetup();
    Unsetup();
    Root::RemoveMaster(this);
}

void MasterBehaviour::_LateSetup() {
    LateSetup();
    for (size_t i = 0; i < components.size(); ++i) components[i]->LateSetup();
}

bool MasterBehaviour::Steps() const { return enabled() && gameObjectPtr() && gameObjectPtr()->activeSelf(); }

void MasterBehaviour::_Tick() {
    if (!Steps()) return;
    Tick();
    for (size_t i = 0; i < components.size(); ++i) components[i]->Tick();
}

void MasterBehaviour::_LateTick() {
    if (!Steps()) return;
    LateTick();
    for (size_t i = 0; i < components.size(); ++i) components[i]->LateTick();
}

void MasterBehaviour::_FixedTick() {
    if (!Steps()) return;
    FixedTick();
    for (size_t i = 0; i < components.size(); ++i) components[i]->FixedTick();
}

void MasterBehaviour::AddSubComponent(const std::shared_ptr<SubComponent>& sub) {
    if (!sub) return;
    // Owner and transform are set before Init so that Init can use them. Adding a listed
    // sub-object again runs its Init again but doesn't list it twice.
    sub->master = this;
    sub->trans = trans;
    sub->Init();
    if (std::find(components.begin(), components.end(), sub) == components.end()) components.push_back(sub);
}

void MasterBehaviour::Start() {
    if (_started) return;
    _started = true;
    _Init();
    _Setup();
}

void MasterBehaviour::OnDestroy() {
    // A master destroyed before its first Start never ran _Init or _Setup, so there is nothing to
    // undo.
    if (_started) _Unsetup();
}

} // namespace Maroki

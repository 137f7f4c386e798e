// Component: attachment to a scene object, enabled flag, routines and delayed calls.
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/internal/PlayerLoop.h"

namespace engine {

Component::Component() = default;

// Only the clone function and enabled flag are copied. Host, lifecycle flags, list slots and
// routines keep their defaults, so a copy starts out detached and not yet woken.
Component::Component(const Component& other) : Object(other), m_CloneFn(other.m_CloneFn), m_Enabled(other.m_Enabled) {}

Component::~Component() = default;

// The weak reference gives null once the host is gone, which a component kept by someone else can
// outlive.
Ref<GameObject> Component::gameObject() const { return Ref<GameObject>(m_GameObjectWeak.lock()); }

Ref<Transform> Component::transform() const {
    GameObject* go = gameObjectPtr();
    if (go && go->transformPtr()) return go->transform();
    return {};
}

void Component::SetEnabled(bool enabled) {
    if (m_Enabled == enabled) return;
    m_Enabled = enabled;
    // Called after the flag is stored, so isActiveAndEnabled already answers with the new state;
    // setting the same value again does not reach the loop.
    PlayerLoop::Get().OnEnabledChanged(this);
}

bool Component::isActiveAndEnabled() const {
    GameObject* go = gameObjectPtr();
    return m_Enabled && m_Awoken && go && go->activeInHierarchy() && !IsDestroyed();
}

const std::string& Component::tag() const {
    // Static because a reference is returned: a detached component needs a string that outlives
    // the call.
    static const std::string untagged = "Untagged";
    GameObject* go = gameObjectPtr();
    return go ? go->tag() : untagged;
}

bool Component::CompareTag(std::string_view t) const { return tag() == t; }

Coroutine Component::StartCoroutine(Routine routine) {
    return PlayerLoop::Get().StartRoutine(this, {}, std::move(routine));
}

Coroutine Component::StartCoroutine(std::string name, Routine routine) {
    return PlayerLoop::Get().StartRoutine(this, std::move(name), std::move(routine));
}

void Component::StopCoroutine(const Coroutine& routine) {
    // A null handle, or one whose routine is hosted by another component, is ignored.
    if (routine.state() && routine.state()->host == this) PlayerLoop::Get().StopRoutine(routine.state());
}

void Component::StopCoroutine(std::string_view name) { PlayerLoop::Get().StopNamedRoutines(this, name); }

void Component::StopAllCoroutines() { PlayerLoop::Get().StopAllRoutines(this); }

void Component::Invoke(std::function<void()> fn, float delay, std::string name) {
    PlayerLoop::Get().AddInvoke(this, std::move(fn), delay, std::move(name));
}

// A null name stands for all pending calls of this component, whereas a pointer to a name limits
// the request to calls made under it.
void Component::CancelInvoke() { PlayerLoop::Get().CancelInvokes(this, nullptr); }

void Component::CancelInvoke(std::string_view name) {
    std::string n(name);
    PlayerLoop::Get().CancelInvokes(this, &n);
}

bool Component::IsInvoking() const { return PlayerLoop::Get().HasInvokes(this, nullptr); }

bool Component::IsInvoking(std::string_view name) const { return PlayerLoop::Get().HasInvokes(this, &name); }

// The base hooks take the component off their list the first time they run, so only components
// that override them cost anything per frame.
void Component::Update() { PlayerLoop::Get().OnBaseUpdate(this); }
void Component::LateUpdate() { PlayerLoop::Get().OnBaseLateUpdate(this); }
// Each hook has its own list, so a component that overrides only Update leaves the other two and
// keeps its place in the first.
void Component::FixedUpdate() { PlayerLoop::Get().OnBaseFixedUpdate(this); }

} // namespace engine

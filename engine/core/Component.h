// Component: behaviour attached to a scene object. The engine calls its lifecycle hooks in a fixed
// order, and it hosts resumable routines.
//
// Lifecycle, as the app relies on it:
//   Awake      once, when the component is created on an active object, or when its object first
//              becomes active; during a scene load (or any AwakeBatch) after the whole batch exists.
//   OnEnable   after Awake, and whenever the component or its object becomes active again.
//   Start      once, before the first frame in which the component is active and enabled.
//   FixedUpdate, Update, LateUpdate   per fixed step / per frame while active and enabled.
//   OnDisable  when it stops being active and enabled (also before OnDestroy).
//   OnDestroy  when it (or its object) is destroyed, if Awake ran.
//   OnApplicationPause(bool), OnApplicationFocus(bool), OnApplicationQuit  on every active component.
//   OnControllerColliderHit   during CharacterController::Move, once per collider touched.
//   OnCollision*/OnTrigger* (3D and 2D), OnJointBreak*  after the physics step that saw the
//              contact, overlap or break, on every component of the objects involved (disabled
//              ones too, so that a behaviour can switch itself on in response).
// Deactivating or destroying the host object stops its routines silently; they do not resume when
// the object is activated again. Disabling only the component keeps its routines running.
#pragma once

#include "engine/core/Export.h"

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;
class Transform;
class PlayerLoop;
class Collision;
class Collider;
class Collision2D;
class Collider2D;
class Joint2D;
class ControllerColliderHit;

class ENGINE_CORE_API Component : public Object {
public:
    Component();
    Component(const Component& other);
    ~Component() override;

    // The object this component is attached to; null once that object is gone.
    Ref<GameObject> gameObject() const;
    Ref<Transform> transform() const;
    // Raw access for hot paths inside the engine; null when detached or when the object is gone
    // (a component kept after its template was released).
    GameObject* gameObjectPtr() const { return m_GameObjectWeak.expired() ? nullptr : m_GameObject; }

    bool enabled() const { return m_Enabled; }
    void SetEnabled(bool enabled);
    // Active in the hierarchy, enabled, and woken.
    bool isActiveAndEnabled() const;

    const std::string& tag() const;
    bool CompareTag(std::string_view tag) const;

    // Lookups forwarded to the object.
    template <class T>
    Ref<T> GetComponent() const;
    template <class T>
    std::vector<Ref<T>> GetComponents() const;
    template <class T>
    Ref<T> GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    Ref<T> GetComponentInParent(bool includeInactive = false) const;
    template <class T>
    std::vector<Ref<T>> GetComponentsInParent(bool includeInactive = false) const;

    // Resumable routines hosted by this component. The first step runs inside the call, which
    // returns the routine's handle (null when the object is inactive: nothing is started).
    Coroutine StartCoroutine(Routine routine);
    // Starts a routine under a name that StopCoroutine(name) can stop.
    Coroutine StartCoroutine(std::string name, Routine routine);
    void StopCoroutine(const Coroutine& routine);
    void StopCoroutine(std::string_view name);
    void StopAllCoroutines();

    // Calls fn after `delay` seconds of scaled time while this component is alive.
    void Invoke(std::function<void()> fn, float delay, std::string name = {});
    void CancelInvoke();
    void CancelInvoke(std::string_view name);
    bool IsInvoking() const;
    // Whether a call made under this name is still pending (a call that ran or was cancelled is not).
    bool IsInvoking(std::string_view name) const;

    // Update and LateUpdate have nothing to do before Time::time reaches `time` (a slow
    // animation's next pose): a loop that paces itself may sleep until then while nothing else is
    // due. They still run in every frame that runs; a time already past keeps the loop awake.
    void SetUpdatesIdleUntil(double time) { m_UpdatesIdleUntil = time; }

    // Lifecycle hooks (see the file comment).
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update();
    virtual void LateUpdate();
    virtual void FixedUpdate();
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool paused) {}
    virtual void OnApplicationFocus(bool focused) {}
    virtual void OnApplicationQuit() {}
    // Physics messages (engine/physics sends them; see the file comment).
    virtual void OnCollisionEnter(const Collision& collision) {}
    virtual void OnCollisionStay(const Collision& collision) {}
    virtual void OnCollisionExit(const Collision& collision) {}
    virtual void OnTriggerEnter(const Ref<Collider>& other) {}
    virtual void OnTriggerStay(const Ref<Collider>& other) {}
    virtual void OnTriggerExit(const Ref<Collider>& other) {}
    virtual void OnCollisionEnter2D(const Collision2D& collision) {}
    virtual void OnCollisionStay2D(const Collision2D& collision) {}
    virtual void OnCollisionExit2D(const Collision2D& collision) {}
    virtual void OnTriggerEnter2D(const Ref<Collider2D>& other) {}
    virtual void OnTriggerStay2D(const Ref<Collider2D>& other) {}
    virtual void OnTriggerExit2D(const Ref<Collider2D>& other) {}
    // A joint on this object broke under more than its break force (the force that broke it).
    virtual void OnJointBreak(float breakForce) {}
    virtual void OnJointBreak2D(const Ref<Joint2D>& joint) {}
    // A character controller on this object touched a collider while it moved.
    virtual void OnControllerColliderHit(const ControllerColliderHit& hit) {}
    // Called on active components after a copy of their object tree was made, with a map from
    // original objects to their copies, so references inside the copied tree can be redirected.
    virtual void OnAfterInstantiate(const class CloneMap& map) {}

protected:
    // Only the engine attaches components (through GameObject::AddComponent).
    friend class GameObject;
    friend class PlayerLoop;
    friend class Transform;

private:
    using CloneFn = std::shared_ptr<Component> (*)(const Component&);

    GameObject* m_GameObject = nullptr;
    std::weak_ptr<GameObject> m_GameObjectWeak;
    CloneFn m_CloneFn = nullptr;
    bool m_Enabled = true;

    // Lifecycle state kept by the player loop.
    bool m_Awoken = false;
    bool m_Started = false;
    bool m_Running = false; // OnEnable called and not yet OnDisable
    bool m_StartQueued = false;
    bool m_WantsUpdate = true; // cleared the first time the base Update runs
    bool m_WantsLateUpdate = true;
    bool m_WantsFixedUpdate = true;
    int m_UpdateSlot = -1;
    int m_LateUpdateSlot = -1;
    int m_FixedUpdateSlot = -1;
    double m_UpdatesIdleUntil = 0; // see SetUpdatesIdleUntil
    std::vector<std::shared_ptr<RoutineState>> m_Routines;
};

// Maps objects of an original tree to their copies.
class ENGINE_CORE_API CloneMap {
public:
    void Add(const Object* original, const std::shared_ptr<Object>& copy) { m_Pairs.emplace_back(original, copy); }
    // The copy of original, or null when original was not part of the copied tree.
    std::shared_ptr<Object> Find(const Object* original) const;
    // Redirects a reference to an object of the original tree to its copy; others stay.
    template <class T>
    void Remap(Ref<T>& ref) const {
        if (!ref.get()) return;
        const Object* o = detail::AsObject(ref.get());
        if (auto copy = Find(o)) {
            if (auto typed = std::dynamic_pointer_cast<T>(copy)) ref = Ref<T>(typed);
        }
    }

private:
    std::vector<std::pair<const Object*, std::shared_ptr<Object>>> m_Pairs;
};

} // namespace engine

// The lookup templates above are defined with the scene object; whoever includes this header can use them.
#include "engine/core/GameObject.h"

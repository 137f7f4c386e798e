// The restaurant's lifecycle: one scene root (RootBehaviour<T>, the game) receives the engine's
// calls and steps every other stateful component of the scene, a MasterBehaviour, in the order the
// masters first ran; each master steps its plain sub-objects (SubComponent) after its own hook.
//
//   root wakes      Root::SetRoot (earlier registrations dropped), root Init, root Setup
//   master starts   registers (nothing when no root is alive), Init, Setup
//   frame after the root first ran: root LateSetup, then every registered master's LateSetup
//   every frame     Tick / LateTick / FixedTick of the root, then of each master whose component is
//                   enabled and whose own object is switched on (a parent switched off does not
//                   stop it), each followed by its sub-components
//   destroyed       sub-components' Unsetup, then the master's, then it leaves the registry
//
// Lists are walked by index with the count read again before each step, so a hook that adds or
// removes masters changes what the rest of the walk visits. A hook that throws ends that step for
// the frame (logged); the next frame starts again with the first master.
//
// RootBehaviour<T>::Instance() is the registered root while it is alive: once the root has been
// destroyed it is none (the registry keeps nothing dead reachable), until the next root wakes.
//
// The root publishes the frame's times before it steps (FrameTimes): animations that step with
// the clamped values advance at most 1/15 s (1/30 s smoothed) however long the frame was.
#pragma once

#include "games/sushi/Export.h"

#include "games/kit/behaviour/BlueprintHub.h"
#include "games/kit/behaviour/MultiBehaviour.h"
#include "games/kit/behaviour/ReusePool.h"
#include "games/kit/behaviour/SingleBehaviour.h"

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Object;
class Transform;
} // namespace engine

namespace GamesKit::Zuduze {
class STTouch;
}

namespace Maroki {

using GamesKit::Zuduze::SingleBehaviour;

class MasterBehaviour;

// The frame's times as the root published them at its last per-frame step.
struct GAMES_SUSHI_API FrameTimes {
    static constexpr float kMaxDeltaTime = 1.0f / 15.0f;
    static constexpr float kMaxSmoothDeltaTime = 1.0f / 30.0f;

    float time = 0.0f;
    float deltaTime = 0.0f;
    float clampedDeltaTime = 0.0f;
    float smoothDeltaTime = 0.0f;
    float clampedSmoothDeltaTime = 0.0f;
    float unscaledTime = 0.0f;
    float unscaledDeltaTime = 0.0f;

    // The values of one frame: the clamped ones are min(delta, 1/15) and min(smoothed, 1/30).
    static FrameTimes Of(float time, float deltaTime, float smoothDeltaTime, float unscaledTime,
                         float unscaledDeltaTime);
    // The engine's values of this frame.
    static FrameTimes Capture();
    // The last published values (refreshed only by the root's per-frame step).
    static const FrameTimes& Current();
    static void Publish(const FrameTimes& times);
};

// A plain object stepped by its master, after the master's own hook (before it for Unsetup).
class GAMES_SUSHI_API SubComponent {
public:
    virtual ~SubComponent() = default;
    MasterBehaviour* master = nullptr; // its owner, set when it is added
    engine::Ref<engine::Transform> trans;

    virtual void Init() {}
    virtual void Setup() {}
    virtual void LateSetup() {}
    virtual void Tick() {}
    virtual void LateTick() {}
    virtual void FixedTick() {}
    virtual void Unsetup() {}

    // Writes the message to the log at information level.
    void print(std::string_view message) const;
};

// A sub-component its owner forwards touches to.
class GAMES_SUSHI_API TouchableSubComponent : public SubComponent {
public:
    virtual void OnTouchStart(GamesKit::Zuduze::STTouch&) {}
    virtual void OnTouchUpdate(GamesKit::Zuduze::STTouch&) {}
    virtual void OnTouchEnd(GamesKit::Zuduze::STTouch&) {}
    // The touch on the plane z = 0 as the touch manager's camera sees it.
    virtual engine::Vector3 TouchToPosition(const GamesKit::Zuduze::STTouch& touch) const;
};

// The registry of the scene root and its masters (process-wide; reset by the next root).
class GAMES_SUSHI_API Root {
public:
    // The registered root while it is alive, else none.
    static engine::Ref<MasterBehaviour> root();
    static const std::vector<engine::Ref<MasterBehaviour>>& MasterBehaviours();
    // Drops every registration, then stores the root.
    static void SetRoot(const engine::Ref<MasterBehaviour>& root);
    // Nothing while no root is alive; no duplicate check.
    static void AddMaster(const engine::Ref<MasterBehaviour>& master);
    // Removes the first registration of the master (nothing while no root is alive).
    static void RemoveMaster(const MasterBehaviour* master);
    // Forgets the root and the masters (the game's statics reset).
    static void Clear();
};

class GAMES_SUSHI_API MasterBehaviour : public engine::Component {
public:
    MasterBehaviour() = default;
    MasterBehaviour(const MasterBehaviour& o) : engine::Component(o) {}

    // Its sub-components in the order they were added; empty before it started.
    const std::vector<std::shared_ptr<SubComponent>>& components() const { return m_Components; }
    const engine::Ref<engine::Transform>& trans() const { return m_Trans; }
    bool HasStarted() const { return m_Started; }

    // Sets its owner and transform, calls its Init, and lists it unless it is listed already.
    void AddSubComponent(const std::shared_ptr<SubComponent>& sub);
    // Makes the field's object when it is empty, then adds it; returns it.
    template <class T>
    std::shared_ptr<T> InitSubComponent(std::shared_ptr<T>& field) {
        if (!field) field = std::make_shared<T>();
        AddSubComponent(field);
        return field;
    }
    // The same for a sub-component held in an authored field: the object already there is used.
    template <class T>
    std::shared_ptr<T> InitPublicSubComponent(std::shared_ptr<T>& field) {
        return InitSubComponent(field);
    }
    // The T on its own object, added when there is none.
    template <class T>
    engine::Ref<T> InitComponent(engine::Ref<T>& field);
    // The first T on its object or its active descendants (none when there is none).
    template <class T>
    engine::Ref<T> InitChildComponent(engine::Ref<T>& field) {
        field = GetComponentInChildren<T>();
        return field;
    }

    // The framework's steps (the root overrides some; nothing else should).
    virtual void _Init();
    virtual void _Setup();
    virtual void _LateSetup();
    virtual void _Tick();
    virtual void _LateTick();
    virtual void _FixedTick();
    virtual void _Unsetup();

    void Start() override;
    void OnDestroy() override;

protected:
    // The hooks a master overrides; empty here.
    virtual void Init() {}
    virtual void Setup() {}
    virtual void LateSetup() {}
    virtual void Tick() {}
    virtual void LateTick() {}
    virtual void FixedTick() {}
    virtual void Unsetup() {}

    // Whether the component is enabled and its own object switched on.
    bool Steps() const;
    void InitOwn(bool registerAsMaster);
    template <class Fn>
    void StepSubs(Fn fn);

    std::vector<std::shared_ptr<SubComponent>> m_Components;
    engine::Ref<engine::Transform> m_Trans;
    bool m_Started = false;
    bool m_Unset = false;
};

template <class T>
engine::Ref<T> MasterBehaviour::InitComponent(engine::Ref<T>& field) {
    field = GetComponent<T>();
    if (!field) {
        if (auto go = gameObject()) field = go->template AddComponent<T>();
    }
    return field;
}

namespace detail {
// The root's shared steps, outside the template.
class GAMES_SUSHI_API RootSteps : public MasterBehaviour {
public:
    RootSteps() = default;
    RootSteps(const RootSteps& o) : MasterBehaviour(o) {}

    void _Init() override;
    void _LateSetup() override;
    void _Tick() override;
    void _LateTick() override;
    void _FixedTick() override;
    // Runs the fixed step as the engine's fixed call does.
    void CustomFixedTick() { _FixedTick(); }

    void Awake() override;
    void Start() override;
    void Update() override { _Tick(); }
    void LateUpdate() override { _LateTick(); }
    void FixedUpdate() override { _FixedTick(); }
    bool LateSetupDone() const { return m_LateSetupDone; }

private:
    engine::Routine LateSetupAfterAFrame();
    bool m_LateSetupDone = false;
};
} // namespace detail

// The scene root; T is the concrete root class.
template <class T>
class RootBehaviour : public detail::RootSteps {
public:
    RootBehaviour() = default;
    RootBehaviour(const RootBehaviour& o) : detail::RootSteps(o) {}
    // The registered root when it is a live T, else none.
    static engine::Ref<T> Instance() {
        engine::Ref<MasterBehaviour> r = Root::root();
        if (!r) return nullptr;
        auto t = std::dynamic_pointer_cast<T>(r.shared());
        return t ? engine::Ref<T>(t) : nullptr;
    }
};

// Handlers that must run once when the game is left, one registration per owner and name however
// often the owner's set-up runs, and never reaching an owner that has been destroyed (its
// registration is dropped then). Raise calls them in registration order and empties the list.
class GAMES_SUSHI_API ExitHandlers {
public:
    // False (and nothing changes) when that owner already registered under that name.
    bool Add(const engine::Ref<engine::Object>& owner, std::string name, std::function<void()> handler);
    // Drops the owner's registration under that name; false when there is none.
    bool Remove(const engine::Object* owner, std::string_view name);
    // Calls the live owners' handlers, then forgets every registration. Returns how many ran.
    int Raise();
    // Live registrations.
    int Count() const;
    void Clear() { m_Entries.clear(); }

private:
    struct Entry {
        std::weak_ptr<engine::Object> owner;
        const engine::Object* key = nullptr;
        std::string name;
        std::function<void()> handler;
    };
    std::vector<Entry> m_Entries;
};

} // namespace Maroki

// The restaurant's one update order, in its smallest form: one scene root (RootBehaviour<T>)
// hears the engine and steps every master (MasterBehaviour) in the order they first ran, and
// each master steps its plain sub-objects (SubComponent). Hooks: Init and Setup when a master
// first runs (the root: when it wakes), LateSetup once, one frame after the root first ran, for
// the root and the masters registered by then; Tick, LateTick, FixedTick every frame; Unsetup
// when a master goes.
//
// The registry forgets a root that is destroyed: RootBehaviour<T>::Instance() is then none, so
// nothing reaches into a restaurant that has gone.
#pragma once

#include "games/sushi/Export.h"

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

#include <memory>
#include <vector>

namespace engine {
class Transform;
}

namespace Maroki {

class MasterBehaviour;

class GAMES_SUSHI_API SubComponent {
public:
    virtual ~SubComponent() = default;
    MasterBehaviour* master = nullptr;
    engine::Transform* trans = nullptr;
    virtual void Init() {}
    virtual void Setup() {}
    virtual void LateSetup() {}
    virtual void Tick() {}
    virtual void LateTick() {}
    virtual void FixedTick() {}
    virtual void Unsetup() {}
};

// The static registry of the scene root and its masters.
struct GAMES_SUSHI_API Root {
    static inline engine::Component* root = nullptr;
    static inline std::vector<MasterBehaviour*> masterBehaviours;
    // A new root drops every earlier registration.
    static void SetRoot(engine::Component* newRoot);
    // Nothing without a root.
    static void AddMaster(MasterBehaviour* master);
    static void RemoveMaster(MasterBehaviour* master);
    // The root goes: it and its masters are forgotten.
    static void ForgetRoot(engine::Component* goingRoot);
};

class GAMES_SUSHI_API MasterBehaviour : public engine::Component {
public:
    MasterBehaviour() = default;
    // A copy takes none of the running state.
    MasterBehaviour(const MasterBehaviour& o) : engine::Component(o) {}

    std::vector<std::shared_ptr<SubComponent>> components;
    engine::Transform* trans = nullptr;

    // The framework steps (only the root overrides them).
    virtual void _Init();
    virtual void _Setup();
    virtual void _Unsetup();
    virtual void _LateSetup();
    virtual void _Tick();
    virtual void _LateTick();
    virtual void _FixedTick();
    // The hooks subclasses override (calling the base first).
    virtual void Init() {}
    virtual void Setup() {}
    virtual void LateSetup() {}
    virtual void Tick() {}
    virtual void LateTick() {}
    virtual void FixedTick() {}
    virtual void Unsetup() {}

    // Sets owner and transform, runs Init, lists it once.
    void AddSubComponent(const std::shared_ptr<SubComponent>& sub);
    template <class T>
    T& InitSubComponent(std::shared_ptr<T>& field) {
        if (!field) field = std::make_shared<T>();
        AddSubComponent(field);
        return *field;
    }
    bool masterStarted() const { return _started; }

    void Start() override;
    void OnDestroy() override;

protected:
    // Whether the master's own step runs this frame: enabled and its object's own flag on.
    bool Steps() const;
    bool _started = false;
    bool _unset = false;
};

template <class T>
class RootBehaviour : public MasterBehaviour {
public:
    RootBehaviour() = default;
    RootBehaviour(const RootBehaviour& o) : MasterBehaviour(o) {}

    // The registered root when it is a T; none before one wakes and after it was destroyed.
    static T* Instance() { return dynamic_cast<T*>(Root::root); }

    void _Init() override {
        trans = transform().get();
        components.clear();
        Init();
    }
    void _LateSetup() override {
        LateSetup();
        for (auto& c : components) c->LateSetup();
        for (size_t i = 0; i < Root::masterBehaviours.size(); ++i) Root::masterBehaviours[i]->_LateSetup();
    }
    void _Tick() override {
        if (Steps()) {
            Tick();
            for (size_t i = 0; i < components.size(); ++i) components[i]->Tick();
        }
        for (size_t i = 0; i < Root::masterBehaviours.size(); ++i) Root::masterBehaviours[i]->_Tick();
    }
    void _LateTick() override {
        if (Steps()) {
            LateTick();
            for (size_t i = 0; i < components.size(); ++i) components[i]->LateTick();
        }
        for (size_t i = 0; i < Root::masterBehaviours.size(); ++i) Root::masterBehaviours[i]->_LateTick();
    }
    void _FixedTick() override {
        if (Steps()) {
            FixedTick();
            for (size_t i = 0; i < components.size(); ++i) components[i]->FixedTick();
        }
        for (size_t i = 0; i < Root::masterBehaviours.size(); ++i) Root::masterBehaviours[i]->_FixedTick();
    }

    void Awake() override {
        Root::SetRoot(this);
        _Init();
        _Setup();
        _started = true;
    }
    void Start() override { StartCoroutine(LateSetupAfterAFrame()); }
    void Update() override { _Tick(); }
    void LateUpdate() override { _LateTick(); }
    void FixedUpdate() override { _FixedTick(); }
    void OnDestroy() override {
        MasterBehaviour::OnDestroy();
        Root::ForgetRoot(this);
    }

private:
    engine::Routine LateSetupAfterAFrame() {
        co_await engine::NextFrame();
        _LateSetup();
    }
};

} // namespace Maroki

// The generic bases every list of family-app entries is built on: a state resolver that turns
// the answers about one app into an entry state and pushes it through two hooks (before and
// after the state is set, also when it does not change), an entry component, and a list
// controller that refreshes its entries when the app regains focus and when a store page was
// closed (the controller that started last owns that callback).
#pragma once

#include "screens/apps/StoreBundlesAppUtil.h"

#include "platform/InternalStore.h"

#include "engine/core/Component.h"
#include "engine/core/Delegate.h"

#include <vector>

namespace VumoStore {

template <class TState>
class AbstractProductStateResolver {
public:
    virtual ~AbstractProductStateResolver() = default;

    engine::Action PreStateActivationAction;
    TState CurrentState{};
    engine::ActionT<TState> PostStateActivationAction;
    VumoStore::ProductStoreResolver ProductStoreResolver;

    virtual TState ResolveState() = 0;
    virtual void RefreshState() { SetState(ResolveState()); }
    virtual void SetState(TState state) {
        if (PreStateActivationAction) PreStateActivationAction();
        CurrentState = state;
        if (PostStateActivationAction) PostStateActivationAction(state);
    }
};

template <class TState>
class AbstractProductStoreApp : public engine::Component {
public:
    virtual const VumoStore::ProductStoreResolver* ProductStoreResolver() = 0;
    virtual AbstractProductStateResolver<TState>* ProductStateResolver() = 0;
    virtual void OnPreStateActivation() = 0;
    virtual void OnPostStateActivation(TState state) = 0;
};

template <class TState>
class AbstractProductStoreAppsController : public engine::Component {
public:
    std::vector<engine::Ref<AbstractProductStoreApp<TState>>>& StoreProductApps() { return m_StoreProductApps; }

    void Start() override {
        engine::Ref<AbstractProductStoreAppsController> self = SelfRef<AbstractProductStoreAppsController>();
        platform::vumointernalstore::InternalStore::StoreClosed() = [self] {
            if (self) self->RefreshStoreProductApps();
        };
    }
    void OnApplicationFocus(bool focused) override {
        if (focused) RefreshStoreProductApps();
    }
    virtual void RefreshStoreProductApps() = 0;

protected:
    std::vector<engine::Ref<AbstractProductStoreApp<TState>>> m_StoreProductApps;
};

} // namespace VumoStore

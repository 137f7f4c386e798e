// The generic bases every list of family-app entries is built on: a state resolver that turns
// the answers about one app into an entry state and pushes it through two hooks (before and
// after the state is set, also when it does not change), an entry component, and a list
// controller that refreshes its entries when the app regains focus and when a store page was
// closed (the controller that started last owns that callback).
#pragma once

#include "screens/Export.h"

#include "screens/apps/StoreBundlesAppUtil.h"

#include "platform/InternalStore.h"

#include "engine/core/Component.h"
#include "engine/core/Delegate.h"

#include <vector>

namespace VumoStore {

namespace internal {
SCREENS_API inline const void*& StoreClosedOwner() {
    static const void* owner = nullptr;
    return owner;
}
} // namespace internal

template <class TState>
class SCREENS_API AbstractProductStateResolver {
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
class SCREENS_API AbstractProductStoreApp : public engine::Component {
public:
    virtual const VumoStore::ProductStoreResolver* ProductStoreResolver() = 0;
    virtual AbstractProductStateResolver<TState>* ProductStateResolver() = 0;
    virtual void OnPreStateActivation() = 0;
    virtual void OnPostStateActivation(TState state) = 0;
};

template <class TState>
class SCREENS_API AbstractProductStoreAppsController : public engine::Component {
public:
    std::vector<engine::Ref<AbstractProductStoreApp<TState>>>& StoreProductApps() { return m_StoreProductApps; }

    // The store-closed slot holds the controller weakly and is emptied when its owner goes, so a
    // list that has been left is neither kept alive nor refreshed.
    void Start() override {
        engine::WeakRef<AbstractProductStoreAppsController> weak(SelfRef<AbstractProductStoreAppsController>());
        platform::vumointernalstore::InternalStore::StoreClosed() = [weak] {
            if (auto self = weak.Lock()) self->RefreshStoreProductApps();
        };
        StoreClosedOwner() = this;
    }
    void OnDestroy() override {
        if (StoreClosedOwner() != this) return;
        StoreClosedOwner() = nullptr;
        platform::vumointernalstore::InternalStore::StoreClosed() = nullptr;
    }
    void OnApplicationFocus(bool focused) override {
        if (focused) RefreshStoreProductApps();
    }
    virtual void RefreshStoreProductApps() = 0;

protected:
    std::vector<engine::Ref<AbstractProductStoreApp<TState>>> m_StoreProductApps;

private:
    // Which controller filled the slot last, whatever its state type.
    static const void*& StoreClosedOwner() { return internal::StoreClosedOwner(); }
};

} // namespace VumoStore

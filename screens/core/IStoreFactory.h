// IStoreFactory and StoreFactory: how flows and view loaders are made. The factory can map a
// requested base type to a concrete one (nothing registers a substitution in this app, so every
// request makes the requested type itself) and finds a view type's template in the views table
// of the screen configuration. It never fails on a missing template: the loader then has no
// reference, loads no view, and the runner reports that.
#pragma once

#include "screens/Export.h"

#include "screens/core/Coordinator.h"
#include "screens/core/ViewLoader.h"

#include "engine/core/Transform.h"
#include "engine/core/TypeOf.h"

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace VumoStore {

class SCREENS_API IStoreFactory {
public:
    virtual ~IStoreFactory() = default;

    // Substitutes TDerived for TBase; an interface or abstract TDerived throws std::invalid_argument
    // "[VumoStore] StoreFactory : cannot register interface or abstract types as factory.".
    template <class TBase, class TDerived>
    void Register() {
        static_assert(std::is_base_of_v<TBase, TDerived>);
        if constexpr (std::is_abstract_v<TDerived>) {
            throw std::invalid_argument(
                "[VumoStore] StoreFactory : cannot register interface or abstract types as factory.");
        } else {
            Substitution s;
            if constexpr (std::is_base_of_v<Coordinator, TBase> && std::is_default_constructible_v<TDerived>)
                s.make = [] { return std::shared_ptr<void>(std::shared_ptr<TBase>(std::make_shared<TDerived>())); };
            if constexpr (std::is_base_of_v<engine::Component, TDerived>) s.viewType = &engine::Type::Of<TDerived>();
            Substitutions()[std::type_index(typeid(TBase))] = std::move(s);
        }
    }

    // Registrations every new factory of the facade applies first: the family accounts add their
    // flows and views over the screen layer's own here.
    static std::vector<std::function<void(IStoreFactory&)>>& DefaultRegistrations() {
        static std::vector<std::function<void(IStoreFactory&)>> registrations;
        return registrations;
    }

    // A new flow of TBase (or its substitute) whose context is `context`, "Unknown" when empty.
    template <class TBase>
    std::shared_ptr<TBase> CreateCoordinator(const std::string& context) {
        std::shared_ptr<TBase> flow;
        auto it = Substitutions().find(std::type_index(typeid(TBase)));
        if (it != Substitutions().end() && it->second.make) flow = std::static_pointer_cast<TBase>(it->second.make());
        else flow = std::make_shared<TBase>();
        flow->SetContext(context.empty() ? "Unknown" : context);
        return flow;
    }

    // A loader over the template the views table names for T (or its substitute).
    template <class T>
    std::shared_ptr<ViewLoader<T>> CreateViewLoader() {
        const engine::Type* type = &engine::Type::Of<T>();
        auto it = Substitutions().find(std::type_index(typeid(T)));
        if (it != Substitutions().end() && it->second.viewType) type = it->second.viewType;
        return std::make_shared<ViewLoader<T>>(GetViewPrefabForType(*type), RootTransform());
    }
    // A loader over the template with this GUID; without a reference when the GUID is empty or
    // the resource map does not know it.
    template <class T>
    std::shared_ptr<ViewLoader<T>> CreateViewLoader(const std::string& viewGuid) {
        return std::make_shared<ViewLoader<T>>(GetResourceReference(viewGuid), RootTransform());
    }
    template <class T>
    std::shared_ptr<ViewLoader<T>> CreateViewLoader(engine::Ref<VumoCore::Resources::ResourceReference> viewPrefab) {
        return std::make_shared<ViewLoader<T>>(std::move(viewPrefab), RootTransform());
    }

protected:
    struct Substitution {
        std::function<std::shared_ptr<void>()> make;
        const engine::Type* viewType = nullptr;
    };
    virtual std::unordered_map<std::type_index, Substitution>& Substitutions() = 0;
    virtual engine::Ref<engine::Transform> RootTransform() const = 0;
    virtual engine::Ref<VumoCore::Resources::ResourceReference> GetViewPrefabForType(const engine::Type& type) = 0;
    static engine::Ref<VumoCore::Resources::ResourceReference> GetResourceReference(const std::string& guid);
};

class SCREENS_API StoreFactory : public IStoreFactory {
public:
    explicit StoreFactory(engine::Ref<engine::Transform> rootTransform) : m_RootTransform(std::move(rootTransform)) {}

protected:
    std::unordered_map<std::type_index, Substitution>& Substitutions() override { return m_Dict; }
    engine::Ref<engine::Transform> RootTransform() const override { return m_RootTransform; }
    engine::Ref<VumoCore::Resources::ResourceReference> GetViewPrefabForType(const engine::Type& type) override;

private:
    engine::Ref<engine::Transform> m_RootTransform;
    std::unordered_map<std::type_index, Substitution> m_Dict;
};

} // namespace VumoStore

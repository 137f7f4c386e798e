// StoreServices: the screen layer's service locator, keyed by the registration type. The app
// facade registers the facade, the coordinator runner, the factory, the store model and the app
// model once at start-up; flows and views ask for them by interface. The key is the type the
// service was registered as, not the object's own type: a service registered as IStoreFacade is
// found only by asking for IStoreFacade. Nothing is ever removed. Main thread only.
#pragma once

#include "screens/Export.h"

#include "engine/core/Ref.h"

#include <memory>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

namespace VumoStore {

class SCREENS_API StoreServices {
public:
    // A second registration of a type is refused with a warning; the first service stays.
    // A null service is kept as such.
    template <class T>
    static void Register(engine::Ref<T> service) {
        if (Find(typeid(T))) {
            WarnAlreadyRegistered(typeid(T));
            return;
        }
        Services().push_back(
            {std::type_index(typeid(T)), ShortName(typeid(T)), std::shared_ptr<void>(service.shared())});
    }

    // The service registered as T; null (with a warning) when there is none. Never throws.
    template <class T>
    static engine::Ref<T> Get() {
        const Entry* entry = Find(typeid(T));
        if (!entry) {
            WarnNotAvailable(typeid(T), "no service was registered for this type");
            return nullptr;
        }
        return engine::Ref<T>(std::static_pointer_cast<T>(entry->service));
    }

    // Whether a service was registered as T (asking never logs).
    template <class T>
    static bool Has() {
        return Find(typeid(T)) != nullptr;
    }

    // The short names of the registered types, in registration order.
    static std::vector<std::string> RegisteredTypeNames();

private:
    struct Entry {
        std::type_index type;
        std::string name;
        std::shared_ptr<void> service;
    };
    static std::vector<Entry>& Services();
    static const Entry* Find(const std::type_info& type);
    static std::string ShortName(const std::type_info& type);
    static void WarnAlreadyRegistered(const std::type_info& type);
    static void WarnNotAvailable(const std::type_info& type, const std::string& why);
};

} // namespace VumoStore

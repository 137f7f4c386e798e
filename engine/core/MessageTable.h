// MessageTable: calling a component's operation by name. A component type registers the
// operations it answers (once, from its library's front door); SendMessage then calls the named
// operation on every component of one object that has it, BroadcastMessage on the object and all
// its active children, SendMessageUpwards on the object and its parents. There is no reflection:
// only what is registered answers. A message to an object where nothing answers logs an error
// when a receiver is required (the default). Messages do not reach inactive objects; disabled
// components still get them.
#pragma once

#include "engine/core/Export.h"

#include "engine/core/Component.h"

#include <any>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>

namespace engine {

class GameObject;

enum class SendMessageOptions { RequireReceiver = 0, DontRequireReceiver = 1 };

class ENGINE_CORE_API MessageTable {
public:
    // Calls the operation on the component when it is of the registered type; false otherwise.
    using Handler = std::function<bool(Component&, const std::any&)>;

    // An operation without an argument: it answers messages with or without a value.
    template <class C>
    static void Register(std::string name, void (C::*fn)()) {
        Add(std::move(name), typeid(C), [fn](Component& c, const std::any&) {
            auto* self = dynamic_cast<C*>(&c);
            if (!self) return false;
            (self->*fn)();
            return true;
        });
    }
    // An operation with one argument, passed as the message's value (a std::any holding A).
    template <class C, class A>
    static void Register(std::string name, void (C::*fn)(A)) {
        using Value = std::remove_cvref_t<A>;
        Add(std::move(name), typeid(C), [fn, name](Component& c, const std::any& value) {
            auto* self = dynamic_cast<C*>(&c);
            if (!self) return false;
            if (const Value* v = std::any_cast<Value>(&value)) {
                (self->*fn)(*v);
                return true;
            }
            // Without a value the operation gets a default one, as a message sent bare asks.
            if constexpr (std::is_default_constructible_v<Value>) {
                if (!value.has_value()) {
                    (self->*fn)(Value{});
                    return true;
                }
            }
            BadArgument(name);
            return true;
        });
    }

    // Calls the name on one component; true when it answered.
    static bool Deliver(Component& c, std::string_view name, const std::any& value);

private:
    static void Add(std::string name, std::type_index type, Handler handler);
    static void BadArgument(std::string_view name);
};

// On every component of the object; the value goes to operations that take one.
ENGINE_CORE_API void SendMessage(GameObject& target, std::string_view name, const std::any& value = {},
                                 SendMessageOptions options = SendMessageOptions::RequireReceiver);
ENGINE_CORE_API void SendMessage(GameObject& target, std::string_view name, SendMessageOptions options);
// On the object and every active object below it, parents before children.
ENGINE_CORE_API void BroadcastMessage(GameObject& target, std::string_view name, const std::any& value = {},
                                      SendMessageOptions options = SendMessageOptions::RequireReceiver);
// On the object and each of its parents up to the root.
ENGINE_CORE_API void SendMessageUpwards(GameObject& target, std::string_view name, const std::any& value = {},
                                        SendMessageOptions options = SendMessageOptions::RequireReceiver);

} // namespace engine

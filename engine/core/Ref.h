// Ref<T>: the handle through which everything holds an engine object (scene objects, components
// and assets). A handle may outlive its object: the object can be destroyed by the engine while
// references to it remain. Testing a Ref (`if (ref)`, `ref == nullptr`) asks "is it alive", that is
// neither null nor destroyed, which is the test the app makes before touching a controller,
// transition, player or component. The memory stays valid while any Ref holds it, so touching a
// destroyed object is never a crash, only a logic error.
#pragma once

#include "engine/core/Export.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <type_traits>

namespace engine {

class Object;

namespace detail {
ENGINE_CORE_API bool IsObjectAlive(const Object* o);
template <class T>
const Object* AsObject(const T* p) {
    if constexpr (std::is_base_of_v<Object, T>) return static_cast<const Object*>(p);
    else if constexpr (std::is_polymorphic_v<T>) return dynamic_cast<const Object*>(p);
    else return nullptr;
}
} // namespace detail

template <class T>
class Ref {
public:
    using element_type = T;

    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(std::shared_ptr<T> p) : m_Ptr(std::move(p)) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : m_Ptr(other.shared()) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(std::shared_ptr<U> p) : m_Ptr(std::move(p)) {}

    // Alive: not null and not destroyed.
    explicit operator bool() const { return IsAlive(); }
    bool IsAlive() const {
        if (!m_Ptr) return false;
        const Object* o = detail::AsObject(m_Ptr.get());
        return o ? detail::IsObjectAlive(o) : true;
    }
    // Null in the plain sense (never assigned or reset), regardless of destruction.
    bool IsNull() const { return !m_Ptr; }

    T* get() const { return m_Ptr.get(); }
    T* operator->() const { return m_Ptr.get(); }
    T& operator*() const { return *m_Ptr; }
    const std::shared_ptr<T>& shared() const { return m_Ptr; }
    void reset() { m_Ptr.reset(); }

    template <class U>
    Ref<U> As() const {
        return Ref<U>(std::dynamic_pointer_cast<U>(m_Ptr));
    }

    // Identity comparison; comparing with nullptr asks whether the object is not alive.
    template <class U>
    bool operator==(const Ref<U>& o) const {
        return Identity(m_Ptr.get()) == Identity(o.get());
    }
    bool operator==(std::nullptr_t) const { return !IsAlive(); }

private:
    template <class U>
    static const void* Identity(const U* p) {
        if (!p) return nullptr;
        if constexpr (std::is_polymorphic_v<U>) return dynamic_cast<const void*>(p);
        else return p;
    }
    std::shared_ptr<T> m_Ptr;
};

// A weak handle that does not keep the object in memory; `Lock()` gives a Ref or null.
template <class T>
class WeakRef {
public:
    WeakRef() = default;
    WeakRef(const Ref<T>& r) : m_Ptr(r.shared()) {}
    Ref<T> Lock() const { return Ref<T>(m_Ptr.lock()); }
    bool Expired() const { return m_Ptr.expired(); }

private:
    std::weak_ptr<T> m_Ptr;
};

template <class T, class... Args>
Ref<T> MakeRef(Args&&... args) {
    return Ref<T>(std::make_shared<T>(std::forward<Args>(args)...));
}

} // namespace engine

template <class T>
struct std::hash<engine::Ref<T>> {
    size_t operator()(const engine::Ref<T>& r) const noexcept {
        const void* p = r.get();
        if constexpr (std::is_polymorphic_v<T>) p = r.get() ? dynamic_cast<const void*>(r.get()) : nullptr;
        return std::hash<const void*>()(p);
    }
};

// Object: the base of everything the engine owns or loads: scene objects, components and assets.
// It carries a name, an instance id and the destroyed flag behind Ref's "alive" test, and offers
// the engine's object operations: destroy (at the end of the frame, or at once), copy
// (instantiate), keep across scene loads, and find by type across all loaded scenes.
#pragma once

#include "engine/core/Export.h"

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;
class Transform;
class Type;

class ENGINE_CORE_API Object : public std::enable_shared_from_this<Object> {
public:
    Object();
    explicit Object(std::string name);
    // A copy gets the name and a new identity; it is alive even when the original was destroyed.
    Object(const Object& other);
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    const std::string& name() const { return m_Name; }
    virtual void SetName(std::string name) { m_Name = std::move(name); }
    int64_t GetInstanceID() const { return m_InstanceID; }
    bool IsDestroyed() const { return m_Destroyed; }
    // The dotted full name of the dynamic type.
    std::string TypeName() const;

    // Destruction takes effect at the end of the current frame (after the late updates, before
    // drawing), or after `delay` seconds of scaled time.
    static void Destroy(const Ref<Object>& obj, float delay = 0.0f);
    // Destruction right now. Used by tools and tests, and where a frame's delay would be visible.
    static void DestroyImmediate(const Ref<Object>& obj);
    // Keeps a root object (or the root of the given object's tree) across scene loads and unloads.
    static void DontDestroyOnLoad(const Ref<Object>& obj);

    // Copies an object: a scene object with its whole tree and components, a component by
    // copying its scene object and returning the copy's matching component, or an asset that
    // supports copying. The copy is placed in the active scene, or under `parent`.
    template <class T>
    static Ref<T> Instantiate(const Ref<T>& original);
    template <class T>
    static Ref<T> Instantiate(const Ref<T>& original, const Ref<Transform>& parent, bool worldPositionStays = false);
    template <class T>
    static Ref<T> Instantiate(const Ref<T>& original, const Vector3& position, const Quaternion& rotation);
    template <class T>
    static Ref<T> Instantiate(const Ref<T>& original, const Vector3& position, const Quaternion& rotation,
                              const Ref<Transform>& parent);

    // All alive scene objects or components of type T in loaded scenes (the kept-across-loads
    // objects included), in hierarchy order.
    template <class T>
    static std::vector<Ref<T>> FindObjectsOfType(bool includeInactive = false);
    template <class T>
    static Ref<T> FindObjectOfType(bool includeInactive = false);

    // Assets that can be copied override this; the default copies nothing and returns null.
    virtual Ref<Object> CloneAsset() const;

    // Internal: called once when the object becomes destroyed.
    void MarkDestroyed();

protected:
    template <class T>
    Ref<T> SelfRef() const {
        return Ref<T>(std::static_pointer_cast<T>(std::const_pointer_cast<Object>(shared_from_this())));
    }
    // Assets release their resources here (textures free their GPU memory, for example).
    virtual void OnObjectDestroyed() {}

private:
    static Ref<Object> InstantiateImpl(const Ref<Object>& original, const Transform* parent, bool worldPositionStays,
                                       const Vector3* position, const Quaternion* rotation);
    static std::vector<Ref<Object>> FindAllImpl(bool (*match)(const Object*), bool includeInactive, bool components);

    std::string m_Name;
    int64_t m_InstanceID;
    bool m_Destroyed = false;
};

template <class T>
Ref<T> Object::Instantiate(const Ref<T>& original) {
    return InstantiateImpl(original, nullptr, false, nullptr, nullptr).template As<T>();
}
template <class T>
Ref<T> Object::Instantiate(const Ref<T>& original, const Ref<Transform>& parent, bool worldPositionStays) {
    return InstantiateImpl(original, parent.get(), worldPositionStays, nullptr, nullptr).template As<T>();
}
template <class T>
Ref<T> Object::Instantiate(const Ref<T>& original, const Vector3& position, const Quaternion& rotation) {
    return InstantiateImpl(original, nullptr, true, &position, &rotation).template As<T>();
}
template <class T>
Ref<T> Object::Instantiate(const Ref<T>& original, const Vector3& position, const Quaternion& rotation,
                           const Ref<Transform>& parent) {
    return InstantiateImpl(original, parent.get(), true, &position, &rotation).template As<T>();
}

template <class T>
std::vector<Ref<T>> Object::FindObjectsOfType(bool includeInactive) {
    constexpr bool wantsGameObjects = std::is_same_v<T, GameObject>;
    auto all = FindAllImpl([](const Object* o) { return dynamic_cast<const T*>(o) != nullptr; }, includeInactive,
                           !wantsGameObjects);
    std::vector<Ref<T>> out;
    out.reserve(all.size());
    for (auto& o : all) out.push_back(o.template As<T>());
    return out;
}
template <class T>
Ref<T> Object::FindObjectOfType(bool includeInactive) {
    auto all = FindObjectsOfType<T>(includeInactive);
    return all.empty() ? Ref<T>() : all.front();
}

} // namespace engine

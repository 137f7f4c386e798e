// SceneObjectUtil: creation, copying and lookup of objects under the current scene's root (the
// current controller's object), so that unloading the scene removes them too. Without a current
// controller everything works on root objects, with a warning.
#pragma once

#include "framework/presentation/Export.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Type.h"

#include <string>
#include <string_view>
#include <vector>

namespace VumoNavigation {

class FRAMEWORK_PRESENTATION_API SceneObjectUtil {
public:
    // The current controller's transform; null without one.
    static engine::Ref<engine::Transform> RootTransform();
    // The nearest scene controller on the object or its ancestors (inactive ones included).
    static engine::Ref<engine::Transform> GetRootTransform(const engine::Ref<engine::GameObject>& gameObject);
    static engine::Ref<engine::Transform> GetRootTransform(const engine::Ref<engine::Component>& component);
    // The active object at "<root name>/<name>"; without a controller the object `name` itself.
    static engine::Ref<engine::GameObject> Find(std::string_view name);
    static engine::Ref<engine::GameObject> CreateGameObject(const std::string& name);
    // The same with components of registered types added.
    static engine::Ref<engine::GameObject> CreateGameObject(const std::string& name,
                                                            const std::vector<const engine::Type*>& componentTypes);

    // A copy under the root, keeping the original's local placement.
    template <class T>
    static engine::Ref<T> Instantiate(const engine::Ref<T>& original) {
        if (auto root = RootTransform()) return engine::Object::Instantiate(original, root, false);
        WarnNoController("[SceneObjectUtil.Instantiate] No SceneController found: the copy of ", original.get());
        return engine::Object::Instantiate(original);
    }
    // A copy under the root at the given world position and rotation.
    template <class T>
    static engine::Ref<T> Instantiate(const engine::Ref<T>& original, const engine::Vector3& position,
                                      const engine::Quaternion& rotation) {
        if (auto root = RootTransform()) return engine::Object::Instantiate(original, position, rotation, root);
        WarnNoController("[SceneObjectUtil.Instantiate] No SceneController found: the copy of ", original.get());
        return engine::Object::Instantiate(original, position, rotation);
    }

private:
    static void WarnNoController(const char* prefix, const engine::Object* original);
};

} // namespace VumoNavigation

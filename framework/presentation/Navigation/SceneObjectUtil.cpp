// Objects under the current scene root.
#include "framework/presentation/Navigation/SceneObjectUtil.h"

#include "framework/presentation/Navigation/SceneController.h"
#include "framework/presentation/Navigation/SceneNavigator.h"

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Transform.h"

namespace VumoNavigation {

using engine::Ref;

// Looks the root up afresh on each call, so the answer follows the current scene and changes once
// a navigation has made another scene current.
Ref<engine::Transform> SceneObjectUtil::RootTransform() {
    // Authoring mode has no scene navigation: say so, then answer as usual.
    if (!engine::Application::isPlaying()) {
        engine::Debug::LogWarning("SceneObjectUtil.RootTransform is not supported in edit mode!");
    }
    // Instance() creates the navigator on first read, so even a plain lookup can bring it into
    // being; it returns null once the app has started quitting, hence the check before it is used.
    auto navigator = SceneNavigator::Instance();
    if (!navigator) return nullptr;
    auto controller = navigator->CurrentSceneController();
    return controller ? controller->transform() : Ref<engine::Transform>();
}

Ref<engine::Transform> SceneObjectUtil::GetRootTransform(const Ref<engine::GameObject>& gameObject) {
    if (!gameObject) return nullptr;
    auto controller = gameObject->GetComponentInParent<SceneController>(true);
    return controller ? controller->transform() : Ref<engine::Transform>();
}

Ref<engine::Transform> SceneObjectUtil::GetRootTransform(const Ref<engine::Component>& component) {
    if (!component) return nullptr;
    // The owning object's overload does the search, so both give the same answer.
    return GetRootTransform(component->gameObject());
}

Ref<engine::GameObject> SceneObjectUtil::Find(std::string_view name) {
    Ref<engine::GameObject> found;
    if (auto root = RootTransform()) {
        // The root's name is put in front as a path: with a root named "Home", "Panel/Title" is
        // looked up as "Home/Panel/Title". A miss here ends in null and does not fall back to the
        // bare name.
        found = engine::GameObject::Find(root->gameObject()->name() + "/" + std::string(name));
    } else {
        engine::Debug::LogWarning("[SceneObjectUtil.Find] Finding \"" + std::string(name) +
                                  "\": no SceneController was found, so a root object of that name is looked for.");
        found = engine::GameObject::Find(name);
    }
    if (!found) engine::Debug::LogWarning("[SceneObjectUtil.Find] Could not find \"" + std::string(name) + "\".");
    return found;
}

Ref<engine::GameObject> SceneObjectUtil::CreateGameObject(const std::string& name) {
    return CreateGameObject(name, {});
}

Ref<engine::GameObject> SceneObjectUtil::CreateGameObject(const std::string& name,
                                                          const std::vector<const engine::Type*>& componentTypes) {
    auto go = engine::GameObject::Create(name);
    for (const engine::Type* type : componentTypes) {
        // Null entries are skipped, while a type listed twice is added twice.
        if (type) go->AddComponent(*type);
    }
    // Parenting comes after the components, so they are added while the object has no parent yet.
    if (auto root = RootTransform()) {
        go->transform()->SetParent(root, true);
    } else {
        engine::Debug::LogWarning("[SceneObjectUtil.Create] No SceneController found: \"" + name +
                                  "\" stays a root object.");
    }
    return go;
}

// Shared by both Instantiate templates. The prefix must end where the quoted name begins; a null
// original gives empty quotes.
void SceneObjectUtil::WarnNoController(const char* prefix, const engine::Object* original) {
    engine::Debug::LogWarning(std::string(prefix) + "\"" + (original ? original->name() : std::string()) +
                              "\" stays a root object.");
}

} // namespace VumoNavigation

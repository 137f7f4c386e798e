// AsyncLoader: lets a piece of the menu appear first with light placeholders and get its heavy
// parts once they are loaded in the background. Each entry names an object template by resource
// GUID, the parent of its instance and a placeholder to hide. When enabled, the loader loads the
// templates one after the other without blocking the frame, preloads the additional resources,
// then creates all instances in one go and tells every IAsyncLoaderItem in them (and under the
// notification root) that they were spawned. A run cut short by deactivation resumes on the next
// enable, skipping templates already loaded. It completes once and then keeps no references.
#pragma once

#include "menu/Export.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

#include <map>
#include <set>
#include <string>
#include <vector>

namespace PipkinBundle::Menu::View::Loading {

class MENU_API IAsyncLoaderItem {
public:
    virtual ~IAsyncLoaderItem() = default;
    virtual void OnAsyncSpawn() = 0;
};

class MENU_API AsyncLoader : public engine::Component {
public:
    struct ResourceSceneObject {
        std::string m_TemplateResourceGuid;    // empty: the entry is skipped
        engine::Ref<engine::Transform> m_Root; // the loader's own transform when empty
        engine::Ref<engine::GameObject> m_PlaceholderToDisable;
    };

    std::vector<ResourceSceneObject> m_ResourceSceneObjects;
    std::vector<std::string> m_AdditionalResources;
    engine::Ref<engine::Transform> m_NotificationRoot;

    bool IsSpawningComplete() const { return m_IsSpawningComplete; }
    // Templates loaded so far by the running (or cut short) run.
    size_t LoadedTemplateCount() const { return m_LoadedTemplateMap.size(); }

    void OnEnable() override;
    // A copy's references to parts of the copied tree lead to the copy's own parts.
    void OnAfterInstantiate(const engine::CloneMap& map) override;
    void OnDisable() override;

private:
    engine::Routine LoadAsync(int run);
    static void Notify(const engine::Ref<engine::GameObject>& root);

    bool m_IsSpawningComplete = false;
    std::map<size_t, engine::Ref<engine::GameObject>> m_LoadedTemplateMap; // by entry index
    std::set<size_t> m_SpawnedResources;
    int m_Run = 0;
};

} // namespace PipkinBundle::Menu::View::Loading

/*
 * Splits the work into a loading phase that can be abandoned at each co_await and a spawning phase
 * that never suspends. m_Run ties them to the component's state: enabling and disabling both raise
 * it, and a routine that wakes with an outdated number stops. Loaded templates stay in
 * m_LoadedTemplateMap between runs, keyed by entry index, so entries must not be reordered before
 * spawning is complete.
 */
#include "menu/controls/AsyncLoader.h"

#include "menu/controls/MenuExtensions.h"

#include "framework/core/Resources/ResourceReference.h"
#include "framework/core/Resources/ResourceReferenceLoader.h"
#include "framework/core/Resources/ResourceReferenceLoaderRequest.h"

#include "engine/core/Transform.h"
#include "engine/core/TypeOf.h"

namespace PipkinBundle::Menu::View::Loading {

using VumoCore::Resources::ResourceReference;
using VumoCore::Resources::ResourceReferenceLoader;

void AsyncLoader::OnEnable() {
    const int run = ++m_Run;
    StartCoroutine(LoadAsync(run));
}

// Raising the number is the whole cancellation: a routine started as run 1 finds m_Run at 2 after
// its co_await and returns.
void AsyncLoader::OnDisable() { ++m_Run; }

void AsyncLoader::Notify(const engine::Ref<engine::GameObject>& root) {
    if (!root) return;
    for (const auto& component : root->GetComponentsInChildren<engine::Component>(true))
        if (auto* item = dynamic_cast<IAsyncLoaderItem*>(component.get())) item->OnAsyncSpawn();
}

engine::Routine AsyncLoader::LoadAsync(int run) {
    if (m_IsSpawningComplete) co_return;
    for (size_t i = 0; i < m_ResourceSceneObjects.size(); ++i) {
        const auto& guid = m_ResourceSceneObjects[i].m_TemplateResourceGuid;
        if (guid.empty() || m_SpawnedResources.count(i)) continue;
        if (auto it = m_LoadedTemplateMap.find(i); it != m_LoadedTemplateMap.end() && it->second) continue;
        auto request = ResourceReferenceLoader::LoadAsync<engine::GameObject>(ResourceReference::Create(guid));
        co_await *request;
        // Checked before the result is stored, so a template that arrives after a disable is
        // requested again by the next run.
        if (run != m_Run) co_return;
        // A failed load leaves no map entry; the spawning loop then passes the entry over and its
        // placeholder stays as it is.
        if (auto loaded = request->assetAs<engine::GameObject>()) m_LoadedTemplateMap[i] = loaded;
    }
    // Results are not recorded here, so a resumed run requests the whole list again.
    for (const auto& guid : m_AdditionalResources) {
        if (guid.empty()) continue;
        auto request = ResourceReferenceLoader::LoadAsync<engine::Object>(ResourceReference::Create(guid));
        co_await *request;
        if (run != m_Run) co_return;
    }
    // Nothing from here on suspends, so the run number needs no further check.
    for (size_t i = 0; i < m_ResourceSceneObjects.size(); ++i) {
        auto it = m_LoadedTemplateMap.find(i);
        if (it == m_LoadedTemplateMap.end() || !it->second || m_SpawnedResources.count(i)) continue;
        const auto& entry = m_ResourceSceneObjects[i];
        const auto parent = entry.m_Root ? entry.m_Root : transform();
        auto instance = engine::Object::Instantiate(it->second, parent);
        Extensions::TransformExtensions::AffixTo(instance->transform(), parent);
        if (entry.m_PlaceholderToDisable) entry.m_PlaceholderToDisable->SetActive(false);
        Notify(instance);
        m_SpawnedResources.insert(i);
    }
    if (m_NotificationRoot) Notify(m_NotificationRoot->gameObject());
    // From now on LoadAsync returns at once, so later enables spawn nothing twice and the two
    // containers can be emptied.
    m_IsSpawningComplete = true;
    m_LoadedTemplateMap.clear();
    m_SpawnedResources.clear();
}

void AsyncLoader::OnAfterInstantiate(const engine::CloneMap& map) {
    for (ResourceSceneObject& entry : m_ResourceSceneObjects) {
        map.Remap(entry.m_Root);
        map.Remap(entry.m_PlaceholderToDisable);
    }
    map.Remap(m_NotificationRoot);
}

// Called by RegisterMenu() (menu/RegisterMenu.cpp).
void RegisterAsyncLoader() { engine::TypeRegistry::Register<AsyncLoader>(); }

} // namespace PipkinBundle::Menu::View::Loading

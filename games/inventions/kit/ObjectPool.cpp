// The scene's pool of template copies: parked copies wait inactive under the container.
#include "games/inventions/kit/ObjectPool.h"

#include "games/inventions/base/Statics.h"

#include "framework/presentation/Navigation/SceneObjectUtil.h"

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/io/ProcessState.h"

#include <algorithm>

namespace Tinkra::Scripts::Utilities {

// A plain pointer that does not keep the pool alive, so OnDestroy and the registered reset both
// clear it.
ObjectPool* ObjectPool::instance = nullptr;

namespace {
const bool kObjectPoolReset =
    engine::ProcessState::Register(kStaticsScope, engine::ProcessState::Stage::Objects, "object pool: the scene's pool",
                                   [] { ObjectPool::instance = nullptr; });
} // namespace

void ObjectPool::Awake() {
    instance = this;
    if (!containerObject) containerObject = gameObject();
    pooledObjects.resize(objectPrefabs.size());
    for (size_t i = 0; i < objectPrefabs.size(); ++i) {
        if (!objectPrefabs[i]) continue;
        // With three templates and amountToBuffer holding only 5, the first gets 5 copies and the
        // others 3 each by default. An entry of zero or less makes none.
        const int amount = i < amountToBuffer.size() ? amountToBuffer[i] : defaultBufferAmount;
        for (int n = 0; n < amount; ++n) PoolObject(MakeCopy(static_cast<int>(i)));
    }
}

void ObjectPool::OnDestroy() {
    // A pool that woke later may already have taken the place, and its pointer must survive this
    // one's end.
    if (instance == this) instance = nullptr;
}

// The first match wins, so templates need distinct names: copies of a second one with the same
// name would be parked in the first one's list.
int ObjectPool::IndexOf(std::string_view name) const {
    for (size_t i = 0; i < objectPrefabs.size(); ++i)
        if (objectPrefabs[i] && objectPrefabs[i]->name() == name) return static_cast<int>(i);
    return -1;
}

engine::Ref<engine::GameObject> ObjectPool::MakeCopy(int index) const {
    const auto& prefab = objectPrefabs[static_cast<size_t>(index)];
    auto copy = engine::Object::Instantiate(prefab);
    // PoolObject finds the list by name alone, so a copy under another name would be ignored when
    // handed back.
    copy->SetName(prefab->name());
    if (auto root = VumoNavigation::SceneObjectUtil::RootTransform()) copy->transform()->SetParent(root, false);
    copy->SetActive(true);
    return copy;
}

engine::Ref<engine::GameObject> ObjectPool::GetObjectForType(std::string_view objectType, bool onlyPooled) {
    const int index = IndexOf(objectType);
    if (index < 0) return {};
    // Templates added after Awake have no list yet; without this the index below could run past
    // the end.
    if (pooledObjects.size() < objectPrefabs.size()) pooledObjects.resize(objectPrefabs.size());
    auto& parked = pooledObjects[static_cast<size_t>(index)];
    while (!parked.empty()) {
        auto obj = parked.front();
        // The entry leaves the list before it is checked, so copies destroyed while parked are
        // dropped on the way to the first live one.
        parked.erase(parked.begin());
        if (!obj || obj->IsDestroyed()) continue;
        auto root = VumoNavigation::SceneObjectUtil::RootTransform();
        obj->transform()->SetParent(root, false);
        obj->SetActive(true);
        return obj;
    }
    if (onlyPooled) return {};
    return MakeCopy(index);
}

void ObjectPool::PoolObject(const engine::Ref<engine::GameObject>& obj) {
    if (!obj) return;
    const int index = IndexOf(obj->name());
    if (index < 0) return;
    if (pooledObjects.size() < objectPrefabs.size()) pooledObjects.resize(objectPrefabs.size());
    obj->SetActive(false);
    obj->transform()->SetParent(containerObject ? containerObject->transform() : transform(), false);
    // A copy parked twice (a routine finishing after its owner already parked it) would be handed
    // out twice and live in two places at once: it is parked once.
    auto& parked = pooledObjects[static_cast<size_t>(index)];
    if (std::find(parked.begin(), parked.end(), obj) == parked.end()) parked.push_back(obj);
}

int ObjectPool::ParkedCount(std::string_view objectType) const {
    const int index = IndexOf(objectType);
    // This const method cannot grow the lists, so a template without one counts as 0. The size
    // below includes destroyed copies that GetObjectForType has not yet dropped.
    if (index < 0 || static_cast<size_t>(index) >= pooledObjects.size()) return 0;
    return static_cast<int>(pooledObjects[static_cast<size_t>(index)].size());
}

} // namespace Tinkra::Scripts::Utilities

// GameObjectPool: copies made up front, idle under a deactivated holder, handed out by re-parenting.
#include "framework/core/Utils/Pools/GameObjectPool.h"

#include "framework/core/Utils/Pools/IPooledObject.h"
#include "framework/core/internal/Random.h"

#include "engine/core/Debug.h"

#include <cstdio>
#include <iterator>
#include <random>
#include <stdexcept>

namespace VumoUtils {

using engine::GameObject;
using engine::Ref;
using engine::Transform;

namespace {

using VumoCore::internal::Rng;

// Makes template copies up front and serves them by moving transforms between an inactive holder
// and the pool's own object. Create builds the object and calls Initialize, which must set
// InactivePool before copies are added; until then the public operations do nothing or return
// null. Spawn takes an idle copy and appends it to ActivePool, and Destroy, DestroyAll and
// SetActiveCount move copies back. The list order, oldest first, decides which copy is recycled
// and what GetActiveAt returns.
int RandomIndex(int count) { return std::uniform_int_distribution<int>(0, count - 1)(Rng()); }

// Strips the pool's suffix so that a copy of a copy is not suffixed twice: "Bubble (Pooled) #001"
// becomes "Bubble", and a name without the suffix is returned as it is.
std::string BaseName(const std::string& name) {
    const size_t at = name.find(" (Pooled)");
    return at == std::string::npos ? name : name.substr(0, at);
}

} // namespace

Ref<GameObjectPool> GameObjectPool::Create(const Ref<GameObject>& prefab, int poolSize, const Ref<Transform>& parent) {
    return Create(std::vector<Ref<GameObject>>{prefab}, poolSize, parent);
}

Ref<GameObjectPool> GameObjectPool::Create(const std::vector<Ref<GameObject>>& prefabs, int poolSize,
                                           const Ref<Transform>& parent) {
    if (!parent) throw std::invalid_argument("Could not create GameObjectPool: parent cannot be null");
    // Only the first template is checked, since the name is built from it; null entries further on
    // are skipped by Initialize.
    if (prefabs.empty() || !prefabs.front()) {
        engine::Debug::LogError("[VumoUtils.GameObjectPool] Could not create GameObjectPool: no template was given.");
        return nullptr;
    }
    std::string name = prefabs.size() == 1 ? "Pool - " + prefabs.front()->name()
                                           : "Random Pool - " + prefabs.front()->name() + " (+" +
                                                 std::to_string(prefabs.size() - 1) + " more)";
    Ref<GameObject> go = GameObject::Create(std::move(name));
    go->transform()->SetParent(parent, false);
    go->transform()->SetLocalPosition(engine::Vector3(0.0f));
    Ref<GameObjectPool> pool = go->AddComponent<GameObjectPool>();
    pool->Initialize(prefabs, poolSize);
    return pool;
}

Ref<Transform> GameObjectPool::OwnTransform() {
    if (!m_Transform) m_Transform = transform();
    return m_Transform;
}

void GameObjectPool::Reset() {
    ApplyRandomScaling = false;
    ExhaustionBehaviour = ExhaustBehaviour::UseOldest;
    ScaleRange = {1.0f, 1.0f};
}

void GameObjectPool::Initialize(const std::vector<Ref<GameObject>>& prefabs, int poolSize) {
    if (IsInitialized()) return;
    PoolSize = poolSize;
    Ref<GameObject> holder = GameObject::Create("Inactive Pool");
    holder->transform()->SetParent(OwnTransform(), false);
    // Switched off before any copy is added, so copies stay inactive in the hierarchy until Spawn
    // moves them out.
    holder->SetActive(false);
    // From here on IsInitialized is true, and AddCopy has its parent.
    InactivePool = holder->transform();
    ActivePool.clear();
    std::vector<Ref<GameObject>> live;
    for (const auto& p : prefabs)
        if (p) live.push_back(p);
    // With nothing to copy the pool stays empty and Spawn returns null. The return also keeps
    // RandomIndex from getting a count of 0, which would make the range 0 to -1.
    if (live.empty()) return;
    for (int i = 0; i < PoolSize; ++i)
        AddCopy(live[static_cast<size_t>(RandomIndex(static_cast<int>(live.size())))], i);
}

void GameObjectPool::AddCopy(const Ref<GameObject>& prefab, int number) {
    Ref<GameObject> copy = engine::Object::Instantiate(prefab, InactivePool, false);
    if (!copy) return;
    char suffix[32];
    std::snprintf(suffix, sizeof suffix, " (Pooled) #%03d", number);
    copy->SetName(BaseName(prefab->name()) + suffix);
    copy->transform()->SetAsLastSibling();
    // The search includes inactive components, which matters because the copy sits under the
    // inactive holder.
    for (auto& pooled : copy->GetComponentsInChildren<IPooledObject>(true)) pooled->SetGameObjectPool(this);
}

Ref<GameObject> GameObjectPool::Spawn(const engine::Vector3& position) {
    if (!IsInitialized()) return nullptr;
    if (InactivePool->childCount() == 0) {
        switch (ExhaustionBehaviour) {
        case ExhaustBehaviour::UseOldest:
            if (!ActivePool.empty()) {
                Ref<Transform> oldest = ActivePool.front();
                ActivePool.pop_front();
                // The recycled copy passes through the holder like any returned one, so the common
                // path below hands it out again and appends it to ActivePool as the newest.
                if (oldest) oldest->SetParent(InactivePool);
            }
            break;
        case ExhaustBehaviour::Grow:
            if (!ActivePool.empty()) {
                // Growth clones a random handed-out copy, as the templates are not kept after
                // Initialize.
                auto it = std::next(ActivePool.begin(), RandomIndex(static_cast<int>(ActivePool.size())));
                if (*it) {
                    // Numbers start at 0, so the current size is the next free one: a pool of 3
                    // holds #000 to #002 and grows by #003.
                    AddCopy((*it)->gameObject(), PoolSize);
                    PoolSize += 1;
                }
            }
            break;
        default: break;
        }
    }
    // Checked again because the switch may have freed nothing: Ignore does nothing, and the other
    // modes need an entry in ActivePool.
    if (InactivePool->childCount() == 0) return nullptr;
    Ref<Transform> t = InactivePool->GetChild(InactivePool->childCount() - 1);
    t->SetParent(OwnTransform());
    t->SetPosition(position);
    ActivePool.push_back(t);
    if (ApplyRandomScaling) {
        // Sorting the two bounds lets ScaleRange be given in either order.
        const float lo = std::min(ScaleRange.x, ScaleRange.y), hi = std::max(ScaleRange.x, ScaleRange.y);
        // The distribution excludes its upper bound; moving it one float up lets hi itself be
        // drawn and keeps the range non-empty when lo equals hi.
        const float s = std::uniform_real_distribution<float>(lo, std::nextafter(hi, hi + 1.0f))(Rng());
        t->SetLocalScale(engine::Vector3(s));
    }
    return t->gameObject();
}

Ref<GameObject> GameObjectPool::Spawn(const engine::Vector3& position, const engine::Vector3& eulerAngles) {
    Ref<GameObject> go = Spawn(position);
    if (go) go->transform()->SetEulerAngles(eulerAngles);
    return go;
}

void GameObjectPool::Destroy(const Ref<GameObject>& gameObject) {
    if (!gameObject || !IsInitialized()) return;
    Ref<Transform> t = gameObject->transform();
    // Removing a transform that is not in the list has no effect, so giving a copy back twice
    // leaves ActivePool intact.
    ActivePool.remove(t);
    t->SetParent(InactivePool);
}

void GameObjectPool::DestroyAll() {
    if (!IsInitialized()) return;
    while (!ActivePool.empty()) {
        Ref<Transform> newest = ActivePool.back();
        ActivePool.pop_back();
        if (newest) newest->SetParent(InactivePool);
    }
}

void GameObjectPool::SetActiveCount(int count) {
    if (!IsInitialized()) return;
    // The limit is taken once, before spawning, so the target stays fixed even if Grow raises
    // PoolSize in the loop.
    count = std::min(count, PoolSize);
    while (static_cast<int>(ActivePool.size()) < count) {
        const size_t before = ActivePool.size();
        // Under UseOldest an exhausted pool recycles a copy and the list does not get longer;
        // without the size check this loop would never end.
        if (!Spawn(engine::Vector3(0.0f)) || ActivePool.size() <= before) break;
    }
    // The floor of 0 matters for negative counts: an empty list has size 0, which is above -1, and
    // back() would be called on it.
    while (static_cast<int>(ActivePool.size()) > std::max(count, 0)) {
        Ref<Transform> newest = ActivePool.back();
        ActivePool.pop_back();
        if (newest) newest->SetParent(InactivePool);
    }
}

Ref<GameObject> GameObjectPool::GetActiveAt(int index) const {
    if (!IsInitialized() || index < 0 || index >= static_cast<int>(ActivePool.size())) return nullptr;
    // A list has no random access, so this walks index steps from the oldest entry.
    const Ref<Transform>& t = *std::next(ActivePool.begin(), index);
    return t ? t->gameObject() : nullptr;
}

} // namespace VumoUtils

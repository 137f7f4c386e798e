// Object: identity, destruction, copying and finding of engine objects.
#include "engine/core/Object.h"

#include "engine/core/AwakeBatch.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/PlacedComponents.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/core/Type.h"
#include "engine/core/internal/PlayerLoop.h"
#include "engine/core/internal/SceneRegistry.h"

#include <atomic>

namespace engine {

namespace {
// Atomic, so objects constructed on different threads still get distinct ids. Counting starts at
// 1, and 0 is never handed out.
std::atomic<int64_t> g_NextInstanceId{1};
}

namespace detail {
bool IsObjectAlive(const Object* o) { return o && !o->IsDestroyed(); }
} // namespace detail

Object::Object() : m_InstanceID(g_NextInstanceId++) {}
Object::Object(std::string name) : m_Name(std::move(name)), m_InstanceID(g_NextInstanceId++) {}
// A copy is a new object: it takes the name but draws its own id. The sharing base is
// default-constructed because ownership belongs to the original, and the destroyed flag is not
// carried over.
Object::Object(const Object& other)
    : std::enable_shared_from_this<Object>(), m_Name(other.m_Name), m_InstanceID(g_NextInstanceId++) {}
Object::~Object() = default;

std::string Object::TypeName() const { return Type::DottedName(typeid(*this)); }

// The flag is set before the hook runs, so a hook that leads back here returns at once and
// OnObjectDestroyed runs only once.
void Object::MarkDestroyed() {
    if (m_Destroyed) return;
    m_Destroyed = true;
    OnObjectDestroyed();
}

// InstantiateImpl returns this result for originals that are neither game objects nor components,
// so null here means the type cannot be copied that way.
Ref<Object> Object::CloneAsset() const { return nullptr; }

void Object::Destroy(const Ref<Object>& obj, float delay) { PlayerLoop::Get().QueueDestroy(obj, delay); }

void Object::DestroyImmediate(const Ref<Object>& obj) {
    if (obj) PlayerLoop::Get().DestroyNow(obj.get());
}

// A component stands for its whole game object. Null, assets and templates are ignored silently;
// only an object that still has a parent draws a warning.
void Object::DontDestroyOnLoad(const Ref<Object>& obj) {
    if (!obj) return;
    Ref<GameObject> go = obj.As<GameObject>();
    if (!go) {
        if (auto c = obj.As<Component>()) go = c->gameObject();
    }
    if (!go) return; // assets are not part of scenes
    if (go->isTemplate()) return;
    if (go->transformPtr()->parentPtr()) {
        Debug::LogWarning("DontDestroyOnLoad only works for root GameObjects or components on root GameObjects.");
        return;
    }
    SceneManager::MoveGameObjectToScene(go, SceneManager::DontDestroyOnLoadScene());
}

// Returns the copied game object or, when given a component, that component's counterpart on the
// copy. A position must come with a rotation, since both are dereferenced together.
// worldPositionStays matters only with a parent and no position.
Ref<Object> Object::InstantiateImpl(const Ref<Object>& original, const Transform* parent, bool worldPositionStays,
                                    const Vector3* position, const Quaternion* rotation) {
    if (!original) {
        Debug::LogError("The Object you want to instantiate is null.");
        return nullptr;
    }
    Ref<GameObject> srcGo = original.As<GameObject>();
    Ref<Component> srcComponent;
    if (!srcGo) {
        srcComponent = original.As<Component>();
        if (srcComponent) srcGo = srcComponent->gameObject();
    }
    if (!srcGo) return original->CloneAsset();
    // Checked before anything is cloned, so a failure leaves no stray copy behind.
    if (parent && (parent->IsDestroyed() || !parent->gameObjectPtr() || parent->gameObjectPtr()->IsDestroyed())) {
        Debug::LogError("The parent you want to instantiate under has been destroyed.");
        return nullptr;
    }

    CloneMap map;
    Ref<GameObject> copy;
    {
        // The batch lives until the end of this block, so parenting, pose, scene and reference
        // redirection are all finished before it closes.
        AwakeBatch batch;
        copy = Ref<GameObject>(GameObject::CloneTree(*srcGo, map));
        copy->SetName(srcGo->name() + "(Clone)");
        Transform* t = copy->transformPtr();
        if (parent) {
            if (position) {
                t->SetParent(const_cast<Transform*>(parent), false);
                // Set after parenting, so the given pose is a world pose rather than an offset
                // from the parent.
                t->SetPositionAndRotation(*position, *rotation);
            } else {
                // The copy's pose is the original's, either as a world pose or relative to the parent.
                Vector3 worldPos = srcGo->transformPtr()->position();
                Quaternion worldRot = srcGo->transformPtr()->rotation();
                t->SetParent(const_cast<Transform*>(parent), false);
                // For a root original at x = 5 and an unrotated, unscaled parent at x = 10, true
                // leaves the copy at world x = 5, while false keeps the local 5 and puts it at 15.
                if (worldPositionStays) t->SetPositionAndRotation(worldPos, worldRot);
            }
        } else {
            // Without a parent the copy becomes a root: it needs its scene handle and a place in
            // the registry before its active state is worked out.
            Scene target = SceneManager::CreationTarget();
            copy->SetSceneRecursive(target.handle);
            SceneRegistry::Get().AddRoot(target.handle, copy.shared());
            if (position) t->SetPositionAndRotation(*position, *rotation);
            copy->UpdateActiveInHierarchy(true);
        }
        // Let copied components redirect references into the copied tree before anything wakes.
        std::vector<std::shared_ptr<Component>> all;
        // Gathers the whole tree first, parents before children, so the hooks below run over a
        // fixed list even if one of them changes a component list. The shared pointers keep the
        // entries alive meanwhile.
        std::function<void(GameObject*)> collect = [&](GameObject* g) {
            for (auto& c : g->components()) all.push_back(c);
            for (auto& ch : g->transformPtr()->childObjects()) collect(ch.get());
        };
        collect(copy.get());
        for (auto& c : all) c->OnAfterInstantiate(map);
        // A separate pass, so every component has had its references redirected before the first
        // is noted.
        for (auto& c : all) PlacedComponents::Note(*c);
    }
    if (srcComponent) {
        auto& srcList = srcGo->components();
        // The counterpart is found by index, which relies on the copy holding its components in
        // the original's order. If the copy has fewer, the result is null.
        for (size_t i = 0; i < srcList.size(); ++i) {
            if (srcList[i].get() == srcComponent.get()) {
                auto& dst = copy->components();
                return i < dst.size() ? Ref<Object>(dst[i]) : Ref<Object>();
            }
        }
        return nullptr;
    }
    return copy;
}

std::vector<Ref<Object>> Object::FindAllImpl(bool (*match)(const Object*), bool includeInactive, bool components) {
    std::vector<Ref<Object>> out;
    std::function<void(GameObject*)> visit = [&](GameObject* go) {
        // Returning here skips the children too, which loses nothing: nothing below an inactive
        // object is active in the hierarchy.
        if (!includeInactive && !go->activeInHierarchy()) return;
        // One walk serves both searches: match is tried either on the components or on the game
        // objects themselves, never on both.
        if (components) {
            for (auto& c : go->components()) {
                if (!c->IsDestroyed() && match(c.get())) out.emplace_back(c);
            }
        } else if (match(go)) {
            out.emplace_back(go->self());
        }
        for (auto& ch : go->transformPtr()->childObjects()) visit(ch.get());
    };
    for (GameObject* root : SceneRegistry::Get().AllRoots()) {
        if (!root->IsDestroyed()) visit(root);
    }
    return out;
}

// A linear search by address. Null means the object was not among the copied pairs, so a reference
// to it has no counterpart in the copy.
std::shared_ptr<Object> CloneMap::Find(const Object* original) const {
    for (auto& [o, c] : m_Pairs)
        if (o == original) return c;
    return nullptr;
}

} // namespace engine

// GameObject: creation, activation, layers, components and finding objects by name or path.
#include "engine/core/GameObject.h"

#include "engine/core/AwakeBatch.h"
#include "engine/core/ChangeTracker.h"
#include "engine/core/Debug.h"
#include "engine/core/ObjectPool.h"
#include "engine/core/PlacedComponents.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/core/Type.h"
#include "engine/core/internal/PlayerLoop.h"
#include "engine/core/internal/SceneRegistry.h"

namespace engine {

namespace detail {
const std::vector<std::shared_ptr<GameObject>>& ChildrenOf(const Transform* t) { return t->childObjects(); }
const Transform* ParentOf(const Transform* t) { return t->parentPtr(); }
const GameObject* ObjectOf(const Transform* t) { return t->gameObjectPtr(); }
} // namespace detail

// Key is a private type with an explicit constructor, so outside code cannot name it or pass {}
// here. The constructor itself must stay public because MakePooled calls it from outside the
// class.
GameObject::GameObject(Key) {}
GameObject::~GameObject() = default;

// Builds a bare object, shared by Create and CloneTree: a name, a plain Transform in slot 0, and
// no scene. m_Transform is only a raw shortcut to that slot; m_Components owns the transform, so
// the two must change together.
std::shared_ptr<GameObject> GameObject::Construct(std::string name) {
    auto go = MakePooled<GameObject>(Key{});
    go->Object::SetName(std::move(name));
    auto t = MakePooled<Transform>();
    t->m_GameObject = go.get();
    t->m_GameObjectWeak = go;
    go->m_Components.push_back(t);
    go->m_Transform = t.get();
    return go;
}

// With a TemplateScope open the object is marked as a template and enters no scene's root list.
// Otherwise it starts as a root of the creation target, active because both flags default to true.
Ref<GameObject> GameObject::Create(std::string name) {
    auto go = Construct(std::move(name));
    if (TemplateScope::IsOpen()) {
        go->m_IsTemplate = true;
        go->m_SceneHandle = 0;
    } else {
        Scene target = SceneManager::CreationTarget();
        go->m_SceneHandle = target.handle;
        SceneRegistry::Get().AddRoot(target.handle, go);
    }
    return Ref<GameObject>(go);
}

Ref<Transform> GameObject::transform() const {
    if (!m_Transform) return {};
    return Ref<Transform>(std::static_pointer_cast<Transform>(m_Transform->shared_from_this()));
}

Scene GameObject::scene() const { return Scene{m_IsTemplate ? 0 : m_SceneHandle}; }

void GameObject::SetLayer(int layer) {
    if (layer < 0 || layer > 31) {
        Debug::LogError("A game object can only be in one layer. The layer needs to be in the range [0...31]");
        return;
    }
    if (m_Layer == layer) return;
    m_Layer = layer;
    // Cameras draw by layer: what this object shows may appear in other pictures.
    ChangeTracker::MarkLocalChange();
}

// Only the object's own flag is set here; the derived flag follows from it and the parent's. A
// root counts as having an active parent. Under an inactive parent, SetActive(true) is remembered
// but changes nothing else until the parent turns active.
void GameObject::SetActive(bool active) {
    if (IsDestroyed() || m_ActiveSelf == active) return;
    m_ActiveSelf = active;
    Transform* p = m_Transform ? m_Transform->parentPtr() : nullptr;
    bool parentActive = p ? p->gameObjectPtr()->activeInHierarchy() : true;
    UpdateActiveInHierarchy(parentActive);
}

void GameObject::UpdateActiveInHierarchy(bool parentActive) {
    bool now = parentActive && m_ActiveSelf;
    // An unchanged result ends the walk, because nothing below can change either. A child switched
    // off by its own flag thus shields its whole subtree when the parent toggles.
    if (now == m_ActiveInHierarchy) return;
    m_ActiveInHierarchy = now;
    ChangeTracker::MarkLocalChange();
    // The activity change can run component code that drops the last outside reference to this
    // object, so it holds itself alive until the walk is done.
    auto keep = self();
    PlayerLoop::Get().OnActivityChanged(this, now);
    if (!m_Transform) return;
    // A copy of the list, since code run by a child's change may add, remove or move children
    // while the loop runs.
    auto children = m_Transform->childObjects();
    for (auto& child : children) {
        if (child->IsDestroyed()) continue;
        // Passes the member rather than `now`: if the call above led to this object being toggled
        // again, the children get its latest state.
        child->UpdateActiveInHierarchy(m_ActiveInHierarchy);
    }
}

void GameObject::SetSceneRecursive(int handle) {
    m_SceneHandle = handle;
    if (!m_Transform) return;
    for (auto& c : m_Transform->childObjects()) c->SetSceneRecursive(handle);
}

// Takes a finished component into the object. On a destroyed object the component is marked
// destroyed and never linked. The player loop is told last, when the component already has its
// owner and stands in the list, so code run from there can look up its siblings.
void GameObject::Attach(const std::shared_ptr<Component>& c, Component::CloneFn cloneFn) {
    if (IsDestroyed()) {
        Debug::LogError("Cannot add a component to a destroyed object");
        c->MarkDestroyed();
        return;
    }
    c->m_GameObject = this;
    c->m_GameObjectWeak = std::static_pointer_cast<GameObject>(shared_from_this());
    // A clone function already on the component wins. AddComponent by Type passes null, so such a
    // component can be copied only if it brought its own.
    if (!c->m_CloneFn) c->m_CloneFn = cloneFn;
    m_Components.push_back(c);
    PlacedComponents::Note(*c);
    PlayerLoop::Get().OnComponentAttached(c.get());
}

// Paths are resolved by name from above, so it is the parent's hierarchy that changes. A root has
// no parent to notify.
void GameObject::SetName(std::string name) {
    Object::SetName(std::move(name));
    if (m_Transform && m_Transform->m_Parent) m_Transform->m_Parent->HierarchyChanged();
}

// Swaps the transform in slot 0 for another kind while keeping the place in the tree. The new one
// takes over the local pose, parent and children. The parent's child list needs no edit, because
// it holds game objects rather than transforms.
void GameObject::ReplaceTransform(const std::shared_ptr<Transform>& t) {
    Transform* old = m_Transform;
    if (old) {
        // Paths through this object now reach another transform.
        t->m_HierarchyVersion = old->m_HierarchyVersion + 1;
        if (old->m_Parent) old->m_Parent->HierarchyChanged();
        t->m_LocalPosition = old->m_LocalPosition;
        t->m_LocalRotation = old->m_LocalRotation;
        t->m_LocalScale = old->m_LocalScale;
        t->m_Parent = old->m_Parent;
        t->m_Children = std::move(old->m_Children);
        old->m_Children.clear();
        // Each child's transform points to its parent by raw pointer; left alone, it would still
        // lead to the old transform.
        for (auto& child : t->m_Children) child->m_Transform->m_Parent = t.get();
    }
    t->m_GameObject = this;
    t->m_GameObjectWeak = std::static_pointer_cast<GameObject>(shared_from_this());
    // A default for the plain kind. Callers that install a derived transform overwrite it after
    // this call, so setting theirs earlier would be lost.
    t->m_CloneFn = &detail::CloneComponentAs<Transform>;
    t->MarkDirty();
    if (!m_Components.empty()) {
        auto oldShared = m_Components[0];
        m_Components[0] = t;
        // The old transform's routines end with it; a step of one may still be running.
        PlayerLoop::Get().StopAllRoutines(oldShared.get());
        oldShared->MarkDestroyed();
        // Slot 0 no longer owns the old transform, so it is handed over here to outlive any code
        // still working with it in this frame.
        PlayerLoop::Get().KeepUntilFrameEnd(oldShared);
    } else {
        m_Components.push_back(t);
    }
    m_Transform = t.get();
    PlacedComponents::Note(*t);
}

Ref<Component> GameObject::AddComponent(const Type& type) {
    auto obj = type.CreateInstance();
    auto c = obj.As<Component>();
    if (!c) {
        Debug::LogError("AddComponent: type " + type.FullName() + " cannot be created by name");
        return nullptr;
    }
    Attach(c.shared(), nullptr);
    return c;
}

Ref<Component> GameObject::GetComponent(const Type& type) const {
    for (auto& c : m_Components) {
        if (type.IsInstance(c.get())) return Ref<Component>(c);
    }
    return {};
}

// Copies one object and, by recursion, its descendants, without waking anything. Each original is
// entered in the map beside its copy, so that references inside the tree can be led to the copies.
// Destroyed components are left out, and one that cannot be copied is logged and skipped without
// stopping the rest.
std::shared_ptr<GameObject> GameObject::CloneTree(const GameObject& src, CloneMap& map) {
    auto go = Construct(src.name());
    go->m_Tag = src.m_Tag;
    go->m_Layer = src.m_Layer;
    go->m_ActiveSelf = src.m_ActiveSelf;
    // The copy starts outside every scene; it is placed (and may wake) once the tree is complete.
    go->m_ActiveInHierarchy = false;
    Transform* st = src.m_Transform;
    Transform* dt = go->m_Transform;
    map.Add(&src, go);
    dt->m_LocalPosition = st->m_LocalPosition;
    dt->m_LocalRotation = st->m_LocalRotation;
    dt->m_LocalScale = st->m_LocalScale;
    // A rect transform (or other transform kind) is copied as its own type.
    if (typeid(*st) != typeid(Transform) && st->m_CloneFn) {
        auto copyT = std::static_pointer_cast<Transform>(st->m_CloneFn(*st));
        if (copyT) {
            go->ReplaceTransform(copyT);
            // A copy of the copy must again be of the transform's own kind.
            static_cast<Component*>(copyT.get())->m_CloneFn = st->m_CloneFn;
        }
    }
    // References to the original transform lead to the copy's (the replacement, when there is one).
    map.Add(st, std::static_pointer_cast<Object>(go->m_Transform->shared_from_this()));
    // Starts at 1 because slot 0 is the transform, already handled above.
    for (size_t i = 1; i < src.m_Components.size(); ++i) {
        const auto& c = src.m_Components[i];
        if (c->IsDestroyed()) continue;
        std::shared_ptr<Component> copy = c->m_CloneFn ? c->m_CloneFn(*c) : nullptr;
        if (!copy) {
            Debug::LogError("Component " + c->TypeName() + " on '" + src.name() +
                            "' cannot be copied; the copy lacks it");
            continue;
        }
        // Linked by hand instead of through Attach, which would report the component to the player
        // loop before the tree is complete.
        copy->m_GameObject = go.get();
        copy->m_GameObjectWeak = go;
        go->m_Components.push_back(copy);
        map.Add(c.get(), copy);
    }
    for (auto& child : st->m_Children) {
        auto childCopy = CloneTree(*child, map);
        // Goes through go->m_Transform, not `dt`: after a replacement `dt` is the discarded plain
        // transform.
        go->m_Transform->AttachChild(childCopy, -1);
    }
    return go;
}

namespace {

bool NameEq(const std::string& a, std::string_view b) { return a == b; }

// Matches one path part per level and backtracks among siblings of the same name. For "A/B" below
// a root with two children named A, where only the second has a B, the first A fails and the
// second is tried. An empty rest means the path is used up, so a trailing slash is harmless.
GameObject* FindByPathFrom(GameObject* go, std::string_view rest) {
    if (rest.empty()) return go;
    auto slash = rest.find('/');
    std::string_view part = rest.substr(0, slash);
    std::string_view tail = slash == std::string_view::npos ? std::string_view() : rest.substr(slash + 1);
    for (auto& child : go->transformPtr()->childObjects()) {
        if (!child->activeInHierarchy()) continue;
        if (NameEq(child->name(), part)) {
            if (GameObject* found = FindByPathFrom(child.get(), tail)) return found;
        }
    }
    return nullptr;
}

// Depth first, the object before its children. An inactive object ends its branch, since nothing
// below it can be active.
GameObject* FindByNameDeep(GameObject* go, std::string_view name) {
    if (!go->activeInHierarchy()) return nullptr;
    if (go->name() == name) return go;
    for (auto& child : go->transformPtr()->childObjects()) {
        if (GameObject* f = FindByNameDeep(child.get(), name)) return f;
    }
    return nullptr;
}

void CollectTagged(GameObject* go, std::string_view tag, std::vector<Ref<GameObject>>& out) {
    if (!go->activeInHierarchy()) return;
    if (go->tag() == tag) out.push_back(go->self());
    for (auto& child : go->transformPtr()->childObjects()) CollectTagged(child.get(), tag, out);
}

} // namespace

// A slash anywhere selects path lookup, whose first part must name a root; without one, every
// level is searched. So "/Menu" finds only a root named Menu, while "Menu" also finds a nested
// one. In "Menu/Panel/Title", first is "Menu" and rest is "Panel/Title".
Ref<GameObject> GameObject::Find(std::string_view nameOrPath) {
    auto roots = SceneRegistry::Get().AllRoots();
    if (nameOrPath.find('/') != std::string_view::npos) {
        bool rootOnly = !nameOrPath.empty() && nameOrPath.front() == '/';
        std::string_view path = rootOnly ? nameOrPath.substr(1) : nameOrPath;
        auto slash = path.find('/');
        std::string_view first = path.substr(0, slash);
        std::string_view rest = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        for (GameObject* root : roots) {
            if (root->IsDestroyed() || !root->activeInHierarchy()) continue;
            if (root->name() == first) {
                if (GameObject* f = FindByPathFrom(root, rest)) return f->self();
            }
        }
        return {};
    }
    for (GameObject* root : roots) {
        if (root->IsDestroyed()) continue;
        if (GameObject* f = FindByNameDeep(root, nameOrPath)) return f->self();
    }
    return {};
}

// Gathers every active match before taking the first, so it costs as much as the full list.
Ref<GameObject> GameObject::FindWithTag(std::string_view tag) {
    auto all = FindGameObjectsWithTag(tag);
    return all.empty() ? Ref<GameObject>() : all.front();
}

std::vector<Ref<GameObject>> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    std::vector<Ref<GameObject>> out;
    for (GameObject* root : SceneRegistry::Get().AllRoots()) {
        if (!root->IsDestroyed()) CollectTagged(root, tag, out);
    }
    return out;
}

} // namespace engine

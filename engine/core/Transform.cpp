// Transform: local and world pose, cached local-to-world matrix, and the hierarchy.
#include "engine/core/Transform.h"

#include "engine/core/ChangeTracker.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/internal/SceneRegistry.h"

#include <algorithm>
#include <cstring>

namespace engine {

Transform::Transform() = default;
// Only the local pose is copied. The parent link and the children are not, so a copy has to be
// attached on its own.
Transform::Transform(const Transform& other)
    : Component(other), m_LocalPosition(other.m_LocalPosition), m_LocalRotation(other.m_LocalRotation),
      m_LocalScale(other.m_LocalScale) {}
Transform::~Transform() = default;

void Transform::MarkDirty() {
    // These two come before the early return, so a change is recorded even when the matrix was
    // already waiting to be recomputed.
    m_HasChanged = true;
    ChangeTracker::MarkLocalChange();
    // A dirty transform's descendants are dirty too (a child's matrix is computed from its
    // parent's, which clears the parent first), so the walk can stop here.
    if (m_WorldDirty) return;
    m_WorldDirty = true;
    for (auto& child : m_Children) {
        if (Transform* t = child->transformPtr()) t->MarkDirty();
    }
}

void Transform::HierarchyChanged() {
    // Raises the version on this transform and every ancestor, so a change deep in a tree can be
    // noticed by looking at its root alone.
    for (Transform* t = this; t; t = t->m_Parent) ++t->m_HierarchyVersion;
}

void Transform::SetLocalPosition(const Vector3& p) {
    m_LocalPosition = p;
    MarkDirty();
}
void Transform::SetLocalRotation(const Quaternion& q) {
    // Every rotation setter normalizes, so repeated turns do not drift away from unit length.
    m_LocalRotation = glm::normalize(q);
    MarkDirty();
}
void Transform::SetLocalScale(const Vector3& s) {
    m_LocalScale = s;
    MarkDirty();
}
void Transform::SetLocalPositionAndRotation(const Vector3& p, const Quaternion& q) {
    m_LocalPosition = p;
    m_LocalRotation = glm::normalize(q);
    MarkDirty();
}

const Matrix4x4& Transform::localToWorldMatrix() const {
    if (m_WorldDirty) {
        if (m_Parent) {
            m_LocalToWorld = m_Parent->localToWorldMatrix() * TRS(m_LocalPosition, m_LocalRotation, m_LocalScale);
            // The matrix now has the parent's rotation and scale multiplied in, so its columns
            // must not be reused if this transform later becomes a root.
            m_BasisKnown = false;
        } else if (m_BasisKnown && std::memcmp(&m_BasisRotation, &m_LocalRotation, sizeof(Quaternion)) == 0 &&
                   std::memcmp(&m_BasisScale, &m_LocalScale, sizeof(Vector3)) == 0) {
            // Only moved: the rotation and scale columns are those TRS gave last time.
            m_LocalToWorld[3] = Vector4(m_LocalPosition, 1.0f);
        } else {
            // Reached when rotation or scale differ in any bit. A harmless difference such as 0.0
            // against -0.0 costs only a recompute.
            m_LocalToWorld = TRS(m_LocalPosition, m_LocalRotation, m_LocalScale);
            m_BasisRotation = m_LocalRotation;
            m_BasisScale = m_LocalScale;
            m_BasisKnown = true;
        }
        m_WorldDirty = false;
    }
    return m_LocalToWorld;
}

Vector3 Transform::position() const {
    if (!m_Parent) return m_LocalPosition;
    return Vector3(localToWorldMatrix()[3]);
}

void Transform::SetPosition(const Vector3& p) {
    if (!m_Parent) m_LocalPosition = p;
    else m_LocalPosition = m_Parent->InverseTransformPoint(p);
    MarkDirty();
}

Quaternion Transform::rotation() const {
    Quaternion q = m_LocalRotation;
    // Built from the local rotations, parent on the left, and not taken from the matrix, whose
    // columns also carry scale.
    for (const Transform* t = m_Parent; t; t = t->m_Parent) q = t->m_LocalRotation * q;
    return q;
}

void Transform::SetRotation(const Quaternion& q) {
    // World rotation is parent * local, so the local one is inverse(parent) * q.
    if (!m_Parent) m_LocalRotation = glm::normalize(q);
    else m_LocalRotation = glm::normalize(glm::inverse(m_Parent->rotation()) * q);
    MarkDirty();
}

void Transform::SetPositionAndRotation(const Vector3& p, const Quaternion& q) {
    if (!m_Parent) {
        m_LocalPosition = p;
        m_LocalRotation = glm::normalize(q);
    } else {
        m_LocalPosition = m_Parent->InverseTransformPoint(p);
        m_LocalRotation = glm::normalize(glm::inverse(m_Parent->rotation()) * q);
    }
    MarkDirty();
}

Vector3 Transform::lossyScale() const {
    Vector3 s = m_LocalScale;
    // A plain product per axis that ignores rotations between the levels. It is exact for uniform
    // scales, but only approximate when a rotated child sits under an unevenly scaled parent.
    for (const Transform* t = m_Parent; t; t = t->m_Parent) s *= t->m_LocalScale;
    return s;
}

void Transform::Translate(const Vector3& delta, bool relativeToSelf) {
    if (relativeToSelf) SetPosition(position() + TransformDirection(delta));
    else SetPosition(position() + delta);
}

void Transform::Rotate(const Vector3& eulerDegrees, bool relativeToSelf) {
    Quaternion e = Quat::Euler(eulerDegrees);
    // Multiplying on the right turns about the object's own axes, on the left about the world
    // axes.
    if (relativeToSelf) SetLocalRotation(m_LocalRotation * e);
    else SetRotation(e * rotation());
}

void Transform::RotateAround(const Vector3& point, const Vector3& axis, float degrees) {
    Quaternion q = Quat::AngleAxis(degrees, axis);
    // Turns the offset from the point, then adds the point back: at (3,0,0), 180 degrees around
    // (1,0,0) about the y axis, the offset (2,0,0) becomes (-2,0,0) and the result is (-1,0,0).
    Vector3 p = point + q * (position() - point);
    SetPositionAndRotation(p, q * rotation());
}

void Transform::LookAt(const Vector3& worldPoint, const Vector3& worldUp) {
    Vector3 dir = worldPoint - position();
    // A target at nearly the same place gives no direction, so the rotation is left as it is.
    if (glm::length(dir) < 1e-6f) return;
    SetRotation(Quat::LookRotation(dir, worldUp));
}

Ref<Transform> Transform::parent() const {
    if (!m_Parent) return {};
    return Ref<Transform>(std::static_pointer_cast<Transform>(m_Parent->shared_from_this()));
}

Ref<Transform> Transform::root() const {
    const Transform* t = this;
    while (t->m_Parent) t = t->m_Parent;
    return Ref<Transform>(std::static_pointer_cast<Transform>(const_cast<Transform*>(t)->shared_from_this()));
}

Ref<Transform> Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) {
        Debug::LogError("Transform child out of bounds");
        return {};
    }
    return m_Children[static_cast<size_t>(index)]->transform();
}

// A transform counts as its own child here. SetParent relies on that to refuse making an object
// its own parent.
bool Transform::IsChildOf(const Transform* p) const {
    for (const Transform* t = this; t; t = t->m_Parent)
        if (t == p) return true;
    return false;
}

Ref<Transform> Transform::Find(std::string_view path) const {
    const Transform* t = this;
    while (!path.empty()) {
        auto slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        // "Arm/Hand" looks for a child "Arm", then for "Hand" below it. An empty path answers this
        // transform itself. The first child with the name is taken for good: a second "Arm" is not
        // tried if the first has no "Hand".
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        const Transform* next = nullptr;
        for (auto& c : t->m_Children) {
            if (c->name() == part) {
                next = c->transformPtr();
                break;
            }
        }
        if (!next) return {};
        t = next;
    }
    return Ref<Transform>(std::static_pointer_cast<Transform>(const_cast<Transform*>(t)->shared_from_this()));
}

int Transform::GetSiblingIndex() const {
    const GameObject* go = gameObjectPtr();
    if (!go) return 0;
    if (m_Parent) {
        auto& list = m_Parent->m_Children;
        for (size_t i = 0; i < list.size(); ++i)
            if (list[i].get() == go) return static_cast<int>(i);
        return 0;
    }
    if (auto* d = SceneRegistry::Get().Find(go->sceneHandle())) {
        for (size_t i = 0; i < d->roots.size(); ++i)
            if (d->roots[i].get() == go) return static_cast<int>(i);
    }
    // 0 is also the answer when the object is in no list, so it does not prove first place.
    return 0;
}

void Transform::SetSiblingIndex(int index) {
    GameObject* go = gameObjectPtr();
    if (!go) return;
    std::vector<std::shared_ptr<GameObject>>* list = nullptr;
    if (m_Parent) list = &m_Parent->m_Children;
    else if (auto* d = SceneRegistry::Get().Find(go->sceneHandle())) list = &d->roots;
    if (!list) return;
    auto it = std::find_if(list->begin(), list->end(), [go](const auto& p) { return p.get() == go; });
    if (it == list->end()) return;
    auto keep = *it;
    list->erase(it);
    // The index counts places after the object was taken out. With A, B, C, moving A to 1 leaves
    // B, C and inserts between them, giving B, A, C.
    index = std::clamp(index, 0, static_cast<int>(list->size()));
    list->insert(list->begin() + index, keep);
    ChangeTracker::MarkLocalChange();
    if (m_Parent) {
        m_Parent->HierarchyChanged();
        m_Parent->OnTransformChildrenChanged();
    }
}

// Far beyond any real count, so the clamp turns it into the last place.
void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }

// The child must already be out of its old parent's or scene's list; nothing here removes it from
// there.
void Transform::AttachChild(const std::shared_ptr<GameObject>& child, int index) {
    Transform* ct = child->transformPtr();
    ct->m_Parent = this;
    if (index < 0 || index > childCount()) m_Children.push_back(child);
    else m_Children.insert(m_Children.begin() + index, child);
    HierarchyChanged();
    ct->MarkDirty();
}

std::shared_ptr<GameObject> Transform::DetachChild(GameObject* child) {
    auto it = std::find_if(m_Children.begin(), m_Children.end(), [child](const auto& p) { return p.get() == child; });
    if (it == m_Children.end()) return nullptr;
    // This copy keeps the child alive once the list lets go of it. The caller must place it
    // somewhere and mark it dirty, as SetParent does.
    auto keep = *it;
    m_Children.erase(it);
    child->transformPtr()->m_Parent = nullptr;
    HierarchyChanged();
    return keep;
}

void Transform::SetParent(const Ref<Transform>& p, bool worldPositionStays) { SetParent(p.get(), worldPositionStays); }

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    GameObject* go = gameObjectPtr();
    if (!go || go->IsDestroyed()) return;
    if (newParent == m_Parent) return;
    if (newParent &&
        (newParent->IsDestroyed() || !newParent->gameObjectPtr() || newParent->gameObjectPtr()->IsDestroyed())) {
        Debug::LogError("Cannot make an object the child of a destroyed object.");
        return;
    }
    // A loop in the hierarchy would make every walk up the parents endless.
    if (newParent && newParent->IsChildOf(this)) {
        Debug::LogError("Cannot make an object the child of its own descendant.");
        return;
    }
    if (newParent && newParent->gameObjectPtr()->isTemplate() != go->isTemplate()) {
        Debug::LogError("Cannot mix template objects and scene objects in one hierarchy.");
        return;
    }
    Vector3 worldPos{0};
    Quaternion worldRot{1, 0, 0, 0};
    Vector3 worldScale{1};
    // The world pose has to be read before detaching, since all three values are computed through
    // the old parent.
    if (worldPositionStays) {
        worldPos = position();
        worldRot = rotation();
        worldScale = lossyScale();
    }

    Transform* oldParent = m_Parent;
    std::shared_ptr<GameObject> keep;
    if (oldParent) keep = oldParent->DetachChild(go);
    else if (!go->isTemplate()) keep = SceneRegistry::Get().RemoveRoot(go);
    // Template roots are in no scene list, so the owning reference comes from the object itself.
    if (!keep) keep = std::static_pointer_cast<GameObject>(go->shared_from_this());

    if (newParent) {
        newParent->AttachChild(keep, -1);
        // The whole subtree follows its new parent into that parent's scene.
        if (!go->isTemplate() && newParent->gameObjectPtr()->sceneHandle() != go->sceneHandle())
            go->SetSceneRecursive(newParent->gameObjectPtr()->sceneHandle());
    } else if (!go->isTemplate()) {
        int handle = go->sceneHandle();
        // An object that leaves its parent becomes a root of the scene it is in. Only if that
        // scene is gone does it go to the creation target.
        if (!SceneRegistry::Get().Find(handle)) {
            handle = SceneManager::CreationTarget().handle;
            go->SetSceneRecursive(handle);
        }
        SceneRegistry::Get().AddRoot(handle, keep);
    }

    if (worldPositionStays) {
        if (newParent) {
            m_LocalPosition = newParent->InverseTransformPoint(worldPos);
            m_LocalRotation = glm::normalize(glm::inverse(newParent->rotation()) * worldRot);
            Vector3 ps = newParent->lossyScale();
            // A world scale of 6 under a parent scale of 2 gives 3. An axis on which the parent is
            // flattened to 0 gets 0 instead of a division by zero.
            m_LocalScale = Vector3(ps.x != 0 ? worldScale.x / ps.x : 0, ps.y != 0 ? worldScale.y / ps.y : 0,
                                   ps.z != 0 ? worldScale.z / ps.z : 0);
        } else {
            m_LocalPosition = worldPos;
            m_LocalRotation = worldRot;
            m_LocalScale = worldScale;
        }
    }
    MarkDirty();
    // Callbacks run only after links, scene and pose are final, so they can read the new state.
    OnTransformParentChanged();
    if (oldParent) oldParent->OnTransformChildrenChanged();
    if (newParent) newParent->OnTransformChildrenChanged();
    // A root has no parent to switch it off, so only its own state counts.
    bool parentActive = newParent ? newParent->gameObjectPtr()->activeInHierarchy() : true;
    go->UpdateActiveInHierarchy(parentActive);
}

void Transform::DetachChildren() {
    // SetParent removes each child from m_Children, so the loop runs over a copy.
    auto children = m_Children;
    for (auto& c : children) c->transformPtr()->SetParent(static_cast<Transform*>(nullptr), true);
}

} // namespace engine

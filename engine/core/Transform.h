// Transform: position, rotation and scale of a scene object, and its place in the hierarchy.
// The transform owns its children (ordered; the sibling index is the order). World values are
// derived from the parent chain and cached until something above or at this transform changes.
#pragma once

#include "engine/core/Export.h"

#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;

class ENGINE_CORE_API Transform : public Component {
public:
    Transform();
    Transform(const Transform& other);
    ~Transform() override;

    // Local pose, relative to the parent.
    const Vector3& localPosition() const { return m_LocalPosition; }
    void SetLocalPosition(const Vector3& p);
    const Quaternion& localRotation() const { return m_LocalRotation; }
    void SetLocalRotation(const Quaternion& q);
    const Vector3& localScale() const { return m_LocalScale; }
    void SetLocalScale(const Vector3& s);
    Vector3 localEulerAngles() const { return Quat::ToEuler(m_LocalRotation); }
    void SetLocalEulerAngles(const Vector3& e) { SetLocalRotation(Quat::Euler(e)); }
    void SetLocalPositionAndRotation(const Vector3& p, const Quaternion& q);

    // World pose.
    Vector3 position() const;
    void SetPosition(const Vector3& p);
    Quaternion rotation() const;
    void SetRotation(const Quaternion& q);
    Vector3 eulerAngles() const { return Quat::ToEuler(rotation()); }
    void SetEulerAngles(const Vector3& e) { SetRotation(Quat::Euler(e)); }
    void SetPositionAndRotation(const Vector3& p, const Quaternion& q);
    Vector3 lossyScale() const;

    Vector3 right() const { return rotation() * Vec3::right; }
    Vector3 up() const { return rotation() * Vec3::up; }
    Vector3 forward() const { return rotation() * Vec3::forward; }

    const Matrix4x4& localToWorldMatrix() const;
    Matrix4x4 worldToLocalMatrix() const { return glm::inverse(localToWorldMatrix()); }

    // Mapping of points (with scale and position), directions (rotation only) and vectors
    // (rotation and scale) between local and world space.
    Vector3 TransformPoint(const Vector3& p) const { return MultiplyPoint3x4(localToWorldMatrix(), p); }
    Vector3 InverseTransformPoint(const Vector3& p) const { return MultiplyPoint3x4(worldToLocalMatrix(), p); }
    Vector3 TransformDirection(const Vector3& d) const { return rotation() * d; }
    Vector3 InverseTransformDirection(const Vector3& d) const { return glm::inverse(rotation()) * d; }
    Vector3 TransformVector(const Vector3& v) const { return MultiplyVector(localToWorldMatrix(), v); }
    Vector3 InverseTransformVector(const Vector3& v) const { return MultiplyVector(worldToLocalMatrix(), v); }

    void Translate(const Vector3& delta, bool relativeToSelf = true);
    void Rotate(const Vector3& eulerDegrees, bool relativeToSelf = true);
    void RotateAround(const Vector3& point, const Vector3& axis, float degrees);
    void LookAt(const Vector3& worldPoint, const Vector3& worldUp = Vec3::up);

    // Hierarchy.
    Ref<Transform> parent() const;
    Transform* parentPtr() const { return m_Parent; }
    // Re-parents; with worldPositionStays the world pose is kept, else the local pose.
    // A null parent makes the object a root of its scene.
    void SetParent(const Ref<Transform>& parent, bool worldPositionStays = true);
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Ref<Transform> root() const;
    int childCount() const { return static_cast<int>(m_Children.size()); }
    Ref<Transform> GetChild(int index) const;
    const std::vector<std::shared_ptr<GameObject>>& childObjects() const { return m_Children; }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    bool IsChildOf(const Transform* parent) const;
    // Finds a descendant by a relative path "a/b/c" (inactive objects included).
    Ref<Transform> Find(std::string_view path) const;
    void DetachChildren();
    // Moves whenever the tree below this transform changes at any depth (a child added, removed,
    // reordered, renamed or given a new transform), so whoever keeps what paths found under it
    // knows when to look them up again.
    uint32_t hierarchyVersion() const { return m_HierarchyVersion; }

    // Set by every change of this transform or an ancestor; cleared by whoever watches it.
    bool hasChanged() const { return m_HasChanged; }
    void SetHasChanged(bool v) { m_HasChanged = v; }

protected:
    // Rect transforms recompute their layout when the hierarchy above them changes.
    virtual void OnTransformParentChanged() {}
    virtual void OnTransformChildrenChanged() {}

private:
    friend class GameObject;
    friend class Object;
    friend class SceneManager;
    friend class PlayerLoop;

    void MarkDirty();
    // This transform's tree and every one above it changed.
    void HierarchyChanged();
    void AttachChild(const std::shared_ptr<GameObject>& child, int index);
    std::shared_ptr<GameObject> DetachChild(GameObject* child);

    Vector3 m_LocalPosition{0};
    Quaternion m_LocalRotation{1, 0, 0, 0};
    Vector3 m_LocalScale{1};
    Transform* m_Parent = nullptr;
    std::vector<std::shared_ptr<GameObject>> m_Children;
    mutable Matrix4x4 m_LocalToWorld{1};
    mutable bool m_WorldDirty = true;
    // For a root, the rotation and scale its matrix's first three columns were made from (bit for
    // bit): a root that only moved sets just the last column.
    mutable bool m_BasisKnown = false;
    mutable Quaternion m_BasisRotation{1, 0, 0, 0};
    mutable Vector3 m_BasisScale{1};
    bool m_HasChanged = true;
    uint32_t m_HierarchyVersion = 0;
};

} // namespace engine

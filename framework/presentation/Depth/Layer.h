// Depth layers: a tree of z-layers that mirrors the object hierarchy. Each layer stacks its
// registered child layers one after the other along the depth axis (later children deeper, that
// is nearer to a camera looking along +z), gives each child the room its subtree needs, and shifts
// the later children whenever a child comes, goes or grows. A layer's Rank (its depth below the
// tree's root in steps of 1/8) serves as the touch priority of the object's touch area.
//
// Leans on the engine's transforms (local z, sibling order, re-parenting) and its enable, disable
// and destroy hooks. Main thread only.
#pragma once

#include "framework/presentation/Export.h"

#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/core/Math.h"

#include <unordered_map>
#include <vector>

namespace engine {
class Transform;
}

namespace VumoCore::Depth {

class FRAMEWORK_PRESENTATION_API Layer : public engine::Component {
public:
    // The minimum thickness of a layer and the unit of Rank.
    static constexpr float Spacing = 0.125f;
    // The depth axis in the parent's local space: local depth d is local z = -d.
    static inline const engine::Vector3 Direction{0.0f, 0.0f, -1.0f};

    Layer() = default;
    // A copy starts unregistered: the caches name the original's tree.
    Layer(const Layer& other);

    // Raised with the layer when its depth or an ancestor's depth changed.
    engine::Event<engine::Ref<Layer>> OnDepthDidChange;

    // One switch for every layer of the app: while set, enabling, disabling and destroying layers
    // leave all trees untouched, and a later RefreshTree rebuilds them.
    static bool IsLayerRegistrationDisabled() { return s_IsLayerRegistrationDisabled; }
    static void SetIsLayerRegistrationDisabled(bool disabled) { s_IsLayerRegistrationDisabled = disabled; }

    // The cached parent layer, else the layer on the direct parent object (then cached).
    engine::Ref<Layer> Parent();
    engine::Ref<Layer> Root();
    // Depth below Root in steps of Spacing, rounded half to even.
    int Rank();
    // The depth this layer and its registered subtree occupy; never less than Spacing.
    float Thickness();

    int ChildCount() const { return static_cast<int>(m_ChildList.size()); }
    std::vector<engine::Ref<Layer>> GetChildren() const { return m_ChildList; }
    // Null outside 0..ChildCount-1.
    engine::Ref<Layer> GetChildAt(int index) const;
    bool Contains(const engine::Ref<Layer>& layer) const;
    engine::Ref<engine::Transform> Transform() const { return transform(); }

    // The child's index when registered, else where it would go by its object's sibling order.
    int IndexOf(const engine::Ref<Layer>& layer) const;
    void Add(const engine::Ref<Layer>& layer);
    // Moves the layer's object under this layer's object at the matching sibling place and
    // registers it at `index` (a negative index i means -i-1; beyond the end appends).
    void Insert(int index, const engine::Ref<Layer>& layer);
    // Only for a child whose Parent is this layer: its object becomes a root object.
    void Remove(const engine::Ref<Layer>& layer);

    // Sign of the difference of the two objects' sibling positions.
    static int Compare(const engine::Ref<Layer>& a, const engine::Ref<Layer>& b);

    static void ClearCachedFields(const engine::Ref<Layer>& layer);
    static void RegisterWithParent(const engine::Ref<Layer>& parent, const engine::Ref<Layer>& child);
    static void DeregisterFromParent(const engine::Ref<Layer>& parent, const engine::Ref<Layer>& child);
    // Rebuilds the tree from the root's active objects, parents before children.
    static void RefreshTree(const engine::Ref<Layer>& root);
    // The rebuild step for each of the given transforms, in order: a layer is re-registered with
    // its parent layer from scratch, any other object gets local z 0.
    static void RefreshTree(const std::vector<engine::Ref<engine::Transform>>& transforms);

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    engine::Ref<Layer> Self() const { return SelfRef<Layer>(); }
    bool IsRegistered(const Layer* layer) const;
    float LocalDepth() const;
    void SetLocalDepth(float depth);
    bool RegisterChild(const engine::Ref<Layer>& child);
    void InsertChild(int index, const engine::Ref<Layer>& layer);
    void RemoveChild(const engine::Ref<Layer>& layer);
    void ChangeThicknessAt(int index, float delta, int deltaIndex);
    void OnChildThicknessChange(const Layer* child, float delta);
    void NotifyDepthDidChange();

    static inline bool s_IsLayerRegistrationDisabled = false;

    std::vector<engine::Ref<Layer>> m_ChildList;
    std::unordered_map<const Layer*, int> m_ChildTable;
    engine::Ref<Layer> m_Parent;
    float m_Thickness = 0.0f;
};

} // namespace VumoCore::Depth

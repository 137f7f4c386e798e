// Depth layers: registration, the shifting of later siblings and the rebuild of a tree.
#include "framework/presentation/Depth/Layer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace VumoCore::Depth {

using engine::GameObject;
using engine::Ref;

// Keeps sibling layers stacked by storing a child's depth in its local z and passing changes of
// size up the tree. Registration runs through InsertChild and RemoveChild, which both call
// ChangeThicknessAt to move the later siblings and report the same delta to the parent, and so on
// to the root. The list holds the order and the table maps a layer to its place in that list, so
// the two must change together. Enabling, disabling and destroying feed this path one layer at a
// time, while RefreshTree clears the caches and registers again.
Layer::Layer(const Layer& other) : engine::Component(other) {}

Ref<Layer> Layer::Parent() {
    // The cached parent wins over the hierarchy, so an object moved by its transform alone keeps
    // its old parent layer until Insert, Remove, OnDestroy or ClearCachedFields changes it.
    if (m_Parent) return m_Parent;
    m_Parent = nullptr;
    engine::Transform* t = transform().get();
    if (!t || !t->parentPtr()) return {};
    m_Parent = t->parentPtr()->gameObjectPtr()->GetComponent<Layer>();
    return m_Parent;
}

Ref<Layer> Layer::Root() {
    Ref<Layer> layer = Self();
    for (Ref<Layer> p = layer->Parent(); p; p = p->Parent()) layer = p;
    return layer;
}

int Layer::Rank() {
    Ref<Layer> root = Root();
    engine::Vector3 d = transform()->position() - root->transform()->position();
    // Times 8 is the division by Spacing: a depth of 0.375 gives 3, and 0.3125 gives 2.5, which
    // rounds to 2.
    float depth = glm::dot(d, Direction) * 8.0f;
    // The default rounding mode rounds halves to the even neighbour.
    return static_cast<int>(std::nearbyint(depth));
}

float Layer::Thickness() {
    m_Thickness = std::max(m_Thickness, Spacing);
    return m_Thickness;
}

Ref<Layer> Layer::GetChildAt(int index) const {
    if (index < 0 || index >= ChildCount()) return {};
    return m_ChildList[static_cast<size_t>(index)];
}

bool Layer::IsRegistered(const Layer* layer) const { return m_ChildTable.find(layer) != m_ChildTable.end(); }

bool Layer::Contains(const Ref<Layer>& layer) const { return layer.get() && IsRegistered(layer.get()); }

int Layer::Compare(const Ref<Layer>& a, const Ref<Layer>& b) {
    int d = a->transform()->GetSiblingIndex() - b->transform()->GetSiblingIndex();
    return d < 0 ? -1 : (d > 0 ? 1 : 0);
}

int Layer::IndexOf(const Ref<Layer>& layer) const {
    if (!layer.get()) return ChildCount();
    auto it = m_ChildTable.find(layer.get());
    if (it != m_ChildTable.end()) return it->second;
    // The search relies on the list being in sibling order: with children at sibling places 0 and
    // 3, an unregistered layer at place 2 gets index 1.
    auto pos = std::lower_bound(m_ChildList.begin(), m_ChildList.end(), layer,
                                [](const Ref<Layer>& a, const Ref<Layer>& b) { return Compare(a, b) < 0; });
    return std::min(static_cast<int>(pos - m_ChildList.begin()), ChildCount());
}

void Layer::Add(const Ref<Layer>& layer) { Insert(ChildCount(), layer); }

void Layer::Insert(int index, const Ref<Layer>& layer) {
    if (!layer || layer.get() == this) return;
    // Detaching first means the index counts the children without the moved layer: Insert(2, A) on
    // A, B, C leaves B, C and then appends A.
    if (Ref<Layer> old = layer->Parent()) old->Remove(layer);

    if (index < 0) index = -index - 1;
    if (index > ChildCount()) index = ChildCount();

    engine::Transform* own = transform().get();
    engine::Transform* t = layer->transform().get();
    t->SetParent(own, true);
    int sibling;
    if (Ref<Layer> before = GetChildAt(index - 1)) {
        int at = before->transform()->GetSiblingIndex();
        // Taking t out from in front of `before` moves that one down a place, so `at` itself is
        // then the place right behind it; otherwise that place is at + 1.
        sibling = t->GetSiblingIndex() < at ? at : at + 1;
    } else if (Ref<Layer> after = GetChildAt(index)) {
        sibling = after->transform()->GetSiblingIndex();
    } else {
        sibling = own->childCount() - 1;
    }
    t->SetSiblingIndex(sibling);

    // Drops a registration the layer may already have here, since InsertChild does not check and
    // would list it twice.
    RemoveChild(layer);
    InsertChild(index, layer);
    layer->m_Parent = Self();
}

void Layer::Remove(const Ref<Layer>& layer) {
    if (!layer || layer->Parent().get() != this) return;
    layer->m_Parent = nullptr;
    layer->transform()->SetParent(static_cast<engine::Transform*>(nullptr), true);
    RemoveChild(layer);
}

float Layer::LocalDepth() const { return -transform()->localPosition().z; }

void Layer::SetLocalDepth(float depth) {
    engine::Transform* t = transform().get();
    engine::Vector3 p = t->localPosition();
    p.z = -depth;
    t->SetLocalPosition(p);
    NotifyDepthDidChange();
}

bool Layer::RegisterChild(const Ref<Layer>& child) {
    if (!child || IsRegistered(child.get())) return false;
    InsertChild(IndexOf(child), child);
    return true;
}

// A new child takes over the depth of the child now at index, or the parent's thickness when
// appended. In an empty parent the first child lands at 0.125 and the parent grows to 0.25, which
// is where the next one goes.
void Layer::InsertChild(int index, const Ref<Layer>& layer) {
    float target = index < ChildCount() ? m_ChildList[static_cast<size_t>(index)]->LocalDepth() : Thickness();
    layer->SetLocalDepth(target);
    m_ChildList.insert(m_ChildList.begin() + index, layer);
    m_ChildTable[layer.get()] = index;
    float thickness = layer->Thickness();
    ChangeThicknessAt(index, thickness, +1);
}

void Layer::RemoveChild(const Ref<Layer>& layer) {
    if (!layer.get()) return;
    auto it = m_ChildTable.find(layer.get());
    if (it == m_ChildTable.end()) return;
    int index = it->second;
    float thickness = layer->Thickness();
    // Must run before the erase: the shift starts at index + 1, and with the entry already gone it
    // would miss the next sibling.
    ChangeThicknessAt(index, -thickness, -1);
    m_ChildList.erase(m_ChildList.begin() + index);
    m_ChildTable.erase(layer.get());
}

void Layer::ChangeThicknessAt(int index, float delta, int deltaIndex) {
    for (int i = index + 1; i < ChildCount(); ++i) {
        const Ref<Layer>& child = m_ChildList[static_cast<size_t>(i)];
        m_ChildTable[child.get()] += deltaIndex;
        child->SetLocalDepth(child->LocalDepth() + delta);
    }
    m_Thickness = Thickness() + delta;
    if (Ref<Layer> parent = Parent()) parent->OnChildThicknessChange(this, delta);
}

void Layer::OnChildThicknessChange(const Layer* child, float delta) {
    auto it = m_ChildTable.find(child);
    if (it == m_ChildTable.end()) return;
    // The child keeps its own depth and index, hence the 0; only the siblings behind it move.
    ChangeThicknessAt(it->second, delta, 0);
}

void Layer::NotifyDepthDidChange() {
    OnDepthDidChange.Invoke(Self());
    // The list may change while handlers run; walk a snapshot.
    auto children = m_ChildList;
    for (auto& child : children) {
        if (child) child->NotifyDepthDidChange();
    }
}

void Layer::ClearCachedFields(const Ref<Layer>& layer) {
    if (!layer.get()) return;
    layer->m_ChildList.clear();
    layer->m_ChildTable.clear();
    layer->m_Parent = nullptr;
    layer->m_Thickness = 0.0f;
}

void Layer::RegisterWithParent(const Ref<Layer>& parent, const Ref<Layer>& child) {
    if (parent) parent->RegisterChild(child);
}

void Layer::DeregisterFromParent(const Ref<Layer>& parent, const Ref<Layer>& child) {
    if (parent) parent->RemoveChild(child);
}

void Layer::RefreshTree(const Ref<Layer>& root) {
    if (!root) return;
    std::vector<Ref<engine::Transform>> transforms;
    std::function<void(GameObject*)> collect = [&](GameObject* go) {
        if (!go->activeInHierarchy()) return;
        transforms.push_back(go->transform());
        for (auto& child : go->transformPtr()->childObjects()) collect(child.get());
    };
    collect(root->gameObjectPtr());
    RefreshTree(transforms);
}

void Layer::RefreshTree(const std::vector<Ref<engine::Transform>>& transforms) {
    for (auto& t : transforms) {
        if (!t) continue;
        if (Ref<Layer> layer = t->GetComponent<Layer>()) {
            // Parents must come before their children in the list: clearing a parent empties its
            // child list, so a child registered earlier would be lost.
            ClearCachedFields(layer);
            RegisterWithParent(layer->Parent(), layer);
        } else {
            engine::Vector3 p = t->localPosition();
            p.z = 0.0f;
            t->SetLocalPosition(p);
        }
    }
}

void Layer::OnEnable() {
    if (s_IsLayerRegistrationDisabled) return;
    engine::Transform* t = transform().get();
    engine::Vector3 s = t->localScale();
    // Local depths add up to world depth only at z scale 1; at 0.5 a child 0.125 deep would lie
    // 0.0625 from its parent and rank 0.
    s.z = 1.0f;
    t->SetLocalScale(s);
    RegisterWithParent(Parent(), Self());
}

void Layer::OnDisable() {
    if (s_IsLayerRegistrationDisabled) return;
    DeregisterFromParent(Parent(), Self());
}

void Layer::OnDestroy() {
    if (!s_IsLayerRegistrationDisabled) DeregisterFromParent(Parent(), Self());
    // Parent and children hold each other; a destroyed layer lets go of both, or the pair would
    // keep each other (and their objects) for ever.
    m_ChildList.clear();
    m_ChildTable.clear();
    m_Parent = nullptr;
}

} // namespace VumoCore::Depth

/*
 * Places transforms and layers under parents, and walks object trees to set layers, build paths
 * and measure bounds. The functions keep no state; they change or read only the objects passed in
 * and those below or above them. FindOrCreateChild and the layer version of AffixTo build on the
 * two transform placements, which differ in whether the child's depth survives.
 */
#include "menu/controls/MenuExtensions.h"

#include <limits>

namespace PipkinBundle::Menu::Extensions {

using engine::Ref;
using engine::Transform;
using engine::Vector3;

void TransformExtensions::AffixTo(const Ref<Transform>& transform, const Ref<Transform>& parent) {
    if (!transform || !parent) return;
    transform->SetParent(parent, false);
    transform->SetLocalPosition({0, 0, 0});
    transform->SetLocalScale({1, 1, 1});
    transform->SetLocalRotation(engine::Quaternion(1, 0, 0, 0));
}

void TransformExtensions::AffixTo2D(const Ref<Transform>& transform, const Ref<Transform>& parent) {
    if (!transform || !parent) return;
    transform->SetParent(parent, true);
    // Read after re-parenting, when it is relative to the new parent: under an unscaled, unrotated
    // parent at z 5, a child at world z 7 keeps local z 2.
    const float z = transform->localPosition().z;
    transform->SetLocalPosition({0, 0, z});
    transform->SetLocalScale({1, 1, 1});
    transform->SetLocalRotation(engine::Quaternion(1, 0, 0, 0));
}

Ref<Transform> TransformExtensions::FindOrCreateChild(const Ref<Transform>& parent, const std::string& childName) {
    if (!parent) return {};
    // Looks at direct children only, and the first of several with the same name wins.
    for (int i = 0; i < parent->childCount(); ++i)
        if (auto child = parent->GetChild(i); child && child->gameObject()->name() == childName) return child;
    auto child = engine::GameObject::Create(childName)->transform();
    AffixTo(child, parent);
    return child;
}

void LayerExtensions::AffixTo(const Ref<VumoCore::Depth::Layer>& child, const Ref<VumoCore::Depth::Layer>& parent) {
    if (!child || !parent) return;
    // Added first, since AffixTo2D keeps whatever depth the child has when it is called.
    parent->Add(child);
    TransformExtensions::AffixTo2D(child->transform(), parent->transform());
}

void SceneObjectExtensions::SetLayer(const Ref<engine::GameObject>& root, int layer) {
    if (!root) return;
    root->SetLayer(layer);
    for (auto& t : root->GetComponentsInChildren<Transform>(true)) t->gameObject()->SetLayer(layer);
}

std::string SceneObjectExtensions::GetHierarchyPath(const Ref<engine::GameObject>& object) {
    if (!object) return "<null>";
    std::string path = object->name();
    // Each ancestor goes in front, giving for example "Root/Panel/Button".
    for (auto t = object->transform()->parent(); t; t = t->parent()) path = t->gameObject()->name() + "/" + path;
    return path;
}

engine::Bounds SceneObjectExtensions::BoundsOf(const Ref<engine::GameObject>& object,
                                               const std::vector<Ref<engine::Renderer>>& renderers) {
    constexpr float inf = std::numeric_limits<float>::infinity();
    // Inverted infinities let the first renderer set both ends; if none does, min stays above max.
    Vector3 mn(inf), mx(-inf);
    for (const auto& r : renderers) {
        engine::Bounds b = r->bounds();
        const Vector3 s = b.size();
        // A box whose diagonal is under 0.00001 is replaced by a point at the renderer's position.
        if (s.x * s.x + s.y * s.y + s.z * s.z < 1e-10f) b = engine::Bounds(r->transform()->position(), Vector3(0));
        mn = glm::min(mn, b.min());
        mx = glm::max(mx, b.max());
    }
    const Vector3 own = object ? object->transform()->position() : Vector3(0);
    for (int axis = 0; axis < 3; ++axis)
        if (!(mn[axis] <= mx[axis])) mn[axis] = mx[axis] = own[axis];
    engine::Bounds out;
    // Renderers spanning x 1..3 and 5..9 give centre 5 and extent 4.
    out.center = (mn + mx) * 0.5f;
    out.extents = (mx - mn) * 0.5f;
    return out;
}

} // namespace PipkinBundle::Menu::Extensions

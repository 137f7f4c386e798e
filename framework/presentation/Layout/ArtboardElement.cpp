// ArtboardElement: finding the artboard and measuring the element.
#include "framework/presentation/Layout/ArtboardElement.h"

#include "framework/core/Exceptions.h"

#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"

#include <limits>

namespace VumoLayout {

// Measures an element in world and local space and ties it to the artboard above it. The artboard
// is looked up among the parents when no reference is held and is then kept, while the boxes are
// worked out afresh on each call and so follow the current transform and renderers. LocalBounds
// converts whatever the virtual Bounds returns, so overriding the world box changes the local one
// as well. Describe supplies the name used in the error when the search fails.
std::string ArtboardElement::Describe() const {
    std::string type = TypeName();
    auto dot = type.rfind('.');
    if (dot != std::string::npos) type = type.substr(dot + 1);
    return (gameObject() ? gameObject()->name() : std::string()) + " (" + type + ")";
}

// The walk starts at the parent, so an Artboard on the element's own object is not considered, and
// the nearest one above wins.
engine::Ref<VumoLayout::Artboard> ArtboardElement::FindArtboard() const {
    auto t = transform();
    for (const engine::Transform* p = t ? t->parentPtr() : nullptr; p; p = p->parentPtr()) {
        if (auto artboard = p->gameObjectPtr()->GetComponent<VumoLayout::Artboard>()) return artboard;
    }
    throw VumoCore::InvalidOperationException(Describe() + " must be a child of Artboard component");
}

engine::Ref<VumoLayout::Artboard> ArtboardElement::Artboard() {
    if (!m_Artboard) m_Artboard = FindArtboard();
    return m_Artboard;
}

float ArtboardElement::ArtboardHeight() { return 2 * Artboard()->CalculateBounds(true).extents.y; }

engine::Bounds ArtboardElement::Bounds() {
    const auto& t = Transform();
    engine::Bounds out;
    if (UseRendererBounds) {
        constexpr float inf = std::numeric_limits<float>::infinity();
        float minX = inf, minY = inf, maxX = -inf, maxY = -inf;
        for (auto& r : GetComponentsInChildren<engine::Renderer>(false)) {
            engine::Bounds b = r->bounds();
            engine::Vector3 size = b.size();
            // The test is on the squared length, so a box with a diagonal under 0.00001 counts as
            // empty. It then contributes the renderer's own position, which keeps a stray centre
            // from stretching the union.
            if (glm::dot(size, size) < 1e-10f) b.center = r->transform()->position();
            minX = std::min(minX, b.center.x - b.extents.x);
            maxX = std::max(maxX, b.center.x + b.extents.x);
            minY = std::min(minY, b.center.y - b.extents.y);
            maxY = std::max(maxY, b.center.y + b.extents.y);
        }
        const engine::Vector3 p = t->position();
        // With no renderers the limits are still infinite and the centre would become NaN; the box
        // shrinks to the element's position instead.
        if (minX == inf) minX = p.x;
        if (maxX == -inf) maxX = p.x;
        if (minY == inf) minY = p.y;
        if (maxY == -inf) maxY = p.y;
        out.center = {(minX + maxX) / 2, (minY + maxY) / 2, p.z};
        out.extents = {(maxX - minX) / 2, (maxY - minY) / 2, 0.0f};
        return out;
    }
    // With Center (1, 0), Extents (2, 1), a scale of 3 and the element at the origin, the centre
    // maps to (3, 0) and the corner to (9, 3), giving half-sizes (6, 3).
    out.center = t->TransformPoint({Center.x, Center.y, 0.0f});
    // One corner only: a flipped transform gives negative half-sizes.
    out.extents = t->TransformPoint({Center.x + Extents.x, Center.y + Extents.y, 0.0f}) - out.center;
    return out;
}

engine::Bounds ArtboardElement::LocalBounds() {
    const auto& t = Transform();
    engine::Bounds world = Bounds();
    engine::Bounds out;
    out.center = t->InverseTransformPoint(world.center);
    // Converting a corner and subtracting the centre cancels the translation, leaving a half-size
    // with the element's scale divided out.
    out.extents = t->InverseTransformPoint(world.center + world.extents) - out.center;
    return out;
}

void ArtboardElement::Reset() {
    LayoutComponent::Reset();
    UseRendererBounds = true;
}

} // namespace VumoLayout

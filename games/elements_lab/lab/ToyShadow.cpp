// The toy shadow's making, its ray down, its place, width and fade.
#include "games/elements_lab/lab/ToyShadow.h"

#include "games/elements_lab/kit/ShadowDepth.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"

namespace Zintra {

// Spawns a shadow object for a toy and, frame by frame, places it under that toy. The handler
// instantiates the template outside the toy's own transform and links it back through Toy.
// ToyShadow::Start reads that link once to cache the toy's transform, so Toy has to be set before
// it runs, or Update returns early. From then on Update measures the toy, casts the ray and
// derives width and alpha from one distance fraction.
void ToyShadowHandler::Start() {
    if (!ShadowPrefab) {
        engine::Debug::LogWarning("[ToyShadow] a toy has no shadow template; it casts none");
        return;
    }
    auto root = transform()->root();
    // (the toy may itself stand under the scene's root; the shadow goes beside it)
    auto parent = root.get() == transform().get() ? nullptr : root;
    auto copy =
        parent ? engine::Object::Instantiate(ShadowPrefab, parent, false) : engine::Object::Instantiate(ShadowPrefab);
    if (!copy) return;
    shadow = copy->GetComponent<ToyShadow>();
    if (!shadow) {
        engine::Debug::LogWarning("[ToyShadow] the shadow template carries no shadow; the toy casts none");
        engine::Object::Destroy(copy);
        return;
    }
    shadow->Toy = SelfRef<ToyShadowHandler>();
}

void ToyShadowHandler::OnDestroy() {
    // The shadow is not a child of the toy, so it would outlive it unless destroyed here.
    if (shadow)
        if (auto go = shadow->gameObject()) engine::Object::DestroyImmediate(go);
    shadow = nullptr;
}

// Copies only the authored values; the links and cached scales start empty, so an instantiated
// shadow begins without another one's toy or material.
ToyShadow::ToyShadow(const ToyShadow& other)
    : engine::Component(other), MaxDistance(other.MaxDistance), ShadowColor(other.ShadowColor),
      CollideLayers(other.CollideLayers), ZOffset(other.ZOffset), ShadowDepth(other.ShadowDepth) {}

void ToyShadow::Start() {
    rend = GetComponent<engine::MeshRenderer>();
    if (rend) mat = rend->material();
    trans = transform();
    if (Toy) mbt = Toy->transform();
}

bool ToyShadow::ToyBounds(const engine::GameObject& toy, engine::Bounds& out) {
    bool any = false;
    for (const auto& r : toy.GetComponentsInChildren<engine::Renderer>()) {
        const engine::Bounds b = r->bounds();
        if (!any || out.center == engine::Vector3(0.0f)) out = b;
        else out.Encapsulate(b);
        any = true;
    }
    return any;
}

void ToyShadow::Update() {
    if (!Toy || !mbt || !trans) return;
    engine::Bounds b;
    bool found = false;
    engine::RaycastHit hit;
    // With MaxDistance at zero or below, found stays false, which keeps the division below from
    // running.
    if (auto toy = Toy->gameObject(); toy && ToyBounds(*toy, b) && MaxDistance > 0.0f) {
        maxScale = 2.0f * b.extents.x;
        minScale = maxScale / 2.0f;
        found = engine::Physics::Raycast(engine::Vector3(b.center.x, b.center.y, 0.0f), engine::Vector3(0, -1, 0), hit,
                                         MaxDistance, CollideLayers);
    }
    const float f = found ? hit.distance() / MaxDistance : 2.0f;
    if (found && f <= 1.0f) {
        float depth = ShadowDepth;
        if (hit.collider())
            if (auto sd = hit.collider()->GetComponent<Zintra::ShadowDepth>()) depth = sd->Depth;
        const engine::Vector3 p = hit.point();
        // The quad's middle goes halfway up the ray: a hit at y 0 from 4 units up with depth 0.2
        // gives y 1.8.
        trans->SetPosition({p.x, p.y + hit.distance() / 2.0f - depth, p.z + ZOffset});
        // At 4 of 8 units f is 0.5, so a toy 1 wide gets width 0.75 and half of ShadowColor's
        // alpha.
        const float w = maxScale - (maxScale - minScale) * f;
        if (mat) {
            mat->SetVector("_Scale", engine::Vector4(w, hit.distance() / 2.0f, w, 1.0f));
            mat->SetColor("_Color",
                          engine::Color(ShadowColor.r, ShadowColor.g, ShadowColor.b, ShadowColor.a * (1.0f - f)));
        }
        if (rend) rend->SetEnabled(true);
    } else if (rend) {
        rend->SetEnabled(false);
    }
}

} // namespace Zintra

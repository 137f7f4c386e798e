// The creature's shadow: a 3-D ray down (or up) from the creature places and sizes it each frame.
#include "games/elements_lab/creature/BlobShadow.h"

#include "games/elements_lab/creature/BlobController.h"
#include "games/elements_lab/kit/ShadowDepth.h"

#include "engine/core/Transform.h"
#include "engine/core/Type.h"
#include "engine/core/TypeOf.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

#include <algorithm>

namespace Zintra {

// Keeps the creature's shadow on the surface found by a vertical ray of at most MaxDistance. Start
// gathers the renderer, its material and the creature; Update looks the creature up again while it
// has none, then casts the ray. A hit sets the position, width and alpha together from one
// distance, while a miss leaves the last placement as it was and only hides the renderer.
void BlobShadow::Start() {
    trans = transform();
    rend = GetComponent<engine::Renderer>();
    if (rend) {
        mat = rend->material();
        shown = rend->enabled();
    }
    bc = BlobController::Instance();
    if (bc) bct = bc->transform();
}

void BlobShadow::Update() {
    if (!bc || !bct) {
        bc = BlobController::Instance();
        bct = bc ? bc->transform() : nullptr;
        if (!bct) return;
    }
    maxScale = bc->ShadowWidth;
    minScale = maxScale / 2.0f;

    const engine::Vector3 dir = InvertY ? engine::Vector3(0, 1, 0) : engine::Vector3(0, -1, 0);
    engine::RaycastHit hit;
    // Testing MaxDistance first also keeps the division by it below from meeting zero.
    const bool found =
        MaxDistance > 0.0f && engine::Physics::Raycast(bct->position(), dir, hit, MaxDistance, CollideLayers);
    if (found) {
        const float d = hit.distance();
        const float t = std::min(d / MaxDistance, 1.0f);
        // A ShadowDepth component on the struck collider replaces this shadow's own depth, so one
        // surface can set its own value.
        float depth = ShadowDepth;
        if (hit.collider())
            if (auto sd = hit.collider()->GetComponent<Zintra::ShadowDepth>()) depth = sd->Depth;
        const engine::Vector3 p = hit.point();
        const float lift = d / 2.0f - depth;
        trans->SetPosition(engine::Vector3(p.x, InvertY ? p.y - lift : p.y + lift, p.z + ZOffset));
        // With a ShadowWidth of 2, a MaxDistance of 5 and a hit at 2.5, t is 0.5 and the width
        // 1.5; a ShadowColor alpha of 0.5 becomes 0.25.
        const float w = maxScale - (maxScale - minScale) * t;
        if (mat) {
            mat->SetVector("_Scale", engine::Vector4(w, d / 2.0f, w, 1.0f));
            mat->SetColor("_Color",
                          engine::Color(ShadowColor.r, ShadowColor.g, ShadowColor.b, (1.0f - t) * ShadowColor.a));
        }
    }
    // The renderer is touched only when the result changes; shown must follow it, or a later
    // change would be missed.
    if (rend && found != shown) {
        rend->SetEnabled(found);
        shown = found;
    }
}

void RegisterBlobShadow() { engine::TypeRegistry::Register<BlobShadow>(); }

} // namespace Zintra

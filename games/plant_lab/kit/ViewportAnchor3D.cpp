// The 3-D anchor's placing at its depth (see the header).
#include "games/plant_lab/kit/ViewportAnchor3D.h"

#include "games/plant_lab/kit/ViewportAnchor.h"

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace Gruvio {

// Puts the object back at a world offset (Anchor) from a viewport point seen at depth dist,
// leaving its own z alone. UpdateAnchor runs the other way: it derives dist and Anchor from where
// the object stands now, so a later CorrectPosition under an unmoved camera returns it there.
// Without a camera both leave everything as it is.
void ViewportAnchor3D::Start() {
    if (!ViewportCamera) ViewportCamera = engine::Camera::main();
    CorrectPosition();
}

engine::Vector3 ViewportAnchor3D::GetViewportToWorldPoint(const engine::Vector2& point, float z) const {
    if (!ViewportCamera) return engine::Vector3(0.0f);
    return ViewportCamera->ViewportToWorldPoint({point.x, point.y, z});
}

void ViewportAnchor3D::CorrectPosition() {
    if (!ViewportCamera) return;
    auto t = transform();
    const engine::Vector3 p = GetViewportToWorldPoint(ViewportAnchor::ViewportPoint(XAnchor, YAnchor), dist);
    t->SetPosition({p.x + Anchor.x, p.y + Anchor.y, t->position().z});
}

void ViewportAnchor3D::UpdateAnchor() {
    if (!ViewportCamera) ViewportCamera = engine::Camera::main();
    if (!ViewportCamera) return;
    const engine::Vector3 here = transform()->position();
    // Depth is the gap along world z: an object at 5 and a camera at -10 give 15, plus ZOffset.
    dist = ZOffset + (here.z - ViewportCamera->transform()->position().z);
    const engine::Vector3 p = GetViewportToWorldPoint(ViewportAnchor::ViewportPoint(XAnchor, YAnchor), dist);
    Anchor = {here.x - p.x, here.y - p.y};
}

} // namespace Gruvio

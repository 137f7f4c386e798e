// The anchor's placing through its camera's viewport conversions (see the header).
#include "games/plant_lab/kit/ViewportAnchor.h"

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

#include <cmath>

namespace Gruvio {

// Turns the codes 0, 1 and 2 into the viewport fractions 0, 0.5 and 1, so (2, 1) is the middle of
// the right edge.
engine::Vector2 ViewportAnchor::ViewportPoint(int xAnchor, int yAnchor) {
    return {static_cast<float>(xAnchor) * 0.5f, static_cast<float>(yAnchor) * 0.5f};
}

engine::Ref<engine::Camera> ViewportAnchor::Camera() {
    // Looked up on each call, so the main camera of that moment is used when none is set.
    return ViewportCamera ? ViewportCamera : engine::Camera::main();
}

void ViewportAnchor::Awake() {
    Locked = false;
    CorrectPosition();
}

void ViewportAnchor::CorrectPosition() {
    auto cam = Camera();
    if (!cam) return;
    auto t = transform();
    const engine::Vector3 here = t->position();
    const engine::Vector2 vp = ViewportPoint(XAnchor, YAnchor);
    const engine::Vector3 p = cam->ViewportToWorldPoint({vp.x, vp.y, here.z});
    // Only x and y come from the camera; the object keeps its own z.
    engine::Vector3 pos{p.x + Anchor.x, p.y + Anchor.y, here.z};
    if (PixelCorrect) {
        engine::Vector3 s = cam->WorldToScreenPoint(pos);
        // Rounds down to a whole pixel, 120.7 to 120, and leaves s.z alone so that the way back
        // uses the same depth.
        s.x = std::floor(s.x);
        s.y = std::floor(s.y);
        pos = cam->ScreenToWorldPoint(s);
    }
    t->SetPosition(pos);
}

// Works the other way from CorrectPosition: the object stays put and its distance from the anchor
// point becomes the offset. At x 5 with the point at 3, Anchor.x becomes 2.
void ViewportAnchor::UpdateAnchor() {
    auto cam = Camera();
    if (!cam) return;
    const engine::Vector3 here = transform()->position();
    const engine::Vector2 vp = ViewportPoint(XAnchor, YAnchor);
    const engine::Vector3 p = cam->ViewportToWorldPoint({vp.x, vp.y, 0.0f});
    Anchor = {here.x - p.x, here.y - p.y};
}

} // namespace Gruvio

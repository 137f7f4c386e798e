// The viewport anchors' placing through their camera's viewport conversions (see the header).
#include "games/kit/screen/ViewportAnchors.h"

#include "games/kit/screen/ScreenSizeHandler.h"

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

#include <cmath>

namespace GamesKit {

// Converts anchor codes to a viewport point, sends it through a camera to a world point and puts
// the object there, shifted by Anchor; UpdateAnchor subtracts such a world point from the object's
// position to get Anchor back. The flat anchor is placed in Awake and the 3-D one in Start, which
// may also subscribe it to screen changes until OnDestroy.
engine::Vector2 AnchorViewportPoint(int xAnchor, int yAnchor) {
    return {static_cast<float>(xAnchor) * 0.5f, static_cast<float>(yAnchor) * 0.5f};
}

// [SECTION] ViewportAnchor -----------------------------------------------------------------------

engine::Ref<engine::Camera> ViewportAnchor::Camera() const {
    // Looked up at each call and not stored, so an anchor without its own camera follows a change
    // of main camera.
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
    engine::Vector3 pos{p.x + Anchor.x, p.y + Anchor.y, here.z};
    if (PixelCorrect) {
        engine::Vector3 s = cam->WorldToScreenPoint(pos);
        // Only x and y are rounded; s.z keeps the depth that the way back to world space needs.
        // Floor also rounds negatives down: -0.5 becomes -1, where a cast to int gives 0.
        s.x = std::floor(s.x);
        s.y = std::floor(s.y);
        pos = cam->ScreenToWorldPoint(s);
    }
    t->SetPosition(pos);
}

void ViewportAnchor::UpdateAnchor() {
    auto cam = Camera();
    if (!cam) return;
    const engine::Vector3 here = transform()->position();
    const engine::Vector2 vp = ViewportPoint(XAnchor, YAnchor);
    const engine::Vector3 p = cam->ViewportToWorldPoint({vp.x, vp.y, 0.0f});
    Anchor = {here.x - p.x, here.y - p.y};
}

// [SECTION] ViewportAnchor3D ---------------------------------------------------------------------

void ViewportAnchor3D::Start() {
    if (!ViewportCamera) ViewportCamera = engine::Camera::main();
    CorrectPosition();
    if (policy.followScreenChanges && !_subscribed) {
        // Kept in a member because OnDestroy has to hand Remove the action that was added. It
        // captures this, so it must not stay subscribed after the component is gone.
        _onAspect = engine::Action([this] { CorrectPosition(); });
        ScreenSizeHandler::onAspectRatioChange().Add(_onAspect);
        _subscribed = true;
    }
}

void ViewportAnchor3D::OnDestroy() {
    if (!_subscribed) return;
    ScreenSizeHandler::onAspectRatioChange().Remove(_onAspect);
    _subscribed = false;
}

engine::Vector3 ViewportAnchor3D::GetViewportToWorldPoint(const engine::Vector2& point, float z) const {
    if (!ViewportCamera) return engine::Vector3(0.0f);
    return ViewportCamera->ViewportToWorldPoint({point.x, point.y, z});
}

void ViewportAnchor3D::CorrectPosition() {
    if (!ViewportCamera) return;
    auto t = transform();
    const engine::Vector3 p = GetViewportToWorldPoint(AnchorViewportPoint(XAnchor, YAnchor), dist);
    if (policy.offsetAlongAxes) {
        t->SetPosition(p + t->right() * Anchor.x + ViewportCamera->transform()->up() * Anchor.y);
    } else {
        t->SetPosition({p.x + Anchor.x, p.y + Anchor.y, t->position().z});
    }
}

void ViewportAnchor3D::UpdateAnchor() {
    if (!ViewportCamera) ViewportCamera = engine::Camera::main();
    if (!ViewportCamera) return;
    const engine::Vector3 here = transform()->position();
    // Set before the conversion below, which takes it as the depth. With the object at z 10, the
    // camera at z -5 and ZOffset 0, dist is 15.
    dist = ZOffset + (here.z - ViewportCamera->transform()->position().z);
    const engine::Vector3 p = GetViewportToWorldPoint(AnchorViewportPoint(XAnchor, YAnchor), dist);
    Anchor = {here.x - p.x, here.y - p.y};
}

} // namespace GamesKit

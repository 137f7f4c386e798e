// The screen-edge anchors (see the header).
#include "games/cooking/kit/ViewportAnchors.h"

#include "framework/presentation/Navigation/SceneObjectUtil.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

#include <cmath>

namespace Brasko {

// Ties objects to one of nine points of a camera's view. CorrectPosition goes from the stored
// Anchor offset to a world position, and Awake calls it; UpdateAnchor goes the other way and
// stores the object's present offset. Both use the main camera when none is set and change nothing
// when there is none at all. ViewportAnchor works out its depth from the object on each
// correction, while ViewportAnchor3D relies on the stored dist.
GamesKit::GuiNotchPositioner::Policy CookingNotchPolicy() { return {false, false}; }

float NotchShift(int xAnchor, float offsetLeft, float offsetRight, float factor) {
    if (xAnchor == 2) return offsetRight * factor;
    if (xAnchor == 0) return offsetLeft * factor;
    return 0.0f;
}

namespace {

engine::Ref<engine::Camera> Or(const engine::Ref<engine::Camera>& camera) {
    return camera ? camera : engine::Camera::main();
}

engine::Vector3 AnchorPoint(const engine::Camera& camera, int xAnchor, int yAnchor, float depth) {
    // Anchor numbers 0, 1 and 2 become viewport coordinates 0, 0.5 and 1.
    return camera.ViewportToWorldPoint({xAnchor * 0.5f, yAnchor * 0.5f, depth});
}

} // namespace

void ViewportAnchor::Awake() {
    Locked = false;
    CorrectPosition();
}

void ViewportAnchor::CorrectPosition() {
    auto camera = Or(ViewportCamera);
    if (!camera) return;
    auto t = transform();
    const float z = t->position().z;
    // The viewport point at the object's own depth (its distance in front of the camera).
    const float depth = z - camera->transform()->position().z;
    const engine::Vector3 p = AnchorPoint(*camera, XAnchor, YAnchor, depth);
    float x = p.x + Anchor.x, y = p.y + Anchor.y;
    if (notchPositioner)
        x += NotchShift(XAnchor, XAnchor == 0 ? notchPositioner->GetOffsetLeft() : 0.0f,
                        XAnchor == 2 ? notchPositioner->GetOffsetRight() : 0.0f, notchOffsetFactor);
    engine::Vector3 at{x, y, z};
    // Snapping comes last so that it covers the offset and the notch shift too. Screen x = 100.7
    // becomes 100, and screen.z is left alone so that the object returns at the same depth.
    if (PixelCorrect) {
        engine::Vector3 screen = camera->WorldToScreenPoint(at);
        screen.x = std::floor(screen.x);
        screen.y = std::floor(screen.y);
        at = camera->ScreenToWorldPoint(screen);
    }
    t->SetPosition(at);
}

void ViewportAnchor::UpdateAnchor() {
    auto camera = Or(ViewportCamera);
    if (!camera) return;
    const engine::Vector3 p = AnchorPoint(*camera, XAnchor, YAnchor, 0.0f);
    const engine::Vector3 at = transform()->position();
    Anchor = {at.x - p.x, at.y - p.y};
}

void ViewportAnchor3D::Awake() {
    Locked = false;
    CorrectPosition();
}

void ViewportAnchor3D::CorrectPosition() {
    auto camera = Or(ViewportCamera);
    if (!camera) return;
    // The search runs only while no measurer is set, and a found one is kept. One assigned
    // beforehand shifts the object even when moveForNotch is false.
    if (moveForNotch && !notchPositioner) {
        if (auto gui = VumoNavigation::SceneObjectUtil::Find("GUI/GUICamera"))
            notchPositioner = gui->GetComponent<GamesKit::GuiNotchPositioner>();
    }
    auto t = transform();
    const engine::Vector3 p = AnchorPoint(*camera, XAnchor, YAnchor, dist);
    float x = p.x + Anchor.x;
    if (notchPositioner)
        x += NotchShift(XAnchor, XAnchor == 0 ? notchPositioner->GetOffsetLeft() : 0.0f,
                        XAnchor == 2 ? notchPositioner->GetOffsetRight() : 0.0f, notchMoveFactor);
    // dist only chooses where the viewport point is taken; the object's own z is kept.
    t->SetPosition({x, p.y + Anchor.y, t->position().z});
}

void ViewportAnchor3D::UpdateAnchor() {
    auto camera = Or(ViewportCamera);
    if (!camera) return;
    const engine::Vector3 at = transform()->position();
    // dist has to be renewed before the anchor point is taken, since CorrectPosition will later
    // use the same value. A camera at z = -10, an object at 0 and a ZOffset of 2 give 12.
    dist = ZOffset + (at.z - camera->transform()->position().z);
    const engine::Vector3 p = AnchorPoint(*camera, XAnchor, YAnchor, dist);
    Anchor = {at.x - p.x, at.y - p.y};
}

} // namespace Brasko

/*
 * Computes a control's place in screen pixels and converts it back to a world position. Awake
 * finds the transform and touch area, Start waits for a camera, and SetInitialPosition does the
 * placing, again before each room switch while enabled. The area's offset and size are converted
 * to pixels first, so that they can be combined with the screen size and the scaled offsets.
 */
#include "games/ghost_house/kit/EdgePosition.h"

#include "games/ghost_house/base/CBArea.h"
#include "games/ghost_house/base/Events.h"
#include "games/ghost_house/kit/DrawingCamera.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

namespace Wispen {

void EdgePosition::Awake() {
    myTransform = transform().get();
    positionArea = GetComponent<CBArea>().get();
    if (!positionArea) engine::Debug::LogError("EdgePosition of " + gameObject()->name() + " is missing CBArea");
}

void EdgePosition::Start() {
    if (setInitPosOnStart && positionArea) StartCoroutine(WaitForCamera());
}

// Polls ten times a second, since SetInitialPosition returns without placing anything while there
// is no camera.
engine::Routine EdgePosition::WaitForCamera() {
    while (!DrawingCamera(gameObject().get())) co_await engine::WaitForSeconds(0.1f);
    SetInitialPosition();
}

void EdgePosition::OnEnable() {
    AddListener<CRoom*>(Events::PreSwitchRoom, [this](CRoom*) { SetInitialPosition(); });
}

void EdgePosition::OnDisable() { RemoveListener(Events::PreSwitchRoom); }

void EdgePosition::SetInitialPosition() {
    engine::Camera* cam = DrawingCamera(gameObject().get());
    if (!positionArea || !cam) return;
    const float W = static_cast<float>(engine::Screen::width()), H = static_cast<float>(engine::Screen::height());
    // Zero means not computed yet; the result is shared by all instances. A 1920 by 1080 screen
    // with reference 720 gives 1.5.
    if (ScaleValues == 0.0f) ScaleValues = ScaleFor(engine::Screen::width(), engine::Screen::height(), RefScreenSize);
    const float S = ScaleValues;
    const engine::Vector3 w0 = cam->ScreenToWorldPoint({0, 0, 0});
    auto pixels = [&](engine::Vector3 v) {
        // Adding the world point of the screen's corner turns a world offset into a distance in
        // pixels from that corner.
        const engine::Vector3 p = cam->WorldToScreenPoint(w0 + v);
        return engine::Vector2(p.x, p.y);
    };
    engine::Vector2 R{0.0f}, E{0.0f};
    switch (positionArea->TestType) {
    case CBArea::AreaTestType::Radius: {
        const Circle& c = positionArea->radiusTestCircle;
        R = pixels({c.center.x, c.center.y, 0});
        E = pixels({c.radius, c.radius, c.radius});
        break;
    }
    case CBArea::AreaTestType::Box: {
        const Rectangle& b = positionArea->boxTestRect;
        // The y is negated, so a box reaching 50 pixels below the pivot gives R.y = 50, and BOTTOM
        // lifts the pivot by that much to put the box's lower edge at the offset.
        R = pixels({b.blPos.x, -b.blPos.y, 0});
        E = pixels({b.size.x, b.size.y, 0});
        break;
    }
    case CBArea::AreaTestType::None:
        if (auto r = GetComponentInChildren<engine::Renderer>()) {
            const engine::Vector3 ext = r->bounds().extents;
            E = pixels(ext * 2.0f);
        }
        break;
    }
    const float M = engine::Screen::safeArea().x * 0.7f;
    // An axis aligned NONE keeps this current pixel value.
    const engine::Vector3 current = cam->WorldToScreenPoint(myTransform->position());
    float y = current.y, x = current.x;
    switch (verticalAlignment) {
    case ScreenVerticalAlignment::TOP: y = H + R.y - Offset.y * S - E.y; break;
    case ScreenVerticalAlignment::CENTER: y = Offset.y * S + H / 2; break;
    case ScreenVerticalAlignment::BOTTOM: y = Offset.y * S + R.y; break;
    case ScreenVerticalAlignment::NONE: break;
    }
    switch (horizontalAlignment) {
    case ScreenHorizontalAlignment::LEFT: x = Offset.x * S - R.x + M; break;
    case ScreenHorizontalAlignment::MIDDLE: x = Offset.x * S + W / 2; break;
    case ScreenHorizontalAlignment::RIGHT: x = W - M - (R.x + Offset.x * S + E.x); break;
    case ScreenHorizontalAlignment::NONE: break;
    }
    engine::Vector3 p = cam->ScreenToWorldPoint({x, y, Offset.z});
    // ScreenToWorldPoint reads z as a distance from the camera, so the world z is set explicitly
    // afterwards.
    p.z = Offset.z;
    myTransform->SetPosition(p);
}

} // namespace Wispen

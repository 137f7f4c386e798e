// GUI_Element: measuring in pixels, aligning to the screen and the safe area, the pick area.
#include "games/animal_doctor/kit/GUI_Element.h"
#include "games/animal_doctor/base/Statics.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Screen.h"
#include "engine/io/ProcessState.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

#include <algorithm>

namespace Pawlo {

namespace {
// An element is measured in screen pixels, moved to its aligned place and given the values its
// touches are tested against. Start scales the offset, picks the camera and calls
// SetInitialScreenSizeAndPosition, which leaves the wanted pixel position in onScreenPos and, for
// an aligned element, the transform at the world point of the screen's origin; Start then moves it
// from there to its place. The collider serves only this measuring and is destroyed after it. The
// shared interfaceCamera function supplies the camera and is emptied with the game's statics.
const bool kInterfaceCameraReset = engine::ProcessState::Register(kStaticsScope, engine::ProcessState::Stage::Objects,
                                                                  "touch: the elements' interface camera",
                                                                  [] { GUI_Element::interfaceCamera = nullptr; });
} // namespace

// The main camera stands in both when no function is set and when the function gives null; the
// result is null if there is no main camera either.
engine::Ref<engine::Camera> GUI_Element::InterfaceCamera() {
    if (interfaceCamera)
        if (auto cam = interfaceCamera()) return cam;
    return engine::Camera::main();
}

float GUI_Element::ScreenSizeMultiplier() {
    const float dpi = engine::Screen::dpi() > 0.0f ? engine::Screen::dpi() : engine::Screen::fallbackDpi();
    // The height is held to at least 1 so that a screen reporting 0 does not divide by zero. For
    // example, 320 dpi on a height of 1280 gives 0.25.
    return dpi / static_cast<float>(std::max(engine::Screen::height(), 1));
}

void GUI_Element::Start() {
    Touchable_Abstract::Start();
    MyTransform = transform().get();
    screenSizeMultiplier = ScreenSizeMultiplier();
    const float smaller = static_cast<float>(std::min(engine::Screen::width(), engine::Screen::height()));
    // (a reference size of zero or less would divide by zero: the offsets stay as authored)
    RefScale = RefScreenSize > 0.0f ? smaller / RefScreenSize : 1.0f;
    // Scaled in place, so a second run would scale twice. On a 1080 x 2400 screen RefScale is 1080
    // / 720 = 1.5, and an offset of 40 becomes 60 pixels; z is not scaled.
    Offset.x *= RefScale;
    Offset.y *= RefScale;
    GUIcam = InterfaceCamera();
    if (!GUIcam) {
        engine::Debug::LogWarning("GUI_Element '" + gameObject()->name() +
                                  "': no interface camera, the element stays where it is and takes no touches");
        return;
    }
    SetInitialScreenSizeAndPosition();

    if (!useAbsoluteWorldPosition) {
        // The transform stands at the screen's origin here, so v is how far the collider's centre
        // lies from it in pixels. Taking v off puts the centre, not the pivot, on onScreenPos: for
        // a target x of 100 and v.x of 10, the pivot goes to 90.
        const engine::Vector3 v = GUIcam->WorldToScreenPoint(MyTransform->position() + inWorldOffset);
        const engine::Rect safe = engine::Screen::safeArea();
        // The strip above the safe area: with height 2400 and a safe area starting at 60 and 2240
        // high, it is 2400 - 2300 = 100, and the element moves down by 70.
        const float inset = static_cast<float>(engine::Screen::height()) - (safe.height + safe.y);
        MyTransform->SetPosition(GUIcam->ScreenToWorldPoint(
            {onScreenPos.x - v.x, onScreenPos.y - v.y - 0.7f * inset, onScreenPos.z - v.z + Offset.z}));
        // The pick point goes down with the element: touched where it is drawn.
        onScreenPos.y -= 0.7f * inset;
    }

    // Copied only now, after alignment and inset have settled onScreenPos.
    TestPos = {onScreenPos.x, onScreenPos.y};
    if (rectCollider) {
        // The lambda holds a bare this, so it must not be called once the element is gone.
        TouchPosTest = [this](const VTouchPtr& t) { return BoxTest(t); };
        TestSize = {onScreenSize.x, onScreenSize.y};
    } else {
        TestDistSqr = onScreenRadiusSqr;
    }
    TestDepth = MyTransform->position().z;
}

void GUI_Element::SetInitialScreenSizeAndPosition() {
    engine::Camera& cam = *GUIcam;
    const float width = static_cast<float>(engine::Screen::width());
    const float height = static_cast<float>(engine::Screen::height());

    onScreenPos = cam.WorldToScreenPoint(MyTransform->position());
    // Kept because the element is about to be moved for measuring; one with an absolute position
    // is put back here at the end.
    const engine::Vector3 placed = MyTransform->position();
    // At the world point of the screen's origin, screen points of the extents are sizes in pixels.
    MyTransform->SetPosition(cam.ScreenToWorldPoint({0.0f, 0.0f, 0.0f}));
    const engine::Vector3 p = MyTransform->position();
    const engine::Vector3 scale = MyTransform->localScale();

    if (auto sphere = GetComponent<engine::SphereCollider>()) {
        // The largest axis decides, so a sphere under uneven scale is measured at its widest.
        const float s = std::max({scale.x, scale.y, scale.z});
        onScreenSize = cam.WorldToScreenPoint(p + s * sphere->radius() * engine::Vector3(1.0f));
        inWorldGraphicRadius = cam.WorldToScreenPoint(p + inWorldGraphicRadius * engine::Vector3(1.0f)).x;
        // The square is enlarged, not the radius: 100 pixels with a multiplier of 0.25 give 10000
        // x 1.25 = 12500, a radius of about 112.
        onScreenRadiusSqr = onScreenSize.x * onScreenSize.x * (screenSizeMultiplier + 1.0f);
        inWorldOffset = s * sphere->center();
    } else if (auto box = GetComponent<engine::BoxCollider>()) {
        inWorldOffset = box->center() * scale;
        // Half the box size, so onScreenSize holds the distance from centre to edge, as it does
        // for a sphere.
        onScreenSize = cam.WorldToScreenPoint(box->size() * scale * 0.5f + p);
        rectCollider = true;
    } else if (auto renderer = GetComponentInChildren<engine::Renderer>()) {
        onScreenSize = cam.WorldToScreenPoint(renderer->bounds().max());
    }

    if (useAbsoluteWorldPosition) {
        MyTransform->SetPosition(placed);
    } else {
        const float rx = useInWorldGraphicRadiusOverride ? inWorldGraphicRadius : onScreenSize.x;
        const float ry = useInWorldGraphicRadiusOverride ? inWorldGraphicRadius : onScreenSize.y;
        // This switch assigns the whole vector and the next one adds to it, so it must come first.
        // Top with height 2000, Offset.y 30 and ry 50 gives 2000 - 80 = 1920, which leaves the
        // upper edge 30 below the screen's top.
        switch (VerticalAlignment) {
        case VerticalAlignmentType::Top: onScreenPos = {0.0f, height - (Offset.y + ry), 0.0f}; break;
        case VerticalAlignmentType::Center: onScreenPos = {0.0f, Offset.y + height * 0.5f, 0.0f}; break;
        case VerticalAlignmentType::Bottom: onScreenPos = {0.0f, Offset.y + ry, 0.0f}; break;
        }
        switch (HorizontalAlignment) {
        case HorizontalAlignmentType::Right:
            onScreenPos.x += width - (Offset.x + rx);
            onScreenPos.z += 2.0f;
            break;
        case HorizontalAlignmentType::Middle:
            onScreenPos.x += Offset.x + width * 0.5f;
            onScreenPos.z += 2.0f;
            break;
        case HorizontalAlignmentType::Left:
            onScreenPos.x += Offset.x + rx;
            onScreenPos.z += 2.0f;
            break;
        }
    }

    // Elements are hit-tested on screen only.
    if (auto collider = GetComponent<engine::Collider>()) engine::Object::Destroy(collider);
}

void GUI_Element::UpdateScreenPosFromWorld() {
    // Both are set in Start; before that, or without a camera, the last onScreenPos stays.
    if (!GUIcam || !MyTransform) return;
    onScreenPos = GUIcam->WorldToScreenPoint(MyTransform->position() + inWorldOffset);
}

} // namespace Pawlo

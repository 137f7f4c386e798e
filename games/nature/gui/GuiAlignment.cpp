// Placing an element: its screen point through the GUI camera, the anchor of its bounds, the notch
// inset and the depth slice; and the orientation watcher that takes the inset away and back when
// the device turns into and out of the orientations it applies in.
#include "games/nature/gui/GuiAlignment.h"

#include "games/nature/gui/GuiController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"

#include <ostream>

namespace Feldra::Runtime::Gui {

const char* ToString(GuiAlignmentPoint point) {
    switch (point) {
    case GuiAlignmentPoint::Center: return "Center";
    case GuiAlignmentPoint::TopLeft: return "TopLeft";
    case GuiAlignmentPoint::TopCenter: return "TopCenter";
    case GuiAlignmentPoint::TopRight: return "TopRight";
    case GuiAlignmentPoint::LeftCenter: return "LeftCenter";
    case GuiAlignmentPoint::RightCenter: return "RightCenter";
    case GuiAlignmentPoint::BottomLeft: return "BottomLeft";
    case GuiAlignmentPoint::BottomCenter: return "BottomCenter";
    case GuiAlignmentPoint::BottomRight: return "BottomRight";
    case GuiAlignmentPoint::Custom: return "Custom";
    }
    // Reached only for a number that matches no enumerator.
    return "?";
}

void PrintTo(GuiAlignmentPoint point, std::ostream* os) { *os << ToString(point); }

// Gives the point as fractions of a width and height, counted from the bottom left with y upwards,
// so TopRight is (1, 1). ApplyAlignment uses it both for the screen and for the element's bounds.
engine::Vector3 GuiAlignment::AlignmentToVector3(GuiAlignmentPoint alignment) {
    switch (alignment) {
    case GuiAlignmentPoint::Center: return {0.5f, 0.5f, 0};
    case GuiAlignmentPoint::TopLeft: return {0, 1, 0};
    case GuiAlignmentPoint::TopCenter: return {0.5f, 1, 0};
    case GuiAlignmentPoint::TopRight: return {1, 1, 0};
    case GuiAlignmentPoint::LeftCenter: return {0, 0.5f, 0};
    case GuiAlignmentPoint::RightCenter: return {1, 0.5f, 0};
    case GuiAlignmentPoint::BottomLeft: return {0, 0, 0};
    case GuiAlignmentPoint::BottomCenter: return {0.5f, 0, 0};
    case GuiAlignmentPoint::BottomRight: return {1, 0, 0};
    // A placeholder: ApplyAlignment leaves out the step whose point is Custom before asking.
    case GuiAlignmentPoint::Custom: return {0, 0, 0};
    }
    return {0, 0, 0};
}

void GuiAlignment::SetUp() {
    if (m_SetUp) return;
    // Inset is rescaled in place below, so a second pass would scale it twice.
    m_SetUp = true;
    trans = transform();
    ComputeBounds();
    // All three must hold: the element wants the inset, a device filter is installed, and it
    // accepts the device.
    applyInset = InsetOnIphoneX && ApplyInsetDeviceFilter && ApplyInsetDeviceFilter();
    if (!applyInset) return;
    // The inset is authored in pixels of the reference width; on a screen twice as wide it
    // doubles. Both axes use the width ratio.
    Inset = Inset * (static_cast<float>(engine::Screen::width()) / kInsetReferenceWidth);
    // -1 has every bit set and so means all orientations, which leaves nothing to watch.
    if (ApplyInsetOrientationFilter != -1) {
        // The first alignment applies the inset whatever the orientation is, so the watcher starts
        // from "applied" and corrects it when it sees an orientation outside the mask.
        appliedInset = true;
        m_WatchOrientation = true;
    }
}

void GuiAlignment::Start() {
    SetUp();
    ApplyAlignment();
    // Runs after the alignment, so it finds the element in its final place.
    LateStart();
}

void GuiAlignment::Update() { WatchOrientation(); }

engine::Ref<engine::Camera> GuiAlignment::AlignmentCamera() const {
    // Once a controller exists its camera is the answer, even a null one; the backup serves only
    // without a controller.
    if (auto* gui = GuiController::Instance().get()) return gui->GuiCamera;
    return BackupCamera;
}

void GuiAlignment::ComputeBounds() {
    auto go = gameObject();
    if (!go) return;
    auto colliders = [&](engine::Bounds& out) {
        bool any = false;
        for (auto& c : go->GetComponentsInChildren<engine::Collider>()) {
            // The first box replaces the empty one instead of growing it, since growing would draw
            // the empty box's own place into the result.
            if (!any) out = c->bounds();
            else out.Encapsulate(c->bounds());
            any = true;
        }
        return any;
    };
    auto renderers = [&](engine::Bounds& out) {
        bool any = false;
        bool particlesSeen = false;
        for (auto& r : go->GetComponentsInChildren<engine::Renderer>()) {
            const bool particles = static_cast<bool>(r->GetComponent<engine::ParticleSystem>());
            // A particle system counts only if it is the first renderer found, so effects do not
            // widen the bounds of ordinary graphics listed before them.
            if (particles && (particlesSeen || any)) continue;
            if (particles) particlesSeen = true;
            if (!any) out = r->bounds();
            else out.Encapsulate(r->bounds());
            any = true;
        }
        if (!any) {
            if (auto own = go->GetComponent<engine::Renderer>()) {
                out = own->bounds();
                any = true;
            }
        }
        return any;
    };
    engine::Bounds b;
    // The other source is tried only when the preferred one finds nothing; a failed search leaves
    // b untouched.
    const bool found = BoundComputationPriority == CheckBoundPriority::COLLIDER ? (colliders(b) || renderers(b))
                                                                                : (renderers(b) || colliders(b));
    // With neither source present the previous bounds stay.
    if (found) bounds = b;
}

void GuiAlignment::ApplyAlignment() {
    auto t = transform();
    auto cam = AlignmentCamera();
    if (!t || !cam) return;
    // On entry z holds the element's layer number. It is saved because the placing below
    // overwrites z, and after the call z is a world depth instead.
    const float z0 = t->position().z;
    if (Alignment != GuiAlignmentPoint::Custom) {
        const engine::Vector3 uv = AlignmentToVector3(Alignment);
        engine::Vector3 s{uv.x * VirtualScreenWidth * static_cast<float>(engine::Screen::width()),
                          uv.y * static_cast<float>(engine::Screen::height()), cam->nearClipPlane()};
        // Keeps the element where it stands, so that only the inset moves it.
        if (skipAlignment) s = cam->WorldToScreenPoint(t->position());
        engine::Vector3 sInset = s;
        if (applyInset) sInset += engine::Vector3(Inset.x, Inset.y, 0);
        engine::Vector3 wInset = cam->ScreenToWorldPoint(sInset);
        const engine::Vector3 w = cam->ScreenToWorldPoint(s);
        // Points from the inset place to the plain one: adding it takes the inset away,
        // subtracting it puts the inset back. WatchOrientation relies on this sign.
        appliedInsetOffset = w - wInset;
        if (!skipAlignment) {
            const engine::Vector3 size = bounds.size();
            // Offsets are fractions of the element's size: 0.5 on an element 2 wide moves it by 1.
            wInset += engine::Vector3(AlignmentOffset.x * size.x, AlignmentOffset.y * size.y, 0);
        }
        t->SetPosition(wInset);
    }
    if (Anchor != GuiAlignmentPoint::Custom) {
        const engine::Vector3 uv = AlignmentToVector3(Anchor);
        // The element has just moved, so the bounds must be read again before a point on them is
        // located.
        ComputeBounds();
        const engine::Vector3 mn = bounds.min();
        const engine::Vector3 size = bounds.size();
        const engine::Vector3 a{mn.x + (uv.x + AnchorOffset.x) * size.x, mn.y + (uv.y + AnchorOffset.y) * size.y, mn.z};
        // Shifts the element until its anchor point lies where its position was. At x = 10 with
        // bounds from 9 to 13, a left anchor is at 9, so the element moves to 11 and its left edge
        // to 10.
        t->SetPosition(t->position() + (t->position() - a));
    }
    engine::Vector3 p = t->position();
    if (!SkipZ) {
        const float n = cam->nearClipPlane();
        const float f = cam->farClipPlane();
        // Cuts the camera's depth into equal slices, one per layer. With near 1, far 99 and, say,
        // ten layers, z = 2 gives 1 + 3 * 100 / 10 = 31.
        const float d = n + (z0 + 1.0f) * (f + n) / static_cast<float>(NUM_GUI_LAYERS);
        p.z = cam->ScreenToWorldPoint({0, 0, d}).z;
    } else {
        // The steps above may have changed z, so the authored value is put back.
        p.z = z0;
    }
    t->SetPosition(p);
    originalPosition = p;
}

// Takes p in units of the element's size from its aligned position: x = 0.5 on a width of 4 is 2
// units to the right.
engine::Vector3 GuiAlignment::LocalToGlobalPosition(const engine::Vector3& p) const {
    const engine::Vector3 size = bounds.size();
    return originalPosition + engine::Vector3(p.x * size.x, p.y * size.y, p.z * size.z);
}

void GuiAlignment::OnInsetChange(const engine::Vector3& offset) {
    if (auto t = transform()) t->SetPosition(t->position() + offset);
}

void GuiAlignment::WatchOrientation() {
    if (!m_WatchOrientation) return;
    const engine::ScreenOrientation now = engine::Screen::orientation();
    // These two name no actual orientation, so the last known one stays in force.
    if (now == engine::ScreenOrientation::Unknown || now == engine::ScreenOrientation::AutoRotation) return;
    if (now == screenOrientation) return;
    screenOrientation = now;
    // Each orientation owns the bit of its enum value: a mask of 24, which is 8 + 16, accepts the
    // values 3 and 4.
    const bool inMask = (ApplyInsetOrientationFilter & (1 << static_cast<int>(now))) != 0;
    // A turn between two orientations on the same side of the mask moves nothing, so the offset is
    // never applied twice in a row.
    if (inMask == appliedInset) return;
    appliedInset = inMask;
    OnInsetChange(inMask ? -appliedInsetOffset : appliedInsetOffset);
}

} // namespace Feldra::Runtime::Gui

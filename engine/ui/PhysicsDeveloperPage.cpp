// PhysicsDeveloperPage: the page's body in ImGui calls, its facts, and the outlines drawn from
// inside the main camera's post-render step by a component the page puts on that camera while
// the switch is on.
#include "engine/ui/PhysicsDeveloperPage.h"

#include "engine/core/ChangeTracker.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/io/ProcessState.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsDebug.h"
#include "engine/render/Camera.h"
#include "engine/ui/DeveloperPages.h"
#include "engine/ui/internal/DeveloperLines.h"

#include <imgui.h>

#include <algorithm>
#include <cstdio>

namespace engine {

namespace {

// Rays that hit nothing are drawn this far at most.
constexpr float kPhysicsMissedRayLength = 50.0f;

// Rides as a component on the main camera's object and gathers all lines for one picture before a
// single Draw. It keeps no state: colliders, contacts and rays are read afresh at each call.
class PhysicsOutlines : public Component, public ICameraRenderListener {
public:
    void OnPostRender() override {
        ui_internal::DeveloperLines lines;
        for (const Ref<Collider>& c : Object::FindObjectsOfType<Collider>()) {
            if (!c->enabled()) continue;
            // Triggers are yellow, solid colliders green. The box follows the collider's bounds,
            // not its exact shape.
            lines.Box(c->bounds(), c->isTrigger() ? Color(1.0f, 0.9f, 0.2f, 1.0f) : Color(0.3f, 1.0f, 0.4f, 1.0f));
        }
        for (const Vector3& p : PhysicsDebug::contactPoints()) lines.Cross(p, 0.15f, Color(1.0f, 0.2f, 0.2f, 1.0f));
        for (const PhysicsDebug::RecordedRay& r : PhysicsDebug::recentRays()) {
            // A hit ends at the point struck. A miss ends at its own reach or at 50, whichever is
            // shorter: a reach of 10 draws 10, an unlimited one draws 50.
            const Vector3 end = r.hit ? r.point : r.ray.GetPoint(std::min(r.maxDistance, kPhysicsMissedRayLength));
            lines.Line(r.ray.origin, end, r.hit ? Color(0.3f, 0.9f, 1.0f, 1.0f) : Color(0.6f, 0.6f, 0.6f, 1.0f));
        }
        lines.Draw();
    }
};

// The overlay flag and the hook change together in SetDrawOverlay; -1 stands for no page and no
// hook.
struct PhysicsPageState {
    int pageId = -1;
    bool overlay = false;
    int hook = -1;
    Ref<PhysicsOutlines> outlines;
};

PhysicsPageState& PhysicsPage() {
    static auto* s = new PhysicsPageState();
    return *s;
}

void DropPhysicsOutlines() {
    PhysicsPageState& s = PhysicsPage();
    if (s.outlines) Object::Destroy(s.outlines);
    s.outlines = {};
}

// Each frame while on: the outlines ride on whichever camera is the main one now, and the
// picture is drawn again (contacts and rays change without anything else changing).
void KeepPhysicsOutlines() {
    PhysicsPageState& s = PhysicsPage();
    const Ref<Camera> main = Camera::main();
    // Dropped when the main camera is gone or sits on another object; the next line then puts a
    // new component on the current camera. With no main camera, outlines stays empty until one
    // appears.
    if (s.outlines && (!main || s.outlines->gameObjectPtr() != main->gameObjectPtr())) DropPhysicsOutlines();
    if (!s.outlines && main) s.outlines = main->gameObject()->AddComponent<PhysicsOutlines>();
    ChangeTracker::MarkVisualChange();
}

void SubmitPhysicsPage() {
    ImGui::TextUnformatted(PhysicsDeveloperPage::Summary().c_str());
    // ImGui writes into a local copy. If it wrote into the state itself, SetDrawOverlay would find
    // the value unchanged and return before adding or removing the hook.
    bool overlay = PhysicsPage().overlay;
    if (ImGui::Checkbox("Draw colliders, contacts and rays", &overlay)) PhysicsDeveloperPage::SetDrawOverlay(overlay);
    if (ImGui::Button("Forget the rays")) PhysicsDebug::ClearRecordedRays();
}

} // namespace

void PhysicsDeveloperPage::Install() {
    PhysicsPageState& s = PhysicsPage();
    if (s.pageId >= 0) return;
    s.pageId = DeveloperPages::Add(kPageName, &SubmitPhysicsPage);
    // Recording starts at the first Install and does not depend on the overlay, as Summary also
    // reports the rays.
    PhysicsDebug::SetRecordingRays(true);
}

void PhysicsDeveloperPage::SetDrawOverlay(bool on) {
    PhysicsPageState& s = PhysicsPage();
    // Repeating the current value must stop here, or a second hook would be added and the id of
    // the first lost.
    if (on == s.overlay) return;
    s.overlay = on;
    if (on) {
        s.hook = Engine::AddPhaseHook(FramePhase::AfterLateUpdate, &KeepPhysicsOutlines);
        // Called once directly, so the component is there without waiting for the next
        // AfterLateUpdate.
        KeepPhysicsOutlines();
    } else {
        Engine::RemovePhaseHook(s.hook);
        s.hook = -1;
        DropPhysicsOutlines();
        // The hook that asked for a redraw each frame is gone, so one last change is marked to get
        // a picture without the outlines.
        ChangeTracker::MarkVisualChange();
    }
}

bool PhysicsDeveloperPage::drawsOverlay() { return PhysicsPage().overlay; }

std::string PhysicsDeveloperPage::Summary() {
    char text[400];
    const std::vector<PhysicsDebug::RecordedRay> rays = PhysicsDebug::recentRays();
    const int hits = static_cast<int>(std::count_if(rays.begin(), rays.end(), [](const auto& r) { return r.hit; }));
    int n = std::snprintf(text, sizeof text,
                          "colliders %d, bodies %d\ntouching pairs %d, contact points %zu\nrays %lld cast, last %zu: "
                          "%d hit",
                          PhysicsDebug::colliderCount(), PhysicsDebug::bodyCount(), PhysicsDebug::touchingPairCount(),
                          PhysicsDebug::contactPoints().size(), PhysicsDebug::recordedRayTotal(), rays.size(), hits);
    // snprintf returns the length the full text would have needed, or a negative number on error.
    // The check keeps text + n inside the buffer and the remaining size from wrapping round: at n
    // = 450 nothing is appended.
    if (!rays.empty() && n > 0 && static_cast<size_t>(n) < sizeof text) {
        const PhysicsDebug::RecordedRay& last = rays.back();
        if (last.hit)
            std::snprintf(text + n, sizeof text - static_cast<size_t>(n), "\nlast ray hit at %.2f, %.2f, %.2f",
                          static_cast<double>(last.point.x), static_cast<double>(last.point.y),
                          static_cast<double>(last.point.z));
        else std::snprintf(text + n, sizeof text - static_cast<size_t>(n), "\nlast ray hit nothing");
    }
    return text;
}

} // namespace engine

namespace {
const bool kPhysicsPageReset =
    engine::ProcessState::Register(engine::ProcessState::Stage::Services, "engine: physics developer page", [] {
        // The engine's reset takes the scene's objects; the frame hook is the page's to remove.
        if (engine::PhysicsPage().hook >= 0) engine::Engine::RemovePhaseHook(engine::PhysicsPage().hook);
        // Also sets pageId back to -1, so the next Install adds the page and switches ray
        // recording on again.
        engine::PhysicsPage() = engine::PhysicsPageState();
    });
} // namespace

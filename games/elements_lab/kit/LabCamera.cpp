// The lab camera's target, free mode, wall hold and step.
#include "games/elements_lab/kit/LabCamera.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

#include <algorithm>
#include <utility>

namespace Zintra {

// Steers the camera once a frame: LateUpdate passes the frame's time to Follow, which picks an
// aim, has Clamp hold it inside the walls and then places the camera. Clamp moves the camera's own
// transform to measure the view, so Follow must set the final position after it. Both modes share
// freeModePos, which Clamp corrects.
void LabCamera::SetTarget(engine::Ref<engine::Transform> t) {
    target = std::move(t);
    if (target && !OnLabCamNewTarget.Empty()) OnLabCamNewTarget.Invoke(target);
}

void LabCamera::StartFreeMode() {
    freeMode = true;
    // Starting from the camera's own position leaves no gap to close, so entering free mode causes
    // no jump.
    freeModePos = transform()->position();
}

void LabCamera::Start() { cam = GetComponent<engine::Camera>(); }

void LabCamera::LateUpdate() { Follow(engine::Time::deltaTime()); }

engine::Vector3 LabCamera::Clamp(engine::Vector3 aim) {
    // Fetched here too, since Clamp is public and may run before Start.
    if (!cam) cam = GetComponent<engine::Camera>();
    if (!cam) return aim;
    auto own = transform();
    // Each wall is tested with the camera standing where the walls before it left the aim.
    own->SetPosition(aim);
    if (LeftWall) {
        const engine::Vector3 w = LeftWall->position();
        const engine::Vector3 v = cam->WorldToViewportPoint(w);
        if (v.x >= 0.0f) {
            // Measured at the wall's own depth: with the wall at x = -5 and the picture's left
            // edge at -6, the aim moves by +1.
            aim.x += w.x - cam->ViewportToWorldPoint({0.0f, v.y, v.z}).x;
            own->SetPosition(aim);
            freeModePos.x = aim.x;
        }
    }
    // Tested after the left wall, so when the view is wider than the room the right wall has the
    // last say.
    if (RightWall) {
        const engine::Vector3 w = RightWall->position();
        const engine::Vector3 v = cam->WorldToViewportPoint(w);
        if (v.x <= 1.0f) {
            aim.x += w.x - cam->ViewportToWorldPoint({1.0f, v.y, v.z}).x;
            own->SetPosition(aim);
            freeModePos.x = aim.x;
        }
    }
    if (TopWall) {
        const engine::Vector3 w = TopWall->position();
        const engine::Vector3 v = cam->WorldToViewportPoint(w);
        if (v.y <= 1.0f) {
            aim.y += w.y - cam->ViewportToWorldPoint({v.x, 1.0f, v.z}).y;
            own->SetPosition(aim);
            freeModePos.y = aim.y;
        }
    }
    if (BottomWall) {
        const engine::Vector3 w = BottomWall->position();
        const engine::Vector3 v = cam->WorldToViewportPoint(w);
        if (v.y >= 0.0f) {
            aim.y += w.y - cam->ViewportToWorldPoint({v.x, 0.0f, v.z}).y;
            own->SetPosition(aim);
            freeModePos.y = aim.y;
        }
    }
    return aim;
}

void LabCamera::Follow(float dt) {
    if (!freeMode && !target) return;
    if (sceneSwitchFaiding && sceneSwitchFaiding()) return;
    if (dt <= 0.0f) return;
    auto own = transform();
    // Read before Clamp moves the transform; the smoothing below starts from here.
    const engine::Vector3 p = own->position();
    engine::Vector3 aim = p;
    if (freeMode) {
        const float k = std::min(1.0f, FreeRate * dt);
        aim.x = p.x + (freeModePos.x - p.x) * k;
        aim.y = p.y + (freeModePos.y - p.y) * k;
    } else {
        const engine::Vector3 at = target->position();
        aim.x = at.x;
        aim.y = at.y;
    }
    const engine::Vector3 held = Clamp(aim);
    if (freeMode) {
        own->SetPosition(held);
        return;
    }
    // At rate 5 and 0.02 s, a tenth of the gap closes; the cap at 1 stops a long frame from
    // overshooting.
    const float k = std::min(1.0f, FollowRate * dt);
    own->SetPosition(p + (held - p) * k);
}

} // namespace Zintra

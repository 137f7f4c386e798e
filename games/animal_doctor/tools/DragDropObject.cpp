// DragDropObject: fly-in, following, release tests, the glides and the leaving (DragDropObject.h).
#include "games/animal_doctor/tools/DragDropObject.h"

#include "games/animal_doctor/kit/AtlasSprites.h"
#include "games/animal_doctor/tools/ToolSupport.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Renderer.h"

#include <algorithm>
#include <cmath>

namespace Pawlo {

using ToolSupport::Ease;

namespace {
// The two glides run under names so that a pick or the goal routine can stop them; both write the
// same transform.
constexpr const char* kObjIn = "ObjIn";
constexpr const char* kResetObjPos = "ResetObjPos";
// Taken off TestDepth while carried, so the z the tool closes in on is TestDepth - 2.
constexpr float kLift = 2.0f;
constexpr float kGlideTime = 0.25f;
} // namespace

void DragDropObject::Awake() {
    MyTransform = transform();
    // The resting place is stored here already, because a pick during the fly-in stops that
    // routine before it can store the place it reached.
    saveLoc = MyTransform->position();
    saveRot = MyTransform->rotation();
    if (InTransform) {
        saveLoc = InTransform->position();
        saveRot = InTransform->rotation();
    }
    if (dropSurface) {
        // Size and transform must be read before the collider is destroyed. From here on
        // dropSurfaceTransform, not dropSurface, tells whether the tool has a drop area.
        dropSurfaceExtents = dropSurface->size() * 0.5f;
        dropSurfaceTransform = dropSurface->transform();
        // (the area only serves the drop test)
        engine::Object::Destroy(dropSurface);
        dropSurface = nullptr;
    }
}

void DragDropObject::Start() {
    // Relies on Awake having run: hasGoal looks at dropSurfaceTransform, which is set there.
    if (!hasGoal()) {
        ToolSupport::LogOnce(m_NoGoalLogged, "Drag-and-drop tool '" + NameOf(*this) +
                                                 "' has neither a drop area nor a goal point: it takes no touches");
        AllowedTouches = 0;
    }
    Touchable_Abstract::Start();
    // The pick radius is worked out once here, while the point it is measured from is refreshed at
    // each touch test.
    TestDistSqr = ToolSupport::PickRadiusSqr(sizeToPick, TestDepth);
    MyAudio = ToolSupport::FindAudio(*this, true);
    MyAnim = GetComponentInChildren<engine::Animation>(true);
    MySpriteAnim = GetComponentInChildren<SpriteAnimsHelper>(true);
    MyMF = GetComponentInChildren<engine::MeshFilter>(true);
    if (MyMF) StartMesh = MyMF->sharedMesh();
    if (MyAnim && !MyAnim->isPlaying() && !StartAnimClip.empty()) MyAnim->Play(StartAnimClip);
    if (MySpriteAnim && !IdleSpriteAnim.empty()) MySpriteAnim->Play(IdleSpriteAnim, 0, false);
    if (InTransform) {
        // The tool comes in as a parameter and not as a capture: a coroutine keeps its parameters,
        // but a lambda's captures die with the lambda object, which is gone by the time the glide
        // resumes.
        auto flyIn = [](DragDropObject* self) -> engine::Routine {
            co_await ToolSupport::GlideTo(self->MyTransform, self->InTransform, Ease::Out, self->inTime);
            self->saveLoc = self->MyTransform->position();
            self->saveRot = self->MyTransform->rotation();
        };
        StartCoroutine(kObjIn, flyIn(this));
    }
    ToolSupport::PlayClip(MyAudio, InAudioClip, inAudioDelay);
}

void DragDropObject::Update() {
    // Each step covers only part of the way, so a tool let go behind the finger keeps closing in
    // on the last touch point until it is picked again or becomes busy.
    if (!busy && !isPicked && hasBeenPicked && shouldHangInAir) MoveObj(nullptr);
}

void DragDropObject::MyTouchTest(const VTouchPtr& touch) {
    // The tool moves, so its screen position is taken afresh before the base class tests the
    // touch.
    if (MyTransform) TestPos = ToolSupport::WorldToScreen(MyTransform->position());
    Touchable_Abstract::MyTouchTest(touch);
}

void DragDropObject::ShowMesh(const engine::Ref<engine::Mesh>& mesh) {
    // An unset mesh leaves the current look as it is.
    if (MyMF && mesh) MyMF->SetSharedMesh(mesh);
}

void DragDropObject::OnTouchBegin(const VTouchPtr& touch) {
    if (busy) return;
    hasBeenPicked = true;
    // (a pick during the fly-in keeps the resting place stored at creation)
    StopCoroutine(kObjIn);
    if (MyAnim && !StartAnimClip.empty() && MyAnim->IsPlaying(StartAnimClip)) MyAnim->Stop(StartAnimClip);
    isPicked = true;
    // With shouldSnap this first step can already reach the goal and make the tool busy.
    MoveObj(touch);
    if (!PickAudioClips.empty()) ToolSupport::PlayClip(MyAudio, ToolSupport::RandomClip(PickAudioClips));
    StopCoroutine(kResetObjPos);
    if (MySpriteAnim && !PickSpriteAnim.empty()) MySpriteAnim->Play(PickSpriteAnim, 0, false);
    else ShowMesh(PickMesh);
}

void DragDropObject::OnTouchMove(const VTouchPtr& touch) {
    if (!busy) MoveObj(touch);
}

void DragDropObject::OnTouchHold(const VTouchPtr& touch) {
    if (!busy) MoveObj(touch);
}

void DragDropObject::MoveObj(const VTouchPtr& touch) {
    if (!MyTransform) return;
    // Without a touch the last finger position stays the target.
    if (touch) saveTouchPos = {touch->position.x, touch->position.y};
    const engine::Vector3 w = ToolSupport::ScreenToWorld(saveTouchPos);
    const engine::Vector3 target{w.x, w.y, TestDepth - kLift};
    // At followSpeed 10 and a frame of 0.02 s, k is 0.2: a gap of 5 units shrinks by 1. The clamp
    // makes a frame of 0.1 s or longer land on the target instead of shooting past it.
    const float k = engine::Mathf::Clamp01(engine::Time::deltaTime() * followSpeed);
    const engine::Vector3 p = MyTransform->position();
    MyTransform->SetPosition(p + (target - p) * k);
    // Tools with a drop area neither turn nor snap; they are judged at release alone.
    if (dropSurfaceTransform || !MoveToTransform || busy) return;
    const engine::Vector3 g = MoveToTransform->position();
    // The goal is lifted to the carrying depth, so once the tool has reached that depth only x and
    // y separate the two. Until then the z gap counts as well and can hold back a snap.
    const engine::Vector3 goal{g.x, g.y, TestDepth - kLift};
    const engine::Vector3 d3 = goal - MyTransform->position();
    const float distSqr = glm::dot(d3, d3);
    const float x = ToolSupport::ScreenOriginWorldX();
    // Turning starts outside the hit radius and is complete at its edge. With distToHitGoal 0.75,
    // a squared distance of 4.5625 leaves 4 over; with x = -4 that gives d = 4 / 16 = 0.25, so the
    // tool is turned three quarters of the way.
    const float over = distSqr - distToHitGoal * distToHitGoal;
    // (a view whose left edge lies at x = 0 cannot scale the distance: near is then on the goal)
    const float d = x * x > 1e-12f ? over / (x * x) : (over > 0.0f ? 1.0f : 0.0f);
    MyTransform->SetRotation(glm::slerp(saveRot, MoveToTransform->rotation(), 1.0f - engine::Mathf::Clamp01(d)));
    if (shouldSnap && distSqr <= distToHitGoal * distToHitGoal) StartGoal();
}

void DragDropObject::OnTouchFinish(const VTouchPtr& touch) {
    if (busy) return;
    // Cleared before the last follow step, which may itself start the goal routine; the second
    // busy test then keeps the tool from being sent back to rest.
    isPicked = false;
    MoveObj(touch);
    if (busy) return; // (snapped onto the goal in that last step)
    const engine::Vector3 p = MyTransform->position();
    if (dropSurfaceTransform) {
        // The tool is carried at another depth than the area, so it is tested at the area's own z.
        // Local space lets the area's rotation and scale count.
        const engine::Vector3 local =
            dropSurfaceTransform->InverseTransformPoint({p.x, p.y, dropSurfaceTransform->position().z});
        const engine::Vector3 e = dropSurfaceExtents;
        if (std::abs(local.x) <= e.x && std::abs(local.y) <= e.y && std::abs(local.z) <= e.z) {
            StartGoal();
            return;
        }
    } else if (MoveToTransform) {
        const engine::Vector3 g = MoveToTransform->position();
        // Here depth is left out, unlike in MoveObj. With the radius at 0.75 (squared 0.5625),
        // offsets of 0.5 and 0.5 sum to 0.5 and hit; 0.6 and 0.6 sum to 0.72 and miss.
        const float dx = p.x - g.x, dy = p.y - g.y;
        if (dx * dx + dy * dy <= distToHitGoal * distToHitGoal) {
            StartGoal();
            return;
        }
    }
    // A hanging tool gets no glide, since Update goes on moving it towards the last touch point.
    if (!shouldHangInAir) {
        StartCoroutine(kResetObjPos, ToolSupport::Glide(MyTransform, {}, saveLoc, saveRot, Ease::InOut, kGlideTime));
    }
    ToolSupport::PlayClip(MyAudio, CancelAudioClip);
    if (MySpriteAnim && !IdleSpriteAnim.empty()) MySpriteAnim->Play(IdleSpriteAnim, 0, false);
    else ShowMesh(StartMesh);
}

void DragDropObject::StartGoal() {
    if (busy) return;
    // (busy is set in the routine's first step, run at once, so a later event of the frame is ignored)
    StartCoroutine(MoveToGoalPos());
}

engine::Routine DragDropObject::MoveToGoalPos() {
    isPicked = false;
    // Nothing in this class clears busy again, so a settled tool ignores further touches and
    // Update leaves it in place.
    busy = true;
    StopCoroutine(kResetObjPos);
    StopCoroutine(kObjIn);
    // A tool with only a drop area has no target: it settles where it was let go.
    auto target = FinishTransform ? FinishTransform : MoveToTransform;
    if (target) co_await ToolSupport::GlideTo(MyTransform, target, Ease::InOut, kGlideTime);
    ToolSupport::PlayClip(MyAudio, CorrectAudioClip);
    float wait = correctDelay;
    if (MySpriteAnim && !CorrectSpriteAnim.empty()) {
        MySpriteAnim->Play(CorrectSpriteAnim, 0, false);
        // The scene waits for the delay and the animation together: 0.5 s and an animation of 1.2
        // s report 1.7 s.
        wait += MySpriteAnim->GetLengthSeconds(CorrectSpriteAnim);
    } else {
        ShowMesh(CorrectMesh);
    }
    // (a handler may finish the tool: call a copy)
    const auto handlers = CorrectCallback;
    for (const auto& handler : handlers)
        if (handler) handler(wait);
}

// Leaves in one of three ways, tried in this order: the finish animation, the glide to
// OutTransform, or removal on the spot. The first two return their duration, the last returns 0.
float DragDropObject::FinishThis() {
    ToolSupport::PlayClip(MyAudio, FinishAudioClip);
    auto go = gameObject();
    if (!go) return 0.0f;
    if (MyAnim && !FinishAnimClip.empty() && MyAnim->HasClip(FinishAnimClip)) {
        MyAnim->Play(FinishAnimClip);
        const auto* state = MyAnim->GetState(FinishAnimClip);
        const float length = state ? state->length() : 0.0f;
        engine::Object::Destroy(go, length);
        return length;
    }
    if (OutTransform) {
        StopCoroutine(kObjIn);
        StopCoroutine(kResetObjPos);
        StartCoroutine(ObjOut());
        return outTime;
    }
    if (MyAudio && MyAudio->isPlaying()) {
        // The tool vanishes at once, but its object stays for the clip's length so that the sound
        // can play on.
        for (auto& r : GetComponentsInChildren<engine::Renderer>(true)) r->SetEnabled(false);
        engine::Object::Destroy(go, MyAudio->clip() ? MyAudio->clip()->length() : 0.0f);
    } else {
        engine::Object::Destroy(go);
    }
    return 0.0f;
}

engine::Routine DragDropObject::ObjOut() {
    // Keeps touches and Update from moving the tool against the exit glide.
    busy = true;
    co_await ToolSupport::GlideTo(MyTransform, OutTransform, Ease::In, outTime);
    if (auto go = gameObject()) engine::Object::Destroy(go);
}

} // namespace Pawlo

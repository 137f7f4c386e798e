// FlaskNew and Drop: the fly-in, following and tilt, dripping, the finish at release, and the
// drop's fall and splash (FlaskNew.h).
#include "games/animal_doctor/tools/FlaskNew.h"

#include "games/animal_doctor/tools/ToolSupport.h"

#include "framework/presentation/Navigation/SceneObjectUtil.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"

#include <algorithm>
#include <cmath>

namespace Pawlo {

using ToolSupport::Ease;

namespace {
// The delay and the fly-in are two routines with names of their own, so both have to be stopped
// when the flask is picked up or leaves.
constexpr const char* kStartDelay = "StartDelay";
constexpr const char* kObjIn = "ObjIn";
constexpr const char* kDropSome = "DropSome";
constexpr float kLift = 2.0f;
constexpr float kFinishSoundDelay = 0.2f;
} // namespace

void FlaskNew::Start() {
    Touchable_Abstract::Start();
    MyTransform = transform();
    TestDistSqr = ToolSupport::PickRadiusSqr(sizeToPick, TestDepth);
    MyMF = GetComponentInChildren<engine::MeshFilter>(true);
    if (MyMF) StartMesh = MyMF->sharedMesh();
    if (InTransform) {
        // Takes the flask as a parameter and not as a capture, because the lambda object is gone
        // when the routine resumes after the delay.
        auto delayed = [](FlaskNew* self) -> engine::Routine {
            if (self->startDelay > 0.0f) co_await engine::WaitForSeconds(self->startDelay);
            self->StartCoroutine(kObjIn,
                                 ToolSupport::GlideTo(self->MyTransform, self->InTransform, Ease::Out, self->inTime));
        };
        StartCoroutine(kStartDelay, delayed(this));
    }
    LiquidSpriteAnim = GetComponentInChildren<SpriteAnimsHelper>(true);
    if (LiquidSpriteAnim) LiquidSpriteAnim->Play("Idle", 0, false);
    ToolSupport::PlayClip(MainAudioSource, InAudioClip, inAudioDelay);
    // When no scene of this kind is found, releases do not count spots and FinishThis reports to
    // CorrectCallback instead.
    myScene = engine::Object::FindObjectOfType<DropScene>();
}

void FlaskNew::Update() {
    // (a released flask keeps closing in on where it was let go, its tilt relaxing)
    if (!isPicked && !busy && hasBeenPicked) MoveIt(nullptr);
}

void FlaskNew::MyTouchTest(const VTouchPtr& touch) {
    // Renewed before each test, since the flask moves with the finger and goes on moving after
    // release.
    if (MyTransform) TestPos = ToolSupport::WorldToScreen(MyTransform->position());
    Touchable_Abstract::MyTouchTest(touch);
}

void FlaskNew::OnTouchBegin(const VTouchPtr& touch) {
    if (busy) return;
    hasBeenPicked = true;
    // Stopping only the fly-in would not do: a delay still running would start it later, under the
    // finger.
    StopCoroutine(kStartDelay);
    StopCoroutine(kObjIn);
    isPicked = true;
    // The tilt comes from the distance to the previous position, so that has to start at the
    // present one; an old value would read as a sudden jump.
    prevPos = MyTransform->position();
    MoveIt(touch);
    if (MyMF && PickedMesh) MyMF->SetSharedMesh(PickedMesh);
    if (!PickAudioClips.empty()) ToolSupport::PlayClip(MainAudioSource, ToolSupport::RandomClip(PickAudioClips));
    if (LiquidSpriteAnim) LiquidSpriteAnim->Play("Squeeze", 0, false);
    // A routine left from an earlier pick is ended first, so two never drip side by side. isPicked
    // is already true here, as the loop in DropSome needs.
    StopCoroutine(kDropSome);
    StartCoroutine(kDropSome, DropSome());
    const auto handlers = GrabCallback;
    for (const auto& handler : handlers)
        if (handler) handler(true);
}

void FlaskNew::OnTouchMove(const VTouchPtr& touch) {
    if (!busy) MoveIt(touch);
}

void FlaskNew::OnTouchHold(const VTouchPtr& touch) {
    if (!busy) MoveIt(touch);
}

void FlaskNew::MoveIt(const VTouchPtr& touch) {
    if (!MyTransform) return;
    // Without a touch, as from Update, the last finger position remains the target.
    if (touch) saveTouchPos = {touch->position.x, touch->position.y};
    const engine::Vector3 w = ToolSupport::ScreenToWorld(saveTouchPos);
    const engine::Vector3 target{w.x, w.y, TestDepth - kLift};
    // The share of the gap closed in this step: at 0.2, a flask 10 units away moves 2. The clamp
    // keeps a long frame from overshooting.
    const float k = engine::Mathf::Clamp01(engine::Time::deltaTime() * followSpeed);
    const engine::Vector3 p = MyTransform->position();
    const engine::Vector3 moved = p + (target - p) * k;
    MyTransform->SetPosition(moved);
    // (the turning-point filter holds the previous target for one step when the movement turns)
    float v = 100.0f * (prevPos.x - moved.x);
    // With decreased set and saveDiff at 6, a new value of 4 flips the flag and 6 is used once
    // more; a following 3 then passes unchanged. A single jitter in the movement therefore does
    // not reach the tilt at once.
    if (decreased && saveDiff > v) {
        decreased = false;
        v = saveDiff;
    } else if (!decreased && saveDiff < v) {
        decreased = true;
        v = saveDiff;
    }
    // Blends from the stored value towards the new one: from 2 to 6 with k = 0.2 gives 2.8
    // degrees. When the flask comes to rest, v goes to 0 and the tilt with it.
    float a = saveDiff + (v - saveDiff) * k;
    // Clamping does not remove a NaN, so it is replaced before it can reach the rotation.
    if (!std::isfinite(a)) a = 0.0f;
    MyTransform->SetRotation(engine::Quat::Euler(0.0f, 0.0f, std::clamp(a, -kMaxTilt, kMaxTilt)));
    // The target value is stored, not the blended angle. A value that is not finite becomes 0, or
    // it would spoil the following steps too.
    saveDiff = std::isfinite(v) ? v : 0.0f;
    prevPos = moved;
}

engine::Routine FlaskNew::DropSome() {
    // The flag is read again after each wait, so a release ends the dripping even without the stop
    // in OnTouchFinish.
    while (isPicked) {
        if (drop && spawnDropsTransform) {
            // Without a drop or a spawn point nothing falls, but the loop keeps its rhythm.
            VumoNavigation::SceneObjectUtil::Instantiate(drop, spawnDropsTransform->position(),
                                                         spawnDropsTransform->rotation());
            ++dropsMade;
            // Drips have a source of their own, so they do not cut off the pick sound on
            // MainAudioSource.
            if (DripAudioSource && DripAudioSource->isActiveAndEnabled()) DripAudioSource->Play();
        }
        // (an interval of nothing would drip every frame, never all at once)
        if (liquidDelay > 0.0f) co_await engine::WaitForSeconds(liquidDelay);
        else co_await engine::NextFrame();
    }
}

void FlaskNew::OnTouchFinish(const VTouchPtr& touch) {
    (void)touch;
    if (busy) return;
    // Must come before FinishThis, which does nothing but set isFinished while the flask is held.
    isPicked = false;
    {
        const auto handlers = GrabCallback;
        for (const auto& handler : handlers)
            if (handler) handler(false);
    }
    // Finishes when the scene has no spot left, or when FinishThis was called during the hold and
    // had to be put off until now.
    if ((myScene && myScene->spotsLeft() < 1) || isFinished) FinishThis();
    if (MyMF && StartMesh) MyMF->SetSharedMesh(StartMesh);
    // (on a finishing release this replaces the finish sound just scheduled)
    if (CancelAudioClip) ToolSupport::PlayClip(MainAudioSource, CancelAudioClip);
    if (LiquidSpriteAnim) LiquidSpriteAnim->Play("Idle", 0, false);
    StopCoroutine(kDropSome);
}

float FlaskNew::FinishThis() {
    isFinished = true;
    // While the flask is held the request is only remembered and 0 returned; OnTouchFinish then
    // carries it out. A flask already on its way out is not started again.
    if (busy || isPicked) return 0.0f;
    if (MainAudioSource) MainAudioSource->SetVolume(1.0f);
    ToolSupport::PlayClip(MainAudioSource, FinishAudioClip, kFinishSoundDelay);
    StopCoroutine(kStartDelay);
    StopCoroutine(kObjIn);
    if (OutTransform) {
        StartCoroutine(ObjOut());
    } else {
        busy = true;
        if (auto go = gameObject()) engine::Object::Destroy(go);
    }
    // The scene takes the report if there is one; the callbacks hear it only when there is none.
    if (myScene) {
        myScene->Finish(outTime);
    } else {
        const auto handlers = CorrectCallback;
        for (const auto& handler : handlers)
            if (handler) handler(outTime);
    }
    return outTime;
}

engine::Routine FlaskNew::ObjOut() {
    // Update moves a released flask as long as busy is false, so without this it would pull
    // against the exit glide.
    busy = true;
    co_await ToolSupport::GlideTo(MyTransform, OutTransform, Ease::In, outTime);
    if (auto go = gameObject()) engine::Object::Destroy(go);
}

// ---- Drop ----

void Drop::Start() {
    dropAnim = GetComponentInChildren<SpriteAnimsHelper>(true);
    // May be a child or the drop itself. Splash tells the two apart, because only a separate
    // sprite can outlive the drop.
    dropAnimTransform = dropAnim ? dropAnim->transform() : transform();
    myRB2D = GetComponent<engine::Rigidbody2D>();
    if (dropAnim) dropAnim->Play("Drop", 0, false);
    if (myRB2D && dropAnimTransform) {
        // The push goes along the sprite's downward axis, so a drop spawned tilted leaves at that
        // tilt.
        const engine::Vector3 down = -dropAnimTransform->up();
        myRB2D->AddForce(engine::Vector2{down.x, down.y} * outForce);
    }
    // Takes away a drop that never hits anything.
    if (auto go = gameObject()) engine::Object::Destroy(go, kLifetime);
}

void Drop::Update() {
    if (!myRB2D || !dropAnimTransform || splashed) return;
    const engine::Vector2 v = myRB2D->velocity();
    // A drop almost at rest has no usable direction, so it keeps its last rotation.
    if (glm::length(v) < 0.00001f) return;
    // (the sprite's up axis points against the fall; world forward stays)
    const float z = std::atan2(v.x, -v.y) * engine::Mathf::Rad2Deg;
    dropAnimTransform->SetRotation(engine::Quat::Euler(0.0f, 0.0f, z));
}

void Drop::OnCollisionEnter2D(const engine::Collision2D& collision) {
    if (splashed) return;
    // (the other side's collider: what the drop landed on)
    const auto& other = collision.collider();
    Splash(other ? other->gameObject() : engine::Ref<engine::GameObject>{});
}

void Drop::Splash(const engine::Ref<engine::GameObject>& hit) {
    if (splashed) return;
    // Set before the targets are told, so one drop counts as one hit even if it touches several
    // colliders.
    splashed = true;
    auto self = gameObject();
    // (the splat stays where it landed when the drop goes)
    if (dropAnimTransform && dropAnimTransform != transform())
        dropAnimTransform->SetParent(VumoNavigation::SceneObjectUtil::RootTransform(), true);
    if (dropAnim) dropAnim->Play("Splat", 0, false);
    bool lastSpot = false;
    if (hit) {
        // At most one target of each kind is hit: the first whose answer picks the sound and the
        // first whose answer does not. The silent one's answer is dropped.
        engine::Ref<DropTarget> sounding, silent;
        for (auto& target : hit->GetComponentsInChildren<DropTarget>()) {
            if (target->answerPicksSound() && !sounding) sounding = target;
            if (!target->answerPicksSound() && !silent) silent = target;
        }
        if (sounding) lastSpot = sounding->HitMe();
        if (silent) silent->HitMe();
    }
    float soundLength = 0.0f;
    if (dropAnimTransform) {
        // The source is looked for on the sprite's object, which can outlast the drop, so the
        // splash is not cut off when the drop goes.
        if (auto audio = dropAnimTransform->GetComponent<engine::AudioSource>()) {
            if (lastSpot && lastDropSound) {
                audio->SetVolume(lastSoundVolume);
                ToolSupport::PlayClip(audio, lastDropSound);
            } else if (auto clip = ToolSupport::RandomClip(dropSounds)) {
                ToolSupport::PlayClip(audio, clip);
            }
            if (audio->clip() && (lastSpot || !dropSounds.empty())) soundLength = audio->clip()->length();
        }
    }
    const float splatLength = dropAnim ? dropAnim->GetLengthSeconds("Splat") : 0.0f;
    // A separate sprite stays for the longer of the two: with a sound of 0.8 s and a splat of 0.5
    // s it goes after 0.8 s.
    if (dropAnimTransform && dropAnimTransform != transform()) {
        if (auto spriteObject = dropAnimTransform->gameObject())
            engine::Object::Destroy(spriteObject, std::max(soundLength, splatLength));
    }
    // The falling body goes at once; a sprite on the same object goes with it.
    if (self) engine::Object::Destroy(self);
}

} // namespace Pawlo

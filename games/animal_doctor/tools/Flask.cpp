// Flask: the fly-in, carrying and turning, the pour on the goal, the glide back and the leaving
// (Flask.h).
#include "games/animal_doctor/tools/Flask.h"

#include "games/animal_doctor/tools/ToolSupport.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <cmath>

namespace Pawlo {

using ToolSupport::Ease;

namespace {
// The two glides are started under these names so that a pick, the pour or the leaving can stop
// them before moving the flask itself.
constexpr const char* kPourObjIn = "ObjIn";
constexpr const char* kPourResetObjPos = "ResetObjPos";
constexpr const char* kPourTurn = "Turn";
constexpr const char* kPourIdle = "Idle";
} // namespace

float Flask::DistanceFraction(float distSqr, float originWorldX) {
    const float x2 = originWorldX * originWorldX;
    // Written as a negated comparison so that a NaN origin also counts as far away.
    if (!(x2 > 1e-12f) || !std::isfinite(distSqr)) return 1.0f;
    // With the origin at x = -4, a squared distance of 4 gives 4 / 16 = 0.25, and 16 or more gives
    // 1.
    return std::min(1.0f, std::max(0.0f, distSqr) / x2);
}

void Flask::Awake() {
    MyTransform = transform();
    saveLoc = MyTransform->position();
    saveRot = MyTransform->rotation();
    // The resting place is settled before the fly-in starts, so a flask picked up in mid-flight
    // and let go still glides to InTransform.
    if (InTransform) {
        saveLoc = InTransform->position();
        saveRot = InTransform->rotation();
    }
}

void Flask::Start() {
    if (!MoveToTransform) {
        ToolSupport::LogOnce(m_NoGoalLogged,
                             "Flask '" + NameOf(*this) + "' has no goal to pour on: it takes no touches");
        // The touch count is cleared before the base class starts.
        AllowedTouches = 0;
    }
    Touchable_Abstract::Start();
    TestDistSqr = ToolSupport::PickRadiusSqr(sizeToPick, TestDepth);
    MyAudio = ToolSupport::FindAudio(*this, false);
    MyMF = GetComponentInChildren<engine::MeshFilter>(true);
    if (MyMF) StartMesh = MyMF->sharedMesh();
    PlayAt(InAudioClip, kInVolume, inAudioDelay);
    // Named, so that OnTouchBegin can break it off.
    if (InTransform) StartCoroutine(kPourObjIn, ToolSupport::GlideTo(MyTransform, InTransform, Ease::Out, inTime));
    if (LiquidSpriteAnim) LiquidSpriteAnim->Play(kPourIdle, 0, false);
}

void Flask::MyTouchTest(const VTouchPtr& touch) {
    // The pick test has to follow the flask, so its screen position is renewed before each test.
    if (MyTransform) TestPos = ToolSupport::WorldToScreen(MyTransform->position());
    Touchable_Abstract::MyTouchTest(touch);
}

void Flask::ShowMesh(const engine::Ref<engine::Mesh>& mesh) {
    if (MyMF && mesh) MyMF->SetSharedMesh(mesh);
}

void Flask::PlayAt(const engine::Ref<engine::AudioClip>& clip, float volume, float delay) {
    if (!MyAudio || !clip) return;
    // All sounds share one source. The fly-in plays at a quarter volume, so each later sound has
    // to set its own level or it would stay that quiet.
    MyAudio->SetVolume(volume);
    ToolSupport::PlayClip(MyAudio, clip, delay);
}

void Flask::PlaceAtTouch(const VTouchPtr& touch) {
    if (!MyTransform || !touch) return;
    const engine::Vector3 w = ToolSupport::ScreenToWorld({touch->position.x, touch->position.y});
    // No smoothing: the flask jumps to the finger, at TestDepth.
    MyTransform->SetPosition({w.x, w.y, TestDepth});
}

void Flask::OnTouchBegin(const VTouchPtr& touch) {
    if (busy) return;
    // A glide still running would pull the flask away from the finger.
    StopCoroutine(kPourObjIn);
    isPicked = true;
    PlaceAtTouch(touch);
    PlayAt(ToolSupport::RandomClip(PickAudioClips), 1.0f);
    StopCoroutine(kPourResetObjPos);
    if (LiquidSpriteAnim) LiquidSpriteAnim->Stop();
}

void Flask::OnTouchMove(const VTouchPtr& touch) {
    // Hold events are passed on to here too, so a finger that does not move repeats the same test
    // and turn.
    if (busy || !isPicked || !touch) return;
    PlaceAtTouch(touch);
    if (!MoveToTransform) return;
    const engine::Vector3 w = ToolSupport::ScreenToWorld({touch->position.x, touch->position.y});
    const engine::Vector3 g = MoveToTransform->position();
    // Nearness is measured from the finger in x and y, and sizeToPick serves as both pick radius
    // and pouring radius. At 1.5 (squared 2.25), offsets of 1 and 1 sum to 2 and pour; 1.2 and 1.2
    // sum to 2.88 and do not.
    const float dx = w.x - g.x, dy = w.y - g.y;
    const float distSqr = dx * dx + dy * dy;
    if (distSqr <= sizeToPick * sizeToPick) {
        // (busy is set in the routine's first step, run at once: later events of the frame are ignored)
        StartCoroutine(MoveToGoalPos());
        return;
    }
    const float f = DistanceFraction(distSqr, ToolSupport::ScreenOriginWorldX());
    // Kept for MoveToGoalPos. The move that starts the pour returns before this line, so the pour
    // sees the fraction of the move before it.
    saveRotAnimPos = f;
    const bool hasTurn = LiquidSpriteAnim && LiquidSpriteAnim->FindAnimation(kPourTurn);
    // The animation is switched only when the range is entered or left, not on each move. turnAnim
    // becomes true only where LiquidSpriteAnim exists, which is why later uses under turnAnim do
    // not test it again.
    if (f < 1.0f && !turnAnim && hasTurn) {
        LiquidSpriteAnim->SetAnimation(kPourTurn);
        turnAnim = true;
    } else if (f >= 1.0f && turnAnim) {
        LiquidSpriteAnim->Play(kPourIdle, 0, false);
        turnAnim = false;
    }
    // Flask and liquid share one measure: f = 0.25 turns the flask 75% towards the goal's rotation
    // and shows "Turn" at 75%.
    MyTransform->SetRotation(glm::slerp(saveRot, MoveToTransform->rotation(), 1.0f - f));
    if (turnAnim) LiquidSpriteAnim->ShowFramePercent(1.0f - f, true);
}

void Flask::OnTouchHold(const VTouchPtr& touch) { OnTouchMove(touch); }

void Flask::OnTouchFinish(const VTouchPtr& touch) {
    (void)touch;
    // Once the pour has begun, lifting the finger must not send the flask back.
    if (busy) return;
    isPicked = false;
    StartCoroutine(kPourResetObjPos, ToolSupport::Glide(MyTransform, {}, saveLoc, saveRot, Ease::InOut, kGlideTime));
    PlayAt(CancelAudioClip, 1.0f);
    if (LiquidSpriteAnim) LiquidSpriteAnim->Play(kPourIdle, 0, false);
    turnAnim = false;
}

engine::Routine Flask::MoveToGoalPos() {
    isPicked = false;
    // Set before the first wait, so touch events are ignored from here on; nothing in this class
    // clears it again.
    busy = true;
    StopCoroutine(kPourResetObjPos);
    StopCoroutine(kPourObjIn);
    const bool hasTurn = LiquidSpriteAnim && LiquidSpriteAnim->FindAnimation(kPourTurn);
    // A quick move can reach the goal without any earlier step having switched to "Turn".
    if (hasTurn && !turnAnim) {
        LiquidSpriteAnim->SetAnimation(kPourTurn);
        turnAnim = true;
    }
    auto target = FinishTransform ? FinishTransform : MoveToTransform;
    const engine::Vector3 fromPosition = MyTransform->position();
    const engine::Quaternion fromRotation = MyTransform->rotation();
    const float startTime = engine::Time::time();
    // If the last fraction was 0.25, the liquid is 75% tipped. It holds that frame until the glide
    // passes 75%, so it does not run backwards when the glide starts from 0.
    const float poured = 1.0f - saveRotAnimPos;
    // (the liquid may be nearly tipped already; the flask still glides all the way onto its place)
    for (float t = 0.0f;;) {
        // Tested on each pass, because either object may have gone during the wait for the next
        // frame.
        if (!MyTransform || !target) co_return;
        t = std::min(1.0f, GamesKit::CubicEasing::Progress(Ease::InOut, engine::Time::time() - startTime, kGlideTime));
        const float at = engine::Mathf::Clamp01(t);
        MyTransform->SetPositionAndRotation(fromPosition + (target->position() - fromPosition) * at,
                                            glm::slerp(fromRotation, target->rotation(), at));
        if (turnAnim) LiquidSpriteAnim->ShowFramePercent(std::max(t, poured), true);
        // Tested after the position is set, so the loop ends with the flask exactly on its target.
        if (t >= 1.0f) break;
        co_await engine::NextFrame();
    }
    PlayAt(CorrectAudioClip, 1.0f, kCorrectSoundDelay);
    if (LiquidSpriteAnim && LiquidSpriteAnim->FindAnimation("Empty")) LiquidSpriteAnim->Play("Empty", 0, false);
    turnAnim = false;
    float wait = correctDelay;
    float dropLength = 0.0f;
    if (DropSpriteAnim && DropSpriteAnim->FindAnimation("Drop")) {
        DropSpriteAnim->Play("Drop", 0, false);
        dropLength = DropSpriteAnim->GetLengthSeconds("Drop");
        // The scene is told the sum: a delay of 0.5 s and a drop of 0.8 s report 1.3 s.
        wait += dropLength;
    }
    // Runs alongside, so the handlers hear the waiting time at once and not after the wound has
    // gone.
    StartCoroutine(WoundRemove(dropLength));
    // (a handler may finish the flask: call a copy)
    const auto handlers = CorrectCallback;
    for (const auto& handler : handlers)
        if (handler) handler(wait);
}

engine::Routine Flask::WoundRemove(float dropLength) {
    co_await engine::WaitForSeconds(kCorrectMeshDelay);
    ShowMesh(CorrectMesh);
    // (a drop shorter than the first wait hides the wound at once after it)
    if (dropLength > kCorrectMeshDelay) co_await engine::WaitForSeconds(dropLength - kCorrectMeshDelay);
    if (wound) wound->SetActive(false);
}

float Flask::FinishThis() {
    // A second call must not start another exit or replay the sound; it returns 0.
    if (finishing) return 0.0f;
    finishing = true;
    PlayAt(FinishAudioClip, 1.0f, kFinishSoundDelay);
    StopCoroutine(kPourObjIn);
    StopCoroutine(kPourResetObjPos);
    if (OutTransform) {
        StartCoroutine(ObjOut());
        return outTime;
    }
    busy = true;
    if (auto go = gameObject()) engine::Object::Destroy(go);
    return 0.0f;
}

engine::Routine Flask::ObjOut() {
    busy = true;
    // With busy set and the pick dropped, no touch can move the flask during its exit.
    isPicked = false;
    co_await ToolSupport::GlideTo(MyTransform, OutTransform, Ease::In, outTime);
    if (auto go = gameObject()) engine::Object::Destroy(go);
}

} // namespace Pawlo

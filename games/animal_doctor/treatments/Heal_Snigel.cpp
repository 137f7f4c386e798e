// The snail's worms and the controller that counts them home (Heal_Snigel.h).
#include "games/animal_doctor/treatments/Heal_Snigel.h"

#include "games/animal_doctor/tools/ToolSupport.h"
#include "games/animal_doctor/treatments/TreatmentSupport.h"

#include "games/kit/tween/CubicEasing.h"

#include "framework/presentation/Navigation/SceneObjectUtil.h"

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationEvent.h"
#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/SpringJoint2D.h"
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

namespace Pawlo {

namespace {
// Carries worms from a touch to their end place and counts them in. A touch moves a kinematic
// anchor, and a spring joint pulls the worm's body after it, so the worm is not set on the finger
// directly. FixedUpdate watches the distance to the goal and hands over to MoveToGoalPos, which
// takes the body off the simulation, runs the fall and calls the handlers that Heal_Snigel::Start
// hung on the worm. Those count down to the finish. The flag busy is the latch between the two
// phases: once set, touches, collisions and the goal test are ignored.
constexpr float kSnigelIdleGap = 2.5f;
constexpr float kSnigelInteractFade = 0.2f, kSnigelIdleFade = 0.3f;
// The drag spring: distance 0, damping ratio 0.25 at 2.1 Hz.
constexpr float kSnigelSpringDamping = 0.25f, kSnigelSpringFrequency = 2.1f;
constexpr float kSnigelSpringDistance = 0.0f;
// After the drop the worm waits this long before it crawls away.
constexpr float kSnigelCrawlDelay = 1.0f;
// The snail's reaction clip says its happy slurp by an event.
const bool kSnigelClipEvents =
    (engine::AnimationEventHandlers::Register<PlaySoundAnimEvent>("PlayAudioClip", &PlaySoundAnimEvent::PlayAudioClip),
     true);
// A worm's own delay when it is not set otherwise.
constexpr float kSnigelDefaultDelay = 0.5f;
} // namespace

// [SECTION] Snailworm ------------------------------------------------------------------------------

void Snailworm::Awake() {
    // Taken in Awake because Start already sets the drag on the body.
    MyTransform = transform();
    myRB2D = GetComponent<engine::Rigidbody2D>();
}

void Snailworm::Start() {
    Touchable_Abstract::Start();
    animal = VumoNavigation::SceneObjectUtil::Find(kSnailName);
    TestDistSqr = ToolSupport::PickRadiusSqr(sizeToPick, 0.0f);
    // (touches are not compared by depth)
    TouchDepthTest = nullptr;
    MyAudio = GetComponentInChildren<engine::AudioSource>();
    MyAnim = GetComponentInChildren<SpriteAnimsHelper>();
    if (myRB2D) myRB2D->SetDrag(freeDrag);
    if (!CanGoHome()) {
        ToolSupport::LogOnce(m_MissLogged, "Snailworm " + gameObject()->name() +
                                               " has no goal point or end place: it takes no touch");
        // With busy set, the touch handlers, the collision turn and FixedUpdate all return early.
        // Heal_Snigel::Start leaves the worm out by the same CanGoHome test, so the count never
        // waits for it.
        busy = true;
        AllowedTouches = 0;
        MyTouchIndexes.clear();
        return;
    }
    // Started by name, so that TurnAbout and MoveToGoalPos can stop the loop later.
    StartCoroutine(kRegularIdle, RegularIdle());
}

engine::Routine Snailworm::RegularIdle() {
    // A random first wait keeps worms that start together from idling in step.
    co_await Treatments::Wait(engine::Random::Range(0.0f, kSnigelIdleGap));
    while (MyAnim) {
        const float v = engine::Random::value();
        // Roughly 40% Blink, 30% Idle0 and 30% Idle1: a value of 0.7 blinks, 0.5 gives Idle0 and
        // 0.2 gives Idle1.
        const char* name = v > 0.6f ? "Blink" : v > 0.3f ? "Idle0" : "Idle1";
        MyAnim->Play(name);
        // The clip's own length comes first, so the next one does not cut it short: after a 1 s
        // clip the next starts 1 to 3.5 s later.
        co_await Treatments::Wait(Treatments::LengthOf(MyAnim, name) + engine::Random::Range(0.0f, kSnigelIdleGap));
    }
}

// The first wait is the length of the "Turn" clip, passed in by TurnAbout, so the blinking does
// not break into the turn.
engine::Routine Snailworm::TurnedIdle(float waitTime) {
    co_await Treatments::Wait(waitTime);
    while (MyAnim) {
        MyAnim->Play("TurnBlink");
        co_await Treatments::Wait(Treatments::LengthOf(MyAnim, "TurnBlink") +
                                  engine::Random::Range(0.0f, kSnigelIdleGap));
    }
}

// Reached from the first touch or the first collision, whichever comes sooner; hasTurned is never
// reset, so later calls do nothing.
void Snailworm::TurnAbout() {
    if (hasTurned) return;
    hasTurned = true;
    if (MyAnim) MyAnim->Play("Turn");
    // Both idle loops play on the same MyAnim, so the regular one has to end before the turned one
    // begins.
    StopCoroutine(kRegularIdle);
    StartCoroutine(kTurnedIdle, TurnedIdle(Treatments::LengthOf(MyAnim, "Turn")));
}

void Snailworm::MyTouchTest(const VTouchPtr& touch) {
    if (busy) return;
    const engine::Vector2 s = ToolSupport::WorldToScreen(transform()->position());
    // The physics moves the worm between touches, so the test position is worked out afresh before
    // the base class tests the touch.
    TestPos = s;
    Touchable_Abstract::MyTouchTest(touch);
}

// Puts the anchor under the finger at the worm's TestDepth. Before the first OnTouchBegin there is
// no anchor and the call does nothing.
void Snailworm::SpringTo(const VTouchPtr& touch) {
    if (!springT || !touch) return;
    const engine::Vector3 w = ToolSupport::ScreenToWorld({touch->position.x, touch->position.y});
    springT->SetPosition({w.x, w.y, TestDepth});
    if (auto body = springT->gameObject()->GetComponent<engine::Rigidbody2D>()) body->MovePosition({w.x, w.y});
}

void Snailworm::OnTouchBegin(const VTouchPtr& touch) {
    if (busy) return;
    isPicked = true;
    // The anchor and its joint are built at the first touch and kept; later drags only move and
    // enable them again.
    if (!mySpring) {
        auto go = VumoNavigation::SceneObjectUtil::CreateGameObject(kSpringName);
        springT = go->transform();
        auto body = go->AddComponent<engine::Rigidbody2D>();
        body->SetBodyType(engine::RigidbodyType2D::Kinematic);
        mySpring = go->AddComponent<engine::SpringJoint2D>();
        mySpring->SetAnchor({0.0f, 0.0f});
        mySpring->SetConnectedAnchor({0.0f, 0.0f});
        mySpring->SetAutoConfigureDistance(false);
        mySpring->SetDistance(kSnigelSpringDistance);
        mySpring->SetDampingRatio(kSnigelSpringDamping);
        mySpring->SetFrequency(kSnigelSpringFrequency);
    }
    // The anchor goes to the finger before the joint is enabled, or the spring would first pull
    // towards the place where the last drag ended.
    SpringTo(touch);
    mySpring->SetConnectedBody(myRB2D);
    mySpring->SetEnabled(true);
    // Less drag while held (2 against 6 by default) lets the worm follow the spring; OnTouchFinish
    // puts the free value back.
    if (myRB2D) myRB2D->SetDrag(grabbedDrag);
    if (MyAudio && !PickAudioClips.empty()) ToolSupport::PlayClip(MyAudio, ToolSupport::RandomClip(PickAudioClips));
    TurnAbout();
}

void Snailworm::OnTouchMove(const VTouchPtr& touch) {
    if (busy || !isPicked) return;
    SpringTo(touch);
}

void Snailworm::Disconnect() {
    // Only disabled, not destroyed, since the next OnTouchBegin uses the same joint.
    if (mySpring) mySpring->SetEnabled(false);
}

void Snailworm::OnTouchFinish(const VTouchPtr&) {
    // When the worm reached its goal under the finger, MoveToGoalPos has already let go of the
    // spring, so the release has nothing left to do.
    if (busy) return;
    Disconnect();
    if (myRB2D) myRB2D->SetDrag(freeDrag);
    isPicked = false;
}

void Snailworm::OnCollisionEnter2D(const engine::Collision2D&) {
    if (!busy) TurnAbout();
}

// Depth is left out of the distance. With sizeToPick 1, offsets of 0.6 and 0.6 give about 0.85 and
// start the drop, while 0.8 and 0.8 give about 1.13 and do not. The worm need not be held: one
// that drifts into range goes home too.
void Snailworm::FixedUpdate() {
    if (busy || !CanGoHome()) return;
    const engine::Vector3 at = transform()->position(), goal = MoveToTransform->position();
    const float dx = at.x - goal.x, dy = at.y - goal.y;
    if (std::sqrt(dx * dx + dy * dy) > sizeToPick) return;
    // (busy at once: the drop starts once, whatever the steps after it find)
    busy = true;
    StartCoroutine(MoveToGoalPos());
}

engine::Routine Snailworm::MoveToGoalPos() {
    busy = true;
    isPicked = false;
    // The spring is released and the body made kinematic with no velocity left, so that nothing
    // but the loop below moves the worm.
    Disconnect();
    if (myRB2D) {
        myRB2D->SetBodyType(engine::RigidbodyType2D::Kinematic);
        myRB2D->SetVelocity({0.0f, 0.0f});
        myRB2D->SetAngularVelocity(0.0f);
    }
    const engine::Vector3 startPos = transform()->position();
    const engine::Quaternion startRot = transform()->rotation();
    const float startTime = engine::Time::time();
    // Either idle loop may be running, depending on whether the worm has turned; left alive, it
    // would play over "Fall".
    StopCoroutine(kRegularIdle);
    StopCoroutine(kTurnedIdle);
    if (MyAnim) MyAnim->Play("Fall");
    if (animal) {
        if (auto anim = animal->GetComponent<engine::Animation>()) {
            anim->CrossFade(kSnailInteract, kSnigelInteractFade);
            anim->CrossFadeQueued(kSnailIdle, kSnigelIdleFade, engine::QueueMode::CompleteOthers);
        }
    }
    // The worm lands halfway through the "Fall" clip: a 1 s clip gives a move of 0.5 s.
    const float moveTime = Treatments::LengthOf(MyAnim, "Fall") * 0.5f;
    float progress = 0.0f;
    // The last pass places the worm at t = 1 and leaves without waiting another frame. The end
    // place is read anew on each pass, and if it is gone the loop ends and the worm still reports
    // home.
    while (progress < 1.0f && FinishTransform) {
        progress = GamesKit::CubicEasing::Progress(GamesKit::CubicEasing::Kind::In, engine::Time::time() - startTime,
                                                   moveTime);
        const float t = std::clamp(progress, 0.0f, 1.0f);
        transform()->SetPosition(startPos + (FinishTransform->position() - startPos) * t);
        const engine::Quaternion to = FinishTransform->rotation();
        // The rotation is blended component by component and then scaled back to unit length. When
        // the blend comes out close to zero, as halfway between opposite quaternions, the previous
        // rotation stays rather than dividing by almost nothing.
        engine::Quaternion q{startRot.w + (to.w - startRot.w) * t, startRot.x + (to.x - startRot.x) * t,
                             startRot.y + (to.y - startRot.y) * t, startRot.z + (to.z - startRot.z) * t};
        const float n = std::sqrt(q.w * q.w + q.x * q.x + q.y * q.y + q.z * q.z);
        if (n > 1e-6f) transform()->SetRotation(q * (1.0f / n));
        if (progress < 1.0f) co_await engine::NextFrame();
    }
    if (MyAudio && !CorrectAudioClips.empty())
        ToolSupport::PlayClip(MyAudio, ToolSupport::RandomClip(CorrectAudioClips));
    // The handlers are called from a copy, so one that changes the list does not upset the loop.
    const auto handlers = CorrectCallback;
    for (const auto& h : handlers)
        if (h) h(correctDelay);
    co_await engine::WaitForSeconds(kSnigelCrawlDelay);
    if (MyAnim) MyAnim->Play("Crawl");
    m_Crawling = true;
}

void Snailworm::Update() {
    if (!m_Crawling) return;
    const engine::Vector3 at = transform()->position();
    // Scaled by the frame time, so the speed does not depend on the frame rate: a 0.02 s frame
    // moves the worm 0.025 units.
    transform()->SetPosition({at.x - kCrawlSpeed * engine::Time::deltaTime(), at.y, at.z});
}

// [SECTION] Heal_Snigel ----------------------------------------------------------------------------

void Heal_Snigel::Start() {
    worms = engine::Object::FindObjectsOfType<Snailworm>();
    // (a weak handle: a worm that outlives its controller reports to nobody)
    const engine::WeakRef<Heal_Snigel> self = SelfRef<Heal_Snigel>();
    // Counts only worms that got a handler: of three worms, one without an end place, two are
    // awaited.
    snailworms = 0;
    for (const auto& w : worms) {
        if (!w->CanGoHome()) continue;
        w->CorrectCallback.emplace_back([self](float d) {
            if (auto controller = self.Lock()) controller->WormsCorrect(d);
        });
        ++snailworms;
    }
    if (snailworms == 0) {
        // (nothing to bring home: the snail is done at once rather than never)
        engine::Debug::LogWarning("The snail's scene has no worm that can go home");
        m_Finishing = true;
        StartCoroutine(kFinishSnail, FinishSnail(kSnigelDefaultDelay));
    }
}

// Each counted worm reports once, as its busy latch lets the drop start once. The delay used is
// that of the worm that came home last.
void Heal_Snigel::WormsCorrect(float waitDelay) {
    --snailworms;
    if (snailworms == 0 && !m_Finishing) {
        m_Finishing = true;
        StartCoroutine(kFinishSnail, FinishSnail(waitDelay));
    }
}

engine::Routine Heal_Snigel::FinishSnail(float waitTime) {
    // Input is blocked before the wait, so no touch comes in while the last worm crawls off. With
    // the default delay of 0.5 s the feeding follows 3.5 s after it landed.
    Treatments::BlockInput();
    co_await Treatments::Wait(waitTime + kFinishWait);
    Treatments::GoToFeeding();
}

} // namespace Pawlo

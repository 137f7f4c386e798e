// The iguana's treatment: the iguana and its flies (Heal_Leguan.h).
#include "games/animal_doctor/treatments/Heal_Leguan.h"

#include "games/animal_doctor/base/LayerMask.h"
#include "games/animal_doctor/tools/ToolSupport.h"
#include "games/animal_doctor/treatments/TreatmentSupport.h"

#include "games/kit/tween/CubicEasing.h"

#include "framework/presentation/Navigation/SceneObjectUtil.h"

#include "engine/anim/Animation.h"
#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

namespace Pawlo {

using SceneObjects = VumoNavigation::SceneObjectUtil;

namespace {

// A random value between the two ends of a range (either order; not a number counts as 0).
float leguan_Between(engine::Vector2 range) {
    // Each end is checked by itself, and infinity counts as 0 too: an infinite x with y at 4 gives
    // a range from 0 to 4. Nothing non-finite gets into the physics forces.
    const float a = std::isfinite(range.x) ? range.x : 0.0f, b = std::isfinite(range.y) ? range.y : 0.0f;
    return engine::Random::Range(a, b);
}

// The random push along the fly's up axis and turn of a free fly, once a physics step.
void leguan_Wander(const engine::Ref<engine::Rigidbody2D>& body, const engine::Ref<engine::Transform>& t,
                   engine::Vector2 moves, engine::Vector2 turns) {
    if (!body || !t) return;
    const engine::Vector3 up = t->up();
    // One draw scales both components, so the force stays on the fly's own axis; the torque below
    // turns that axis, and so bends the path over the following steps. A negative draw pushes the
    // fly backwards.
    const float push = leguan_Between(moves);
    body->AddForce(engine::Vector2{up.x, up.y} * push);
    body->AddTorque(leguan_Between(turns));
}

// The pick radius in pixels, squared, of `worldSize` units through the main camera.
float leguan_PickSqr(float worldSize) {
    // TestDistSqr holds a squared distance, so a radius of 40 pixels has to be stored as 1600.
    const float px = Touchable_Abstract::ScreenSizeOf(engine::Camera::main().get(), worldSize);
    return px * px;
}

// The touch test measures from TestPos in screen pixels, and a fly moves all the time, so this
// runs right before each test. Without a main camera the last TestPos stands.
void leguan_PutOnScreen(Touchable_Abstract& fly, const engine::Ref<engine::Transform>& t) {
    if (!t) return;
    if (auto cam = engine::Camera::main()) {
        const engine::Vector3 s = cam->WorldToScreenPoint(t->position());
        fly.TestPos = {s.x, s.y};
    }
}

} // namespace

// [SECTION] Heal_Leguan -------------------------------------------------------------------------

void Heal_Leguan::Start() {
    if (!MyAudio) MyAudio = GetComponent<engine::AudioSource>();
    animal = SceneObjects::Find(kAnimalName);
    // (each missing piece once, from here: the flies do without them quietly)
    if (!animal) engine::Debug::LogError("The iguana's scene has no \"leguan\": its body stays still");
    if (!SceneObjects::Find(kFlyTrigger))
        engine::Debug::LogError("The iguana's scene has no \"flytrigger\": flies let go at the mouth drop back");
    if (!SceneObjects::Find(kBlocker)) engine::Debug::LogError("The iguana's scene has no \"blocker\" at its mouth");
    // The flies' callbacks hold only a weak reference: they do not keep the controller alive, and
    // they do nothing once it is gone.
    const engine::WeakRef<Heal_Leguan> self = SelfRef<Heal_Leguan>();
    flies.clear();
    for (auto& fly : engine::Object::FindObjectsOfType<LeguanFly>()) {
        // (a menu fly only buzzes: it can be neither touched nor eaten, so it is no part of the count)
        if (!fly || fly->isMenuFly) continue;
        fly->CorrectCallback.emplace_back([self](float w) {
            if (auto s = self.Lock()) s->FliesCorrect(w);
        });
        fly->GrabCallback.emplace_back([self](bool g) {
            if (auto s = self.Lock()) s->Grab(g);
        });
        fly->SpitCallback.emplace_back([self] {
            if (auto s = self.Lock()) s->Spit();
        });
        flies.push_back(fly);
    }
    // From here on the count alone tells how many flies are left; eaten flies are not taken out of
    // the list.
    fliesAmount = static_cast<int>(flies.size());
    if (fliesAmount == 0) engine::Debug::LogWarning("The iguana's scene has no flies to eat: it cannot be finished");
    PlayFace(kIdle);
}

void Heal_Leguan::PlayFace(const char* name) {
    if (FaceAnim) FaceAnim->Play(name);
}

float Heal_Leguan::FaceLength(const char* name) const { return Treatments::LengthOf(FaceAnim, name); }

// Entries stay in the list for the whole treatment, so each is tested before it is read. A fly
// must clear its own isPicked before it reports a release or a spit, or it is still counted as
// held here.
bool Heal_Leguan::checkIfGrabbed() const {
    for (const auto& fly : flies)
        if (fly && fly->isPicked) return true;
    return false;
}

// Called at the end of a fly's glide, 0.25 s after its Spit. With a "Spit" face of 1 s, the last
// fly brings the count to 0 while the wait still runs, and SpitToIdle starts the finish. With one
// of 0.1 s, SpitToIdle has already read a count of 1, and the finish starts from here.
void Heal_Leguan::FliesCorrect(float) {
    if (fliesAmount > 0) --fliesAmount;
    // (the spit ended before this fly was counted off: nothing else reads the count now)
    if (fliesAmount == 0 && !m_SpitWaiting) StartFinish();
}

void Heal_Leguan::Grab(bool newGrab) {
    // Grabs and releases during a spit are dropped; SpitToIdle asks the flies themselves when it
    // ends.
    if (busy) return;
    if (newGrab) {
        // A second fly picked up while one is held does not start "Open" again.
        if (!grabbed) {
            grabbed = true;
            PlayFace(kOpen);
        }
        return;
    }
    if (!grabbed) return;
    // With two flies held, letting go of one leaves this true and the mouth open; only the last
    // release closes it.
    grabbed = checkIfGrabbed();
    if (!grabbed) {
        // The same constant names the face's clip and the routine, so a closing still under way is
        // replaced instead of running beside the new one.
        StopCoroutine(kOpenToIdle);
        StartCoroutine(kOpenToIdle, OpenToIdle());
    }
}

engine::Routine Heal_Leguan::OpenToIdle() {
    PlayFace(kOpenToIdle);
    co_await Treatments::Wait(FaceLength(kOpenToIdle));
    // A fly may have been grabbed while the mouth was closing, so the flies are asked again before
    // the face settles.
    grabbed = checkIfGrabbed();
    PlayFace(grabbed ? kOpen : kIdle);
}

// Runs when a fly begins its glide, before it is counted off. busy then keeps Grab from changing
// the face until SpitToIdle has finished, or for good once the finish has started.
void Heal_Leguan::Spit() {
    busy = true;
    grabbed = checkIfGrabbed();
    if (animal) {
        if (auto body = animal->GetComponent<engine::Animation>()) {
            body->CrossFade(kInteract, kInteractFade);
            // Queued behind the interact clip, so the body goes back to its idle by itself when
            // that clip has played out.
            body->CrossFadeQueued(kBodyIdle, kIdleFade, engine::QueueMode::CompleteOthers);
        }
    }
    PlayFace(kSpit);
    // A second fly drawn in during a spit starts the wait afresh, so the return to idle is timed
    // from the newest spit.
    StopCoroutine(kSpitToIdle);
    StopCoroutine(kOpenToIdle);
    // Once the finish is under way no return to idle may be started, as its face would play over
    // the smile.
    if (m_Finishing) return;
    // Set before the routine starts, so that a fly counted off during the wait leaves the finish
    // to SpitToIdle.
    m_SpitWaiting = true;
    StartCoroutine(kSpitToIdle, SpitToIdle(FaceLength(kSpit)));
}

engine::Routine Heal_Leguan::SpitToIdle(float waitTime) {
    co_await Treatments::Wait(waitTime);
    m_SpitWaiting = false;
    if (fliesAmount != 0) {
        PlayFace(kSpitToIdle);
        co_await Treatments::Wait(FaceLength(kSpitToIdle));
        // Cleared only after the closing clip, so that no grab cuts into it. Grabs made meanwhile
        // were dropped, which is why the flies are asked again on the next line.
        busy = false;
        grabbed = checkIfGrabbed();
        PlayFace(grabbed ? kOpen : kIdle);
    } else {
        // StartFinish stops this very routine by name, so nothing that has to run may follow this
        // call.
        StartFinish();
    }
}

void Heal_Leguan::StartFinish() {
    // Both the spit's end and the counting off can lead here; the flag lets just the first
    // through, so the scene changes once.
    if (m_Finishing) return;
    m_Finishing = true;
    busy = true;
    StopCoroutine(kSpitToIdle);
    StopCoroutine(kOpenToIdle);
    StartCoroutine("FinishLeguan", FinishLeguan());
}

// Input is blocked first, so nothing is grabbed during the ending. With a "Smile" of 1.5 s the
// feeding comes after 0.25 + 1.5 + 2 = 3.75 s.
engine::Routine Heal_Leguan::FinishLeguan() {
    Treatments::BlockInput();
    co_await engine::WaitForSeconds(kSmileAfter);
    PlayFace(kSmile);
    if (MyAudio && MyAudio->clip()) MyAudio->Play();
    co_await Treatments::Wait(FaceLength(kSmile));
    co_await engine::WaitForSeconds(kFeedingAfter);
    Treatments::GoToFeeding();
}

// [SECTION] LeguanFly: creation and start -------------------------------------------------------

int LeguanFly::Layer(const char* name) { return PipkinContent::LayerMask::NameToLayer(name); }

// These are fetched before Start because FixedUpdate and the touch methods use MyTransform without
// testing it.
void LeguanFly::Awake() {
    MyTransform = transform();
    myRB2D = GetComponent<engine::Rigidbody2D>();
}

void LeguanFly::Start() {
    Touchable_Abstract::Start();
    if (!isMenuFly) {
        // Worked out once: a later change of the camera's zoom or of sizeToPick does not alter the
        // radius for touches. The same sizeToPick, in world units, is also the reach of the mouth
        // in FixedUpdate.
        TestDistSqr = leguan_PickSqr(sizeToPick);
        if (auto trigger = SceneObjects::Find(Heal_Leguan::kFlyTrigger))
            flytrigger = trigger->GetComponent<engine::Collider2D>();
        // Kept by reference, so that reactivateBlocker can switch the wall back on without
        // searching for it while it is inactive.
        blockerGO = SceneObjects::Find(Heal_Leguan::kBlocker);
    }
    TouchDepthTest = nullptr;
    MyAudio = GetComponentInChildren<engine::AudioSource>(true);
    MyAnim = GetComponentInChildren<SpriteAnimsHelper>(true);
    if (myRB2D) myRB2D->SetDrag(freeDrag);
    if (MyAnim) MyAnim->Play(kFly);
    if (MyAudio) {
        MyAudio->SetClip(FlyAudioClip);
        MyAudio->SetLoop(true);
        if (isMenuFly) {
            if (FlyAudioClip) MyAudio->Play();
        } else {
            MyAudio->SetVolume(kBuzzVolume);
            // The random delay of up to a second spreads the flies' loops, so that they do not all
            // start together.
            if (FlyAudioClip) MyAudio->PlayDelayed(engine::Random::Range(0.0f, kBuzzStartWithin));
        }
    }
    // The fly's own material, so that taking the bounce out of a held fly touches no other.
    if (auto collider = GetComponent<engine::Collider2D>()) {
        // Bounce and friction are copied from the collider's shared material, so the fly behaves
        // as before; without one the new material keeps its own defaults.
        physM = engine::MakeRef<engine::PhysicsMaterial2D>(kFlyMat);
        if (auto shared = collider->sharedMaterial()) {
            physM->SetBounciness(shared->bounciness());
            physM->SetFriction(shared->friction());
        }
        collider->SetSharedMaterial(physM);
    }
}

void LeguanFly::OnDestroy() {
    // (the spring's object is the fly's own, made under the scene's root)
    if (springT) engine::Object::Destroy(springT->gameObject());
}

// [SECTION] LeguanFly: touches ------------------------------------------------------------------

void LeguanFly::MyTouchTest(const VTouchPtr& touch) {
    // The base test is skipped altogether, so a menu fly is not picked up by a touch.
    if (isMenuFly) return;
    leguan_PutOnScreen(*this, MyTransform);
    Touchable_Abstract::MyTouchTest(touch);
}

void LeguanFly::SetLayer(const char* name) {
    const int layer = Layer(name);
    if (layer >= 0) gameObject()->SetLayer(layer);
}

// Moves the spring's anchor under the finger, at the depth the touch test uses. Before the first
// grab there is no spring, and nothing happens.
void LeguanFly::PlaceSpring(const VTouchPtr& touch) {
    auto cam = engine::Camera::main();
    if (!springT || !touch || !cam) return;
    const engine::Vector3 w = cam->ScreenToWorldPoint({touch->position.x, touch->position.y, 0.0f});
    springT->SetPosition({w.x, w.y, TestDepth});
}

void LeguanFly::StopWings() {
    if (!MyAnim) return;
    MyAnim->Stop();
    MyAnim->SetFrame(MyAnim->startFrame);
}

void LeguanFly::OnTouchBegin(const VTouchPtr& touch) {
    if (isMenuFly || busy) return;
    // This also stops the wandering in FixedUpdate, so the spring alone steers the held fly.
    isPicked = true;
    if (physM) {
        // Read before it is set to 0 and put back in OnTouchFinish, so the bounce is out only
        // while the fly is held.
        saveBounciness = physM->bounciness();
        physM->SetBounciness(0.0f);
    }
    // Built at the first grab and used again for later ones; Disconnect only switches it off. The
    // body is kinematic, so the fly's weight and pull do not move the anchor.
    if (!mySpring) {
        auto go = SceneObjects::CreateGameObject(kSpringName);
        springT = go->transform();
        go->AddComponent<engine::Rigidbody2D>()->SetBodyType(engine::RigidbodyType2D::Kinematic);
        mySpring = go->AddComponent<engine::SpringJoint2D>();
        mySpring->SetAnchor({0.0f, 0.0f});
        mySpring->SetConnectedAnchor({0.0f, 0.0f});
        // With both automatic settings off, the zero anchors and the zero distance stand, and the
        // spring pulls the fly's origin right onto the finger.
        mySpring->SetAutoConfigureConnectedAnchor(false);
        mySpring->SetDistance(0.0f);
        mySpring->SetAutoConfigureDistance(false);
        mySpring->SetDampingRatio(kSpringDamping);
        mySpring->SetFrequency(kSpringFrequency);
    }
    // The anchor goes to the finger before the fly is connected; otherwise the first pull would be
    // towards where the last drag ended.
    PlaceSpring(touch);
    mySpring->SetConnectedBody(myRB2D);
    mySpring->SetEnabled(true);
    if (myRB2D) myRB2D->SetDrag(grabbedDrag);
    // The wall is away only until the next frame. After that the picked layer set below is what
    // lets the fly through.
    if (blockerGO) {
        blockerGO->SetActive(false);
        StartCoroutine(reactivateBlocker());
    }
    SetLayer(kPickedLayer);
    if (MyAudio && !PickAudioClips.empty()) {
        MyAudio->SetVolume(1.0f);
        MyAudio->SetClip(ToolSupport::RandomClip(PickAudioClips));
        MyAudio->SetLoop(false);
        if (MyAudio->clip()) MyAudio->Play();
    }
    StopWings();
    // The list is copied, so a handler that adds or removes callbacks does not upset the loop. The
    // other callback loops do the same.
    const auto handlers = GrabCallback;
    for (const auto& h : handlers)
        if (h) h(true);
}

engine::Routine LeguanFly::reactivateBlocker() {
    co_await engine::NextFrame();
    if (blockerGO) blockerGO->SetActive(true);
}

void LeguanFly::OnTouchMove(const VTouchPtr& touch) {
    if (isMenuFly || busy) return;
    PlaceSpring(touch);
}

// Lets go of the fly but keeps the spring's object for the next grab; OnDestroy removes it.
void LeguanFly::Disconnect() {
    if (!mySpring) return;
    mySpring->SetEnabled(false);
    mySpring->SetConnectedBody(nullptr);
}

void LeguanFly::Buzz() {
    if (!MyAudio) return;
    MyAudio->SetVolume(kBuzzVolume);
    MyAudio->SetClip(FlyAudioClip);
    MyAudio->SetLoop(true);
    if (FlyAudioClip) MyAudio->Play();
}

void LeguanFly::OnTouchFinish(const VTouchPtr&) {
    // A fly drawn in while the finger is still down stops here: MoveToGoalPos has already let go
    // of it, and starting the buzz or the wings again would disturb the glide.
    if (isMenuFly || busy) return;
    if (physM) physM->SetBounciness(saveBounciness);
    Buzz();
    Disconnect();
    if (myRB2D) myRB2D->SetDrag(freeDrag);
    if (MyAnim) MyAnim->Play(kFly);
    const engine::Vector3 p = MyTransform->position();
    if (flytrigger && flytrigger->OverlapPoint({p.x, p.y})) isPickedLayer = true;
    else SetLayer(kDefaultLayer);
    // Cleared before the handlers run, because Heal_Leguan::Grab asks checkIfGrabbed, which reads
    // it; the other way round the mouth would stay open.
    isPicked = false;
    const auto handlers = GrabCallback;
    for (const auto& h : handlers)
        if (h) h(false);
}

// [SECTION] LeguanFly: flying and eating --------------------------------------------------------

void LeguanFly::FixedUpdate() {
    if (busy) {
        // (a flung fly that has fallen a screen's half below the view is gone for good)
        if (auto cam = engine::Camera::main(); m_Flung && cam) {
            // Viewport height is 0 at the bottom edge and 1 at the top, so -0.5 is half a screen
            // below. m_Flung keeps this test from the glide, during which busy is also set.
            if (cam->WorldToViewportPoint(MyTransform->position()).y < -0.5f) engine::Object::Destroy(gameObject());
        }
        return;
    }
    if (!isMenuFly && MoveToTransform) {
        const engine::Vector3 a = MyTransform->position(), b = MoveToTransform->position();
        const float dx = a.x - b.x, dy = a.y - b.y;
        // Measured flat, without depth. With sizeToPick at 1, an offset of 0.6 and 0.7 gives about
        // 0.92, and the fly is drawn in. isPicked is not asked, so a wandering fly can be eaten
        // too.
        if (std::sqrt(dx * dx + dy * dy) <= sizeToPick) {
            StartCoroutine("MoveToGoalPos", MoveToGoalPos());
            return;
        }
    }
    if (!isPicked) leguan_Wander(myRB2D, MyTransform, MoveSpeeds, TurnSpeeds);
}

engine::Routine LeguanFly::MoveToGoalPos() {
    // Cleared before SpitCallback runs, since Heal_Leguan::Spit looks for flies still held.
    // GrabCallback is not called for this release.
    isPicked = false;
    busy = true;
    // (an eaten fly is no longer one to catch: whatever finds the flies by their tag passes it by)
    gameObject()->SetTag(kEatenTag);
    // A spring still connected would go on pulling at the fly during the glide.
    Disconnect();
    if (myRB2D) {
        // (a kinematic body still moves by its velocity: the glide alone places the fly now)
        myRB2D->SetBodyType(engine::RigidbodyType2D::Kinematic);
        myRB2D->SetVelocity({0.0f, 0.0f});
        myRB2D->SetAngularVelocity(0.0f);
    }
    const engine::Vector3 start = MyTransform->position();
    StopWings();
    // Read once, so the glide does not follow a mouth that moves. The fly keeps its own depth, and
    // without a goal it stays in place.
    const engine::Vector3 goal = MoveToTransform ? MoveToTransform->position() : start;
    const engine::Vector3 target{goal.x, goal.y, start.z};
    {
        // The iguana is told at the start of the glide, so its face and body react while the fly
        // is still on its way.
        const auto handlers = SpitCallback;
        for (const auto& h : handlers)
            if (h) h();
    }
    float elapsed = 0.0f, progress = 0.0f;
    while (progress < 1.0f) {
        co_await engine::NextFrame();
        elapsed += engine::Time::deltaTime();
        // The clamp makes a long last frame end exactly on the target: at 0.3 s of a 0.25 s glide
        // the fly does not shoot past it, and the loop ends.
        progress =
            std::clamp(GamesKit::CubicEasing::Progress(GamesKit::CubicEasing::Kind::In, elapsed, kEatTime), 0.0f, 1.0f);
        MyTransform->SetPosition(start + (target - start) * progress);
    }
    if (MyAudio && !CorrectAudioClips.empty()) {
        MyAudio->SetVolume(1.0f);
        MyAudio->SetClip(ToolSupport::RandomClip(CorrectAudioClips));
        MyAudio->SetLoop(false);
        if (MyAudio->clip()) MyAudio->Play();
    }
    {
        // The fly is counted off here, a whole glide after Spit. Heal_Leguan's handler does not
        // use the delay passed along.
        const auto handlers = CorrectCallback;
        for (const auto& h : handlers)
            if (h) h(correctDelay);
    }
    SetLayer(kEatenLayer);
    if (myRB2D) {
        // Made dynamic again before the push, because a kinematic body does not answer to forces.
        // No drag and full gravity turn the single push to the right and up into an arc.
        myRB2D->SetBodyType(engine::RigidbodyType2D::Dynamic);
        myRB2D->SetDrag(0.0f);
        myRB2D->SetAngularDrag(0.0f);
        myRB2D->SetGravityScale(1.0f);
        myRB2D->AddForce({kFlingX, kFlingY});
        // The draw is between whole numbers, so the torque runs from -15 to 14.
        myRB2D->AddTorque(static_cast<float>(engine::Random::Range(kFlingTurnMin, kFlingTurnMax)));
    }
    // Set last: from now on FixedUpdate watches for the fly to drop out of view and destroys it.
    m_Flung = true;
}

// [SECTION] FoodFly -----------------------------------------------------------------------------

void FoodFly::Awake() {
    MyTransform = transform();
    myRB2D = GetComponent<engine::Rigidbody2D>();
}

void FoodFly::Start() {
    Touchable_Abstract::Start();
    // As with LeguanFly, the radius is worked out once and only the position is refreshed at each
    // touch test.
    TestDistSqr = leguan_PickSqr(sizeToPick);
    TouchDepthTest = nullptr;
    MyAudio = GetComponentInChildren<engine::AudioSource>(true);
    MyAnim = GetComponentInChildren<SpriteAnimsHelper>(true);
    if (MyAnim) MyAnim->Play(LeguanFly::kFly);
    if (MyAudio && MyAudio->clip()) MyAudio->PlayDelayed(engine::Random::Range(0.0f, LeguanFly::kBuzzStartWithin));
}

void FoodFly::MyTouchTest(const VTouchPtr& touch) {
    leguan_PutOnScreen(*this, MyTransform);
    Touchable_Abstract::MyTouchTest(touch);
}

// There is no spring here, so a touched fly is not dragged: isPicked just keeps FixedUpdate from
// giving it new pushes while sound and wings stop.
void FoodFly::OnTouchBegin(const VTouchPtr&) {
    if (busy) return;
    isPicked = true;
    if (MyAudio) MyAudio->Stop();
    if (MyAnim) {
        MyAnim->Stop();
        MyAnim->SetFrame(MyAnim->startFrame);
    }
}

void FoodFly::OnTouchFinish(const VTouchPtr&) {
    if (busy) return;
    if (MyAudio && MyAudio->clip()) MyAudio->Play();
    if (MyAnim) MyAnim->Play(LeguanFly::kFly);
    isPicked = false;
}

void FoodFly::FixedUpdate() {
    // The test comes before any force is added; what speed the fly already has is left to the
    // physics.
    if (busy || isPicked) return;
    leguan_Wander(myRB2D, MyTransform, MoveSpeeds, TurnSpeeds);
}

} // namespace Pawlo

// The food pieces, the mouth and the older piece (Food.h).
#include "games/animal_doctor/treatments/Food.h"

#include "games/animal_doctor/kit/SpriteAnimsHelper.h"
#include "games/animal_doctor/tools/CollisionSoundEvent.h"
#include "games/animal_doctor/tools/ToolSupport.h"
#include "games/animal_doctor/treatments/Feed_Animal.h"
#include "games/kit/tween/CubicEasing.h"

#include "framework/presentation/Navigation/SceneObjectUtil.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/SpringJoint2D.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

namespace Pawlo {

using engine::Ref;
using engine::Vector3;

namespace {

using Easing = GamesKit::CubicEasing;

// The eased fraction of a glide `elapsed` seconds into `duration` (1 for a duration that is no
// positive number).
float EasedInOut(float elapsed, float duration) {
    // The negated test also catches NaN. Returning 1 makes the glides below jump to their end in
    // the first step instead of dividing by zero.
    if (!(duration > 0.0f) || !std::isfinite(duration)) return 1.0f;
    return std::min(1.0f, Easing::EaseInOut(std::min(elapsed, duration), 0.0f, 1.0f, duration));
}

// Normalised linear interpolation of two rotations (the shorter way).
engine::Quaternion Nlerp(engine::Quaternion a, engine::Quaternion b, float t) {
    // A quaternion and its negative stand for the same rotation. Flipping the sign when the dot
    // product is negative makes the blend take the shorter way round.
    if (glm::dot(a, b) < 0.0f) b = -b;
    const engine::Quaternion q = a * (1.0f - t) + b * t;
    const float len = glm::length(q);
    // A sum of almost no length cannot be normalised, so the target rotation is used in its place.
    return len > 1e-6f ? q / len : b;
}

float SignedZ(const engine::Quaternion& q) {
    // Brings the angle into -180 to 180, so 350 becomes -10. EatFood needs this for its clamp:
    // with limits of -20 and 20, an unwrapped 350 would be cut to 20 although the food leans by
    // just 10 degrees.
    float z = engine::Quat::ToEuler(q).z;
    while (z > 180.0f) z -= 360.0f;
    while (z < -180.0f) z += 360.0f;
    return z;
}

// Turns a size in world units into screen pixels and squares it, which is the form TestDistSqr
// holds.
float PickRadiusSqr(float worldSize) {
    const float px = Touchable_Abstract::ScreenSizeOf(engine::Camera::main().get(), worldSize);
    return px * px;
}

} // namespace

// [SECTION] Food ---------------------------------------------------------------------------------

void Food::Awake() {
    myRB2D = GetComponent<engine::Rigidbody2D>();
    // Done in Awake so that the body is there before Start runs. The spring, the drag settings and
    // the animal's leaning use it.
    if (!myRB2D) myRB2D = gameObject()->AddComponent<engine::Rigidbody2D>();
}

void Food::Start() {
    Touchable_Abstract::Start();
    MyTransform = transform();
    TestDistSqr = PickRadiusSqr(pickSize);
    MySpriteAnim = GetComponentInChildren<SpriteAnimsHelper>();
    Pieces = MaxPieces = 0;
    if (MySpriteAnim) {
        // The number of pieces is the number of animation frames, so a bite can be shown by
        // stepping the drawing. Without an animation it stays 0.
        Pieces = MaxPieces = std::max(0, MySpriteAnim->GetLengthFrames(""));
        // The rest position is kept only for a sprite on a child object. On the food itself,
        // MoveFoodBack would be moving the whole food.
        if (MySpriteAnim->gameObject() != gameObject()) saveLocPos = MySpriteAnim->transform()->localPosition();
    }
    // With no pieces left from the start, the first piece counted off takes the count to -1, which
    // finishes the food.
    if (singleBiteOverride) Pieces = MaxPieces = 0;
    piecesThisFrame = piecesPerFrame;
    myPS = GetComponentInChildren<engine::ParticleSystem>(true);
    // Must follow the piece counts, since the collider is chosen by how many pieces are gone. Here
    // that is none, so the first one is switched on.
    ActivateNewCollider();
    MyAnimal = engine::Object::FindObjectOfType<Feed_Animal>();
    if (!MyAnimal.Lock()) engine::Debug::LogError("No animal!");
    for (const auto& collider : GetComponentsInChildren<engine::Collider2D>(true)) {
        auto go = collider->gameObject();
        auto source = go->GetComponent<engine::AudioSource>();
        // A source that is already there keeps its own settings, and the knock volume applies only
        // to one added here.
        if (!source) {
            source = go->AddComponent<engine::AudioSource>();
            source->SetPlayOnAwake(false);
            source->SetVolume(kKnockVolume);
        }
        auto knock = go->GetComponent<CollisionSoundEvent>();
        if (!knock) knock = go->AddComponent<CollisionSoundEvent>();
        knock->CollisionSounds = CollisionSounds;
        // Stored squared, so a squared speed can be compared with it without taking a root.
        knock->collisionSoundThresholdSQR = collisionSoundThreshold * collisionSoundThreshold;
    }
}

void Food::MyTouchTest(const VTouchPtr& touch) {
    // A food on its way to the mouth can no longer be picked up.
    if (busy || !MyTransform) return;
    if (auto cam = engine::Camera::main()) {
        const Vector3 s = cam->WorldToScreenPoint(MyTransform->position());
        // The food moves, so its place in screen pixels is renewed before the base class tests the
        // touch against it. Without a camera the last place stays in use.
        TestPos = {s.x, s.y};
    }
    Touchable_Abstract::MyTouchTest(touch);
}

Vector3 Food::FingerPoint(const VTouchPtr& touch) const {
    const Vector3 w = ToolSupport::ScreenToWorld({touch->position.x, touch->position.y});
    return {w.x, w.y, TestDepth};
}

void Food::MakeSpring() {
    auto anchor = VumoNavigation::SceneObjectUtil::CreateGameObject(kSpringName);
    springT = anchor->transform();
    auto body = anchor->AddComponent<engine::Rigidbody2D>();
    // A kinematic body is moved by the finger alone. The spring pulls the food towards it, and the
    // food's weight does not drag the anchor away.
    body->SetBodyType(engine::RigidbodyType2D::Kinematic);
    mySpring = anchor->AddComponent<engine::SpringJoint2D>();
    // The rest length is set by hand to 0 below, so the food is drawn right up to the anchor. An
    // automatic length would keep the gap it had when it was picked up.
    mySpring->SetAutoConfigureDistance(false);
    // The anchor sits offsetAboveFinger above the touch point, so the held food hangs there and
    // not under the finger.
    mySpring->SetAnchor({0.0f, offsetAboveFinger});
    mySpring->SetConnectedAnchor({0.0f, 0.0f});
    mySpring->SetDistance(0.0f);
    mySpring->SetDampingRatio(springDampingRatio);
    mySpring->SetFrequency(springFrequency);
}

void Food::OnTouchBegin(const VTouchPtr& touch) {
    if (busy || !touch) return;
    foodGrabbed = true;
    // Made at the first grab and kept. Letting go only switches the joint off, and later grabs use
    // it again.
    if (!springT) MakeSpring();
    springT->SetPosition(FingerPoint(touch));
    if (auto body = springT->gameObject()->GetComponent<engine::Rigidbody2D>()) {
        const Vector3 p = springT->position();
        // The body is set in place as well as the transform, so the spring starts from the new
        // finger position and not from where the last touch ended.
        body->SetPosition({p.x, p.y});
    }
    if (mySpring) {
        // The food is tied on before the joint is switched on, so the joint does not work for a
        // moment without its body.
        mySpring->SetConnectedBody(myRB2D);
        mySpring->SetEnabled(true);
    }
    if (myRB2D) {
        myRB2D->SetDrag(grabbedDrag);
        myRB2D->SetAngularDrag(grabbedAngDrag);
        // A food lying still may have been put to sleep by the physics, and waking it lets the
        // spring move it at once.
        myRB2D->WakeUp();
    }
    if (useFixedAngle) StartCoroutine(kRotateIt, RotateIt());
}

void Food::OnTouchMove(const VTouchPtr& touch) {
    // Once the food is busy the finger no longer steers it, even if the touch goes on.
    if (busy || !touch || !springT) return;
    const Vector3 p = FingerPoint(touch);
    springT->SetPosition(p);
    if (auto body = springT->gameObject()->GetComponent<engine::Rigidbody2D>()) body->MovePosition({p.x, p.y});
}

void Food::OnTouchFinish(const VTouchPtr&) {
    if (busy) return;
    foodGrabbed = false;
    // (the joint let go: switched off; tied to no body it would hold the anchor to the world)
    if (mySpring) mySpring->SetEnabled(false);
    if (myRB2D) {
        myRB2D->SetDrag(freeDrag);
        myRB2D->SetAngularDrag(freeAngDrag);
    }
    if (useFixedAngle) {
        // The turn may still be running when the food is let go. It is stopped so that the freed
        // food can be turned by the physics.
        StopCoroutine(kRotateIt);
        StartCoroutine(MoveFoodBack());
    }
}

engine::Routine Food::RotateIt() {
    // The start rotation is taken once. Blending from the current rotation in each frame would
    // change the shape of the easing.
    const engine::Quaternion from = transform()->rotation();
    const engine::Quaternion to = engine::Quat::Euler(0.0f, 0.0f, fixedAngle);
    float elapsed = 0.0f;
    for (;;) {
        const float t = EasedInOut(elapsed, kTurnSeconds);
        transform()->SetRotation(Nlerp(from, to, t));
        // Checked after the rotation was set, so the last step lands exactly on the fixed angle.
        if (t >= 1.0f) co_return;
        co_await engine::NextFrame();
        elapsed += engine::Time::deltaTime();
    }
}

Ref<engine::Transform> Food::SpriteChild() const {
    // No child is returned when the animation sits on the food's own object, because shifting that
    // would move the food itself.
    if (!MySpriteAnim || MySpriteAnim->gameObject() == gameObject()) return nullptr;
    return MySpriteAnim->transform();
}

// Takes back the small random shifts that EatFood gave the sprite, gliding it to the place it had
// at the start.
engine::Routine Food::MoveFoodBack() {
    auto child = SpriteChild();
    if (!child) co_return;
    const Vector3 from = child->localPosition();
    float elapsed = 0.0f;
    for (;;) {
        const float t = EasedInOut(elapsed, kTurnSeconds);
        // The food can be destroyed between two frames of the glide, so the child is tested again
        // after the wait.
        if (!child) co_return;
        child->SetLocalPosition(glm::mix(from, saveLocPos, t));
        if (t >= 1.0f) co_return;
        co_await engine::NextFrame();
        elapsed += engine::Time::deltaTime();
    }
}

// thisFrame holds the bites left in the current drawing. With 3 per drawing, a bite of 2 leaves 1.
// The next bite of 2 gives -1, which is refilled to 2 while one piece is counted off.
void Food::CountBite(int eatPieces, int perFrame, int& pieces, int& thisFrame) {
    // A step of at least 1 makes the loop below end even when perFrame is zero or negative.
    const int step = std::max(1, perFrame);
    thisFrame -= std::clamp(eatPieces, 0, kMostBite);
    // (a bite of many pieces counts them off one drawing at a time; bounded by the bite's size)
    while (thisFrame < 1) {
        thisFrame += step;
        pieces -= 1;
    }
}

// Tries the bite on copies through the same CountBite that EatFood uses, so the forecast and the
// real bite agree. The food is finished below zero, not at zero: with 5 pieces and single bites,
// one per drawing, the sixth bite ends it.
bool Food::testFinishFood(int eatPieces) const {
    int pieces = Pieces, thisFrame = piecesThisFrame;
    CountBite(eatPieces, piecesPerFrame, pieces, thisFrame);
    return pieces < 0;
}

bool Food::EatFood(int eatPieces) {
    // Kept because one bite may count off several pieces, and the drawing must then advance by the
    // same number.
    const int before = Pieces;
    CountBite(eatPieces, piecesPerFrame, Pieces, piecesThisFrame);
    // A bitten food has to be reported at the mouth again before its next bite. A flying food
    // keeps the flag, since OfferFood's pending bite looks for it.
    if (!busy) eating = false;
    ActivateNewCollider();
    if (!singleBiteOverride && MySpriteAnim && before > Pieces) MySpriteAnim->AdvanceAnimation(before - Pieces);
    DoSomeParticles();
    auto t = transform();
    t->SetRotation(t->rotation() *
                   engine::Quat::Euler(0.0f, 0.0f, engine::Random::Range(-randomRotation, randomRotation)));
    if (useFixedAngle) {
        // The two limits may be given in either order, while std::clamp needs the lower one first.
        const float lo = std::min(MaxRotation.x, MaxRotation.y), hi = std::max(MaxRotation.x, MaxRotation.y);
        const engine::Vector3 e = engine::Quat::ToEuler(t->rotation());
        t->SetRotation(engine::Quat::Euler(e.x, e.y, std::clamp(SignedZ(t->rotation()), lo, hi)));
    }
    if (MySpriteAnim) {
        const engine::Vector2 r = engine::Random::insideUnitCircle() * randomOffset;
        const Vector3 shift{r.x, r.y, 0.0f};
        // The sprite and the colliders get the same shift, so the touchable shape stays under the
        // drawing. The food's own object is left out, as moving it would carry its children along
        // a second time.
        if (auto child = SpriteChild()) child->SetLocalPosition(child->localPosition() + shift);
        for (const auto& go : MyColliderCache)
            if (go && go != gameObject()) go->transform()->SetLocalPosition(go->transform()->localPosition() + shift);
    }
    return Pieces < 0;
}

void Food::ActivateNewCollider() {
    // Everything is switched off first, so that one shape at most is active afterwards.
    for (const auto& go : MyColliderCache)
        if (go) go->SetActive(false);
    if (MyColliderCache.empty()) return;
    const int last = static_cast<int>(MyColliderCache.size()) - 1;
    // The index is the number of pieces gone: 5 pieces with 3 left gives 2. When there are fewer
    // colliders than pieces, or the count has gone below zero, the last collider stays in use.
    const int index = std::clamp(MaxPieces - Pieces, 0, last);
    if (const auto& go = MyColliderCache[static_cast<size_t>(index)]) {
        go->SetActive(true);
        curCollider = go->GetComponent<engine::Collider2D>();
    }
}

void Food::DoSomeParticles() {
    if (!myPS) return;
    // The crumbs appear at the mouth once the animal has handed over its FeedTransform. Before
    // that they come from wherever the particle system stands.
    if (FeedTransform) myPS->transform()->SetPosition(FeedTransform->position());
    myPS->Play();
}

void Food::MoveToMouth(float moveTime, Vector3 pos) {
    if (busy) return;
    // Set before anything else changes. From here on, touches, mouth checks and a second call
    // leave the food alone.
    busy = true;
    if (myRB2D) {
        // Without gravity, springs or leftover speed, the flight routine alone decides where the
        // food is.
        myRB2D->SetBodyType(engine::RigidbodyType2D::Kinematic);
        myRB2D->SetVelocity({0.0f, 0.0f});
        myRB2D->SetAngularVelocity(0.0f);
    }
    if (mySpring) mySpring->SetEnabled(false);
    for (const auto& go : MyColliderCache)
        if (go) go->SetActive(false);
    // With no current collider the polling mouth has nothing to test on this food.
    curCollider = nullptr;
    // The flight and the shrinking run side by side on the same moveTime. The food is destroyed at
    // the end of the flight.
    StartCoroutine(MoveFoodToMouth(moveTime, pos));
    StartCoroutine(ScaleFoodDown(moveTime));
}

engine::Routine Food::MoveFoodToMouth(float moveTime, Vector3 pos) {
    const Vector3 from = transform()->position();
    float elapsed = 0.0f;
    for (;;) {
        const float t = EasedInOut(elapsed, moveTime);
        transform()->SetPosition(glm::mix(from, pos, t));
        co_await engine::NextFrame();
        // (it goes at the first step after it arrived: the bite pending at its start finds it there)
        if (t >= 1.0f) break;
        // Time is added after the arrival test, so the food has stood at its end position for one
        // frame before it is removed.
        elapsed += engine::Time::deltaTime();
    }
    KillThisFood();
}

float Food::FlightScale(float moveTime, float elapsed) {
    if (!(moveTime > 0.0f) || !std::isfinite(moveTime)) return kFlightScale;
    const float d = std::min(moveTime, kShrinkSeconds);
    // Time since the shrinking began. It fills the last d seconds of the flight, and the scale
    // stays 1 before that. A flight shorter than kShrinkSeconds shrinks from its first moment.
    const float into = elapsed - (moveTime - d);
    if (into <= 0.0f) return 1.0f;
    return 1.0f + (kFlightScale - 1.0f) * EasedInOut(into, d);
}

engine::Routine Food::ScaleFoodDown(float moveTime) {
    const float d = (moveTime > 0.0f && std::isfinite(moveTime)) ? std::min(moveTime, kShrinkSeconds) : 0.0f;
    // Waits out the part of the flight at full size, so the shrinking ends together with the
    // movement.
    if (moveTime - d > 0.0f) co_await engine::WaitForSeconds(moveTime - d);
    // Starts from the scale the food really has, which need not be 1, so there is no jump when the
    // shrinking sets in.
    const Vector3 from = transform()->localScale();
    const Vector3 to{kFlightScale, kFlightScale, kFlightScale};
    float elapsed = 0.0f;
    for (;;) {
        const float t = EasedInOut(elapsed, d);
        transform()->SetLocalScale(glm::mix(from, to, t));
        if (t >= 1.0f) co_return;
        co_await engine::NextFrame();
        elapsed += engine::Time::deltaTime();
    }
}

void Food::KillThisFood() {
    DoSomeParticles();
    if (myPS) {
        // The particles are taken off the food first, otherwise they would vanish with it. They
        // get their own removal after their duration.
        myPS->transform()->SetParent(VumoNavigation::SceneObjectUtil::RootTransform(), true);
        engine::Object::Destroy(myPS->gameObject(), myPS->main().duration);
    }
    engine::Object::Destroy(gameObject());
    // The sound is played through the animal's audio source, so it can outlast the food. The
    // animal is held weakly and may already be gone.
    if (auto animal = MyAnimal.Lock()) animal->BiteSound(SelfRef<Food>());
}

Ref<engine::AudioClip> Food::FetchBiteSound() const { return ToolSupport::RandomClip(BiteSounds); }

void Food::SetEating(bool newEating) {
    // The mouth cannot change the flag of a flying food, so the bite pending at its start still
    // finds it.
    if (!busy) eating = newEating;
}

// [SECTION] MouthScript --------------------------------------------------------------------------

void MouthScript::Start() {
    MyFoods = engine::Object::FindObjectsOfType<Food>();
    // Read once at the start, so the polling below tests this fixed point.
    myPos = transform()->position();
    // Without a collider the mouth gets no trigger events and has to look for the food itself. The
    // test for an empty list also guards the division here and the remainder in the polling loop.
    if (!GetComponent<engine::Collider2D>() && !MyFoods.empty()) {
        // One food is tested per wait, so the wait is shared out: 0.3 s with 3 foods becomes 0.1
        // s, and a given food is still tested about every 0.3 s.
        checkSpeed /= static_cast<float>(MyFoods.size());
        StartCoroutine(CheckFoodsNoTrigger());
    }
}

Ref<Food> MouthScript::FoodOf(const Ref<engine::Collider2D>& other) const {
    if (!other) return nullptr;
    auto root = VumoNavigation::SceneObjectUtil::RootTransform();
    // The collider may sit deep inside a food. Climbing to the object just under the root gives
    // the food itself, because Feed_Animal::Start moved the foods there.
    auto t = other->transform();
    while (t && t->parent() && t->parent() != root) t = t->parent();
    if (!t) return nullptr;
    for (const auto& food : MyFoods)
        if (food && food->transform() == t && (!food->NeedToHoldForFeed || food->foodGrabbed)) return food;
    return nullptr;
}

void MouthScript::OnTriggerEnter2D(const Ref<engine::Collider2D>& other) {
    // A food in flight is left alone: its colliders are switched off on the way, and that must not
    // alter its state.
    if (auto food = FoodOf(other); food && !food->busy) food->eating = true;
}

void MouthScript::OnTriggerExit2D(const Ref<engine::Collider2D>& other) {
    if (auto food = FoodOf(other); food && !food->busy) food->eating = false;
}

engine::Routine MouthScript::CheckFoodsNoTrigger() {
    // The list keeps its length while this runs. Destroyed foods stay as empty entries and are
    // passed over, so the index remains valid.
    for (size_t i = 0;; i = (i + 1) % MyFoods.size()) {
        const auto& food = MyFoods[i];
        // The flag is written both ways, so a food moved off the mouth is cleared. One still there
        // after a bite is marked again at its next turn, which is what keeps an eating cycle
        // going.
        if (food && food->curCollider && !food->busy)
            food->eating = food->curCollider->OverlapPoint({myPos.x, myPos.y});
        co_await engine::WaitForSeconds(checkSpeed);
    }
}

// [SECTION] Food_oldstyle ------------------------------------------------------------------------

void Food_oldstyle::Start() {
    Touchable_Abstract::Start();
    MyTransform = transform();
    saveRot = MyTransform->rotation();
    MySpriteAnim = GetComponentInChildren<SpriteAnimsHelper>();
    if (MySpriteAnim && MySpriteAnim->gameObject() != gameObject())
        saveLocPos = MySpriteAnim->transform()->localPosition();
    // Position, scale and rotation at the start are the plate the food returns to when it is let
    // go.
    saveHomePos = MyTransform->position();
    saveHomeScale = MyTransform->localScale();
    TestDistSqr = PickRadiusSqr(rangeToHitFood);
    Pieces = MaxPieces = MySpriteAnim ? std::max(0, MySpriteAnim->GetLengthFrames("")) : 0;
    piecesThisFrame = piecesPerFrame;
    myPS = GetComponentInChildren<engine::ParticleSystem>(true);
}

void Food_oldstyle::MyTouchTest(const VTouchPtr& touch) {
    if (!MyTransform) return;
    if (auto cam = engine::Camera::main()) {
        const Vector3 s = cam->WorldToScreenPoint(MyTransform->position());
        TestPos = {s.x, s.y};
    }
    Touchable_Abstract::MyTouchTest(touch);
}

Vector3 Food_oldstyle::HeldScale(Vector3 homeScale, float distance) {
    // The held food shrinks towards 0.75 as it nears the mouth. With a home scale of 1, distance 0
    // gives 0.8125, distance 2 gives 0.925, and from about 2.9 units on it has its home scale.
    const float t = std::clamp(0.35f * distance, 0.25f, 1.0f);
    return glm::mix(Vector3{0.75f, 0.75f, 0.75f}, homeScale, t);
}

void Food_oldstyle::FollowFinger(const VTouchPtr& touch) {
    auto cam = engine::Camera::main();
    if (!cam || !touch) return;
    const Vector3 screen = cam->WorldToScreenPoint(cam->transform()->position());
    // The depth is counted from the camera's own position, so the held food stays kInFrontOfCamera
    // before it.
    const Vector3 w = cam->ScreenToWorldPoint({touch->position.x, touch->position.y, screen.z + kInFrontOfCamera});
    MyTransform->SetPosition(w);
    // Without a mouth the distance stays 0, and the food is held at its smallest held scale.
    float distance = 0.0f;
    if (FeedTransform) {
        const Vector3 m = FeedTransform->position();
        distance = glm::length(engine::Vector2(w.x - m.x, w.y - m.y));
    }
    MyTransform->SetLocalScale(HeldScale(saveHomeScale, distance));
}

void Food_oldstyle::OnTouchBegin(const VTouchPtr& touch) {
    foodGrabbed = true;
    // A glide back to the plate may still be running and would pull the food away from the finger.
    StopCoroutine(kMoveFoodToPlate);
    FollowFinger(touch);
}

void Food_oldstyle::OnTouchMove(const VTouchPtr& touch) { FollowFinger(touch); }

void Food_oldstyle::OnTouchFinish(const VTouchPtr&) {
    foodGrabbed = false;
    StartCoroutine(kMoveFoodToPlate, MoveFoodToPlate());
}

engine::Routine Food_oldstyle::MoveFoodToPlate() {
    const Vector3 start = MyTransform->position();
    const Vector3 startScale = MyTransform->localScale();
    const engine::Quaternion startRot = MyTransform->rotation();
    auto child = (MySpriteAnim && MySpriteAnim->gameObject() != gameObject()) ? MySpriteAnim->transform()
                                                                              : Ref<engine::Transform>();
    const Vector3 startLoc = child ? child->localPosition() : Vector3{0.0f};
    const Vector3 up{0.0f, kHomeLift, 0.0f};
    float t = 0.0f;
    for (;;) {
        // The cut to 1 makes the last step land exactly on the plate, whatever the frame time. The
        // trip takes about 1 / kHomeRate seconds from any distance.
        t = std::min(1.0f, t + kHomeRate * engine::Time::deltaTime());
        const float u = 1.0f - t;
        // A cubic curve whose two middle points lie kHomeLift above the start and the plate, so
        // the food flies home in an arc. Halfway along it is three quarters of kHomeLift above the
        // straight line.
        const Vector3 p = u * u * u * start + 3.0f * u * u * t * (start + up) + 3.0f * u * t * t * (saveHomePos + up) +
                          t * t * t * saveHomePos;
        MyTransform->SetPosition(p);
        MyTransform->SetLocalScale(glm::mix(startScale, saveHomeScale, t));
        if (child) child->SetLocalPosition(glm::mix(startLoc, saveLocPos, t));
        MyTransform->SetRotation(engine::Quat::Slerp(startRot, saveRot, t));
        if (t >= 1.0f) co_return;
        co_await engine::NextFrame();
    }
}

bool Food_oldstyle::EatFood(int eatPieces) {
    if (myPS) {
        if (FeedTransform) myPS->transform()->SetPosition(FeedTransform->position());
        // One particle for each piece left before this bite, so the bursts get smaller as the food
        // is eaten.
        for (int i = 0; i < std::max(0, Pieces); ++i) {
            engine::ParticleSystem::EmitParams params;
            if (!ParticleColors.empty())
                params.startColor = ParticleColors[static_cast<size_t>(
                    engine::Random::Range(0, static_cast<int>(ParticleColors.size())))];
            myPS->Emit(params, 1);
        }
    }
    MyTransform->SetRotation(MyTransform->rotation() *
                             engine::Quat::Euler(0.0f, 0.0f, engine::Random::Range(-randomRotation, randomRotation)));
    if (MySpriteAnim && MySpriteAnim->gameObject() != gameObject()) {
        const engine::Vector2 r = engine::Random::insideUnitCircle() * randomOffset;
        MySpriteAnim->transform()->SetLocalPosition(MySpriteAnim->transform()->localPosition() +
                                                    Vector3{r.x, r.y, 0.0f});
    }
    Food::CountBite(eatPieces, piecesPerFrame, Pieces, piecesThisFrame);
    // Unlike Food, this piece is finished at zero, so the count is kept from going below it. That
    // also keeps the frame number below within startFrame + MaxPieces.
    Pieces = std::max(0, Pieces);
    // The drawing is set from the pieces gone and not stepped on: with 6 pieces and 4 left, it is
    // two frames after startFrame.
    if (MySpriteAnim) MySpriteAnim->SetFrame(MySpriteAnim->startFrame + MaxPieces - Pieces);
    if (Pieces < 1) {
        engine::Object::Destroy(gameObject());
        return true;
    }
    return false;
}

} // namespace Pawlo

// The mouse's bubbles, the controller that counts them and the impact sound (Heal_Mus.h).
#include "games/animal_doctor/treatments/Heal_Mus.h"

#include "games/animal_doctor/tools/ToolSupport.h"
#include "games/animal_doctor/treatments/TreatmentSupport.h"

#include "framework/presentation/Navigation/SceneObjectUtil.h"

#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SkinnedMeshRenderer.h"

#include <cmath>

namespace Pawlo {

namespace {
constexpr const char* kDrift = "Force";
// The first push is this many times a drift push.
constexpr float kFirstPush = 5.0f;
constexpr float kInteractFade = 0.2f, kIdleFade = 0.3f;
constexpr float kBounceFade = 0.2f, kBounceQueuedFade = 0.5f;
constexpr float kBurstReport = 1.0f;

// Gives the squared size on screen, the form TestDistSqr takes: a size that spans 80 pixels gives
// 6400. Both callers ask once, in Start, so the camera must have its final view by then.
float PickSqr(float worldSize) {
    const float px = Touchable_Abstract::ScreenSizeOf(engine::Camera::main().get(), worldSize);
    return px * px;
}

// insideUnitCircle varies in length as well as direction, so `strength` is the upper limit of the
// push. With moveSpeed at 10, a drift push is at most 10 and the first push at most 50.
void Push(const engine::Ref<engine::Rigidbody2D>& body, float strength) {
    if (body) body->AddForce(engine::Random::insideUnitCircle() * strength);
}
} // namespace

// [SECTION] Bubble ------------------------------------------------------------------------------

void Bubble::Awake() {
    myRB2D = GetComponent<engine::Rigidbody2D>();
    mySMR = GetComponentInChildren<engine::SkinnedMeshRenderer>(true);
    burstPS = GetComponentInChildren<engine::ParticleSystem>(true);
    Push(myRB2D, moveSpeed * kFirstPush);
}

void Bubble::Start() {
    Touchable_Abstract::Start();
    // Set after the base Start, so that the bubble's own values stand whatever the base puts
    // there.
    TestDistSqr = PickSqr(sizeToPick);
    // (the distance alone decides between the bubbles and the mouse)
    TouchDepthTest = nullptr;
    StartCoroutine(kDrift, Force());
}

// Pushes first and waits afterwards, about four times a second at the default interval of 0.25.
// `busy` is read before each push, and once it ends the loop, clearing it again does not bring the
// drift back.
engine::Routine Bubble::Force() {
    while (!busy) {
        Push(myRB2D, moveSpeed);
        co_await Treatments::Wait(forceInterval);
    }
}

void Bubble::MyTouchTest(const VTouchPtr& touch) {
    if (auto cam = engine::Camera::main()) {
        // The bubble moves all the time, so its screen point is taken anew for each touch, and
        // before the base test that uses it. Without a camera the last point stays.
        const engine::Vector3 s = cam->WorldToScreenPoint(transform()->position());
        TestPos = {s.x, s.y};
    }
    Touchable_Abstract::MyTouchTest(touch);
}

void Bubble::OnTouchBegin(const VTouchPtr&) { Burst(); }

void Bubble::Burst() {
    if (busy || m_Burst) return;
    // Set before the handlers run, so a handler that asks for another burst returns at once and
    // the bubble is reported a single time.
    m_Burst = true;
    // The loop runs over a copy, so a handler may change CorrectCallback without upsetting it.
    const auto handlers = CorrectCallback;
    for (const auto& h : handlers)
        if (h) h(kBurstReport);
    if (!animal) animal = VumoNavigation::SceneObjectUtil::Find(kMouseName);
    // The mouse's reaction hangs on the puff: without burstPS neither plays, but the handlers have
    // already been told and the bubble still goes.
    if (burstPS) {
        if (animal) {
            if (auto anim = animal->GetComponent<engine::Animation>()) {
                anim->CrossFade(kMouseInteract, kInteractFade);
                anim->CrossFadeQueued(kMouseIdle, kIdleFade, engine::QueueMode::CompleteOthers);
            }
        }
        // (the puff outlives the bubble: it moves to the scene's root and goes after one cycle)
        burstPS->transform()->SetParent(VumoNavigation::SceneObjectUtil::RootTransform(), true);
        burstPS->Play();
        engine::Object::Destroy(burstPS->gameObject(), burstPS->main().duration);
        engine::Debug::Log("Destroying");
    }
    engine::Object::Destroy(gameObject());
}

void Bubble::OnCollisionEnter2D(const engine::Collision2D& collision) {
    // (the other side's collider: what the bubble ran into)
    const auto& otherCollider = collision.collider();
    auto other = otherCollider ? otherCollider->gameObject() : engine::Ref<engine::GameObject>{};
    // The tag lets through knocks between bubbles only; walls and other colliders cause no bounce
    // animation.
    if (!other || !other->CompareTag(kTag) || !mySMR) return;
    auto meshObject = mySMR->gameObject();
    if (!meshObject) return;
    auto anim = meshObject->GetComponent<engine::Animation>();
    if (!anim) return;
    // The clip is found by the mesh object's name: a mesh called "blue" plays "blueBounce".
    // Renaming the object means renaming its clip.
    const std::string clip = meshObject->name() + kBounceSuffix;
    anim->CrossFade(clip, kBounceFade);
    // The same clip is queued behind itself, so one knock wobbles the bubble twice, the second
    // time with the longer fade.
    anim->CrossFadeQueued(clip, kBounceQueuedFade, engine::QueueMode::CompleteOthers);
}

// [SECTION] Heal_Mus ----------------------------------------------------------------------------

void Heal_Mus::Start() {
    Touchable_Abstract::Start();
    TestDistSqr = PickSqr(hitSize);
    MyAudio = GetComponent<engine::AudioSource>();
    // The count is fixed here: a bubble created later gets no handler and does not hold up the
    // finish.
    bubbles = engine::Object::FindObjectsOfType<Bubble>();
    // (a weak handle: a bubble that outlives its controller reports to nobody, and no bubble keeps
    // the controller alive)
    const engine::WeakRef<Heal_Mus> self = SelfRef<Heal_Mus>();
    for (const auto& b : bubbles)
        b->CorrectCallback.emplace_back([self](float d) {
            if (auto controller = self.Lock()) controller->BubblesCorrect(d);
        });
    bubblesAmount = static_cast<int>(bubbles.size());
    if (bubbles.empty()) engine::Debug::LogWarning("The mouse's scene has no bubbles: it cannot be finished");
}

void Heal_Mus::OnTouchBegin(const VTouchPtr& touch) {
    if (busy || !touch) return;
    ToolSupport::PlayClip(MyAudio, MissBubbleClip);
    if (!missPS) return;
    if (auto cam = engine::Camera::main()) {
        const engine::Vector3 w = cam->ScreenToWorldPoint({touch->position.x, touch->position.y, 0.0f});
        // The finger gives only x and y; the depth is set to kMissPuffDepth whatever the
        // conversion returned.
        missPS->transform()->SetPosition({w.x, w.y, kMissPuffDepth});
    }
    missPS->Play();
}

// With three bubbles the count goes 2, 1, 0, and the third report starts the finish.
void Heal_Mus::BubblesCorrect(float) {
    --bubblesAmount;
    ToolSupport::PlayClip(MyAudio, ToolSupport::RandomClip(HitBubbleClips));
    // (the finish starts once, however many reports follow)
    if (bubblesAmount < 1 && !busy) {
        // Raised here, before the routine starts, so that misses and further reports are already
        // shut out.
        busy = true;
        StartCoroutine(kFinishMouse, FinishMouse());
    }
}

engine::Routine Heal_Mus::FinishMouse() {
    Treatments::BlockInput();
    busy = true;
    co_await engine::WaitForSeconds(0.5f);
    ToolSupport::PlayClip(MyAudio, EatCrisp);
    co_await engine::WaitForSeconds(0.5f);
    // The length of the cheese animation, which times the exit: 1 second is assumed without an
    // animation, and 0 is used when it has no clip. A 2-second clip brings the feeding after 0.5 +
    // 0.5 + 2 + 1 = 4 seconds.
    float x = 1.0f;
    if (ostAnim) {
        ostAnim->Play();
        x = ostAnim->clip() ? ostAnim->clip()->length() : 0.0f;
    }
    ToolSupport::PlayClip(MyAudio, OstClip, x - 0.25f);
    co_await engine::WaitForSeconds(x + 1.0f);
    Treatments::GoToFeeding();
}

} // namespace Pawlo

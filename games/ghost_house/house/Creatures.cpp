// The snake's reactions and eating, and the spider on its thread.
#include "games/ghost_house/house/Creatures.h"

#include "games/ghost_house/base/Events.h"
#include "games/ghost_house/house/HouseEvents.h"
#include "games/ghost_house/house/RoomsHandler.h"
#include "games/ghost_house/kit/MeshAnimator.h"
#include "games/ghost_house/kit/MoveSmooth.h"
#include "games/ghost_house/kit/TouchInputParser.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/SpringJoint2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "games/ghost_house/house/HouseRandom.h"

namespace Wispen {

// [SECTION] Snake ---------------------------------------------------------------------------------

SnakeContainer::SnakeContainer() = default;
SnakeContainer::~SnakeContainer() = default;

// Builds the animators that React, Eat and Reset depend on. Those three return early while their
// animator is null, so events that arrive before this has run do nothing.
void SnakeContainer::Start() {
    myTransform = transform().get();
    touchInputParser = GetComponent<TouchInputParser>().get();
    if (touchInputParser)
        touchInputParser->OnRelease = [this](const VirtualTouch::VTouchPtr&, bool inside) {
            // A finger that slid off the snake before lifting does not count as a tap.
            if (!inside) return;
            // Stays set until Reset runs, after the reaction has played. The tap itself plays
            // nothing on the snake: React waits for SmallBooFinished. The BooButtonPressed sent
            // here also reaches the doors, where it cancels a room switch that has not begun.
            touchInputParser->touchBusy = true;
            Messenger::Broadcast<bool>(Events::BooButtonPressed, false);
        };
    auto make = [&](const AnimListPtr& list) {
        // A null list is replaced by an empty one, so each animator exists after Start whatever
        // was configured.
        return std::make_unique<AnimateQueued>(list ? list : std::make_shared<AnimList>(), myTransform, false);
    };
    m_Reaction = make(reactionAnimations);
    m_Reaction2 = make(reactionAnimations2);
    m_ScareGhost = make(scareGhostAnimations);
    m_Idle = make(idleAnimations);
    m_Eat = make(intAnimations);
    // This call starts the idle loop. A Reset made from OnEnable before Start returns early,
    // because neither the parser nor m_Idle is set yet.
    Reset();
}

void SnakeContainer::OnEnable() {
    AddListener<>(Events::SmallBooFinished, [this] { React(); });
    AddListener<>(Events::DogTreat, [this] { Eat(); });
    Reset();
}

void SnakeContainer::OnDisable() {
    RemoveAllListeners();
    StopAllCoroutines();
    if (touchInputParser) touchInputParser->OnRelease = nullptr;
    touchInputParser = nullptr;
}

// Keeps the idle going by naming itself as the follow-up: when the wait ends, the delegate calls
// this method again. React and Eat break the loop by replacing the delegate before they call Play.
void SnakeContainer::AnimateIdle() {
    PostAnimationDelegate = [this] { AnimateIdle(); };
    Play(*m_Idle);
}

void SnakeContainer::Play(AnimateQueued& animator) {
    animator.Animate(0);
    m_Playing = &animator;
    // The old wait has to go first. If a five second meal interrupted an idle with two seconds
    // left, the idle's wait would otherwise end the meal after two.
    StopCoroutine("SnakeAnimationWait");
    StartCoroutine("SnakeAnimationWait", WaitForAnimation(animator.AnimationToPlayDuration()));
}

engine::Routine SnakeContainer::WaitForAnimation(float seconds) {
    // (an animation that plays nothing ends on the next frame, so an idle loop never spins)
    if (seconds > 0) co_await engine::WaitForSeconds(seconds);
    else co_await engine::NextFrame();
    // A copy is called because the follow-up leads to AnimateIdle, which assigns
    // PostAnimationDelegate; calling the member directly would destroy the function while it is
    // running.
    if (auto next = PostAnimationDelegate) next();
}

// Without a second reaction list it plays m_Reaction each time and leaves the counter alone.
// Otherwise the counter selects the step: calls one, two and three see 0, 1 and 2 and play
// m_ScareGhost, m_Reaction2 and m_Reaction, and the fourth sees 0 again.
void SnakeContainer::React() {
    if (!m_Idle) return; // not started yet
    PostAnimationDelegate = [this] { Reset(); };
    if (!reactionAnimations2 || reactionAnimations2->empty()) {
        Messenger::Broadcast(Events::NormalSnakeReaction);
        Play(*m_Reaction);
        return;
    }
    const int step = m_TimesScared++;
    switch (step) {
    case 0: {
        Play(*m_ScareGhost);
        // Without a postScareTransform the snake's own position is sent as the destination.
        const engine::Vector3 to = postScareTransform ? postScareTransform->position() : myTransform->position();
        Messenger::Broadcast<engine::Vector3, float>(Events::SnakeScare, to, scareDelay);
        break;
    }
    case 1:
        Messenger::Broadcast(Events::NormalSnakeReaction);
        Play(*m_Reaction2);
        break;
    default:
        Messenger::Broadcast(Events::NormalSnakeReaction);
        Play(*m_Reaction);
        // The increment above has already made the counter 3, so it is set back here to let the
        // next call start the cycle again.
        m_TimesScared = 0;
        break;
    }
}

// Taps are held off and the particles run until the animation ends; the Reset that follows undoes
// both. A reaction that interrupts the meal also ends in Reset, so the particles are still put
// away.
void SnakeContainer::Eat() {
    if (!m_Eat) return;
    if (intPart) {
        intPart->gameObject()->SetActive(true);
        intPart->Play();
    }
    PostAnimationDelegate = [this] { Reset(); };
    if (touchInputParser) touchInputParser->touchBusy = true;
    Play(*m_Eat);
}

// The common end of reactions and meals: particles off, taps accepted again, idle restarted. It
// leaves m_TimesScared alone, so the cycle carries on across resets.
void SnakeContainer::Reset() {
    if (!touchInputParser || !m_Idle) return;
    if (intPart) {
        intPart->Stop();
        intPart->gameObject()->SetActive(false);
    }
    touchInputParser->touchBusy = false;
    AnimateIdle();
}

// [SECTION] Spider --------------------------------------------------------------------------------

SpiderContainer::SpiderContainer() = default;
SpiderContainer::~SpiderContainer() = default;

// Records the resting place and scale before anything can move the spider; each later Reset
// returns to these values.
void SpiderContainer::Start() {
    myTransform = transform().get();
    defaultScale = myTransform->localScale();
    defaultPosition = myTransform->position();
    lineRenderer = GetComponent<engine::LineRenderer>().get();
    springJoint = GetComponent<engine::SpringJoint2D>().get();
    body = GetComponent<engine::Rigidbody2D>().get();
    touchInputparser = GetComponent<TouchInputParser>().get();
    if (touchInputparser) {
        touchInputparser->OnRelease = [this](const VirtualTouch::VTouchPtr&, bool) { CutTheRope(); };
        touchInputparser->OnPick = [this](const VirtualTouch::VTouchPtr&, bool) { SetMaxScale(); };
    }
    scaleOnTouch = std::make_unique<ScaleOnTouch>(myTransform, scaleOnTouchSpeed);
    scaleOnTouch->SetScale(defaultScale);
    animator = GetComponentInChildren<MeshAnimator>().get();
    // Has to be set before the call below, since Reset does nothing until started is true.
    started = true;
    Reset();
}

void SpiderContainer::OnEnable() {
    AddListener<>(Events::SwitchedRoom, [this] { DyanimcEntry(); });
    AddListener<CRoom*>(Events::PreSwitchRoom, [this](CRoom*) { Reset(); });
    // Blocks new entries only: a spider already hanging stays until something else moves it. Reset
    // does not clear the flag, so it holds across room switches.
    AddListener<>(Events::EndAllThings, [this] { disabled = true; });
    AddListener<>(Events::HiddenBigBoo, [this] { StopFall(); });
}

void SpiderContainer::OnDisable() {
    RemoveAllListeners();
    StopAllCoroutines();
    if (touchInputparser) {
        touchInputparser->OnRelease = nullptr;
        touchInputparser->OnPick = nullptr;
    }
}

// The thread's own renderer is left out, so a visible thread alone does not count as a visible
// spider.
bool SpiderContainer::shown() const {
    for (auto& renderer : GetComponentsInChildren<engine::Renderer>(true))
        if (renderer.get() != static_cast<engine::Renderer*>(lineRenderer) && renderer->enabled()) return true;
    return false;
}

// Both tests are needed. A waiting spider is Kinematic, and one that was cut loose is still
// Dynamic but has its spring switched off.
bool SpiderContainer::hanging() const {
    return body && body->bodyType() == engine::RigidbodyType2D::Dynamic && springJoint && springJoint->enabled();
}

bool SpiderContainer::threadShown() const { return lineRenderer && lineRenderer->enabled(); }

void SpiderContainer::ShowRenderers(bool show) {
    for (auto& renderer : GetComponentsInChildren<engine::Renderer>(true)) renderer->SetEnabled(show);
}

// Rolls for an entry after a room switch. With entryChance 0.1 a draw of 0.05 goes on and a draw
// of 0.1 or more returns. The renderers come on at once, thread included, although the spider
// stays at its start point until Fall lets it go.
void SpiderContainer::DyanimcEntry() {
    if (disabled || !started) return;
    const std::string room = RoomsHandler::CurrentRoomName();
    if (room == RoomsHandler::ATTIC || room == RoomsHandler::STAIRS_EAST) return;
    if (HouseRandom::value() >= entryChance) return;
    ShowRenderers(true);
    StopCoroutine("Fall");
    StartCoroutine("Fall", Fall());
}

engine::Routine SpiderContainer::Fall() {
    co_await engine::WaitForSeconds(HouseRandom::Range(entryTimeMin, entryTimeMax));
    // FixedUpdate eases the scale only from this point on, so a spider still waiting keeps the
    // scale Reset gave it.
    updateScale = true;
    // The spring holds only while the spider can move: between two bodies that cannot (the
    // waiting spider and its web) it would have no mass to solve for.
    if (springJoint) springJoint->SetEnabled(true);
    if (body) body->SetBodyType(engine::RigidbodyType2D::Dynamic);
    if (animator && idleAnimation) {
        animator->SetAnimation(idleAnimation);
        animator->SetLoop(-1);
        animator->Play(0, 1.0f);
    }
    co_await engine::WaitForSeconds(0.33f);
    if (auto audio = GetComponent<engine::AudioSource>()) audio->Play();
}

// Redraws the thread each frame between the spider and webBase, as both of its ends are plain
// positions that do not follow by themselves.
void SpiderContainer::Update() {
    if (!lineRenderer || !webBase || !myTransform) return;
    lineRenderer->SetPosition(0, myTransform->position());
    lineRenderer->SetPosition(1, webBase->position());
}

void SpiderContainer::FixedUpdate() {
    if (updateScale && scaleOnTouch) scaleOnTouch->ScaleLoop(engine::Time::fixedDeltaTime());
}

// Swells in two steps: towards touchScale at once, then back to holdScale after scaleBounceTime.
// With the defaults that is 1.3, then 1.15 after 0.15 seconds. A new touch restarts the timer.
void SpiderContainer::SetMaxScale() {
    if (scaleOnTouch) scaleOnTouch->SetScale(touchScale);
    StopCoroutine("HoldScale");
    StartCoroutine("HoldScale", HoldScaleLater());
}

engine::Routine SpiderContainer::HoldScaleLater() {
    co_await engine::WaitForSeconds(scaleBounceTime);
    if (scaleOnTouch) scaleOnTouch->SetScale(holdScale);
}

// Switching off the spring while the body stays Dynamic is what makes the spider drop. Touches are
// refused from here until Reset.
void SpiderContainer::CutTheRope() {
    if (touchInputparser) touchInputparser->touchBusy = true;
    if (springJoint) springJoint->SetEnabled(false);
    if (lineRenderer) lineRenderer->SetEnabled(false);
    // A release within scaleBounceTime would otherwise be followed by the pending step to
    // holdScale, undoing the return to defaultScale.
    StopCoroutine("HoldScale");
    if (scaleOnTouch) scaleOnTouch->SetScale(defaultScale);
    if (animator && pressAnimation) {
        animator->SetAnimation(pressAnimation);
        animator->SetLoop(0);
        animator->Play(0, 1.0f);
    }
}

// Stopping Fall keeps a waiting spider from coming down. Only one that is already Dynamic has a
// thread to cut.
void SpiderContainer::StopFall() {
    StopCoroutine("Fall");
    if (body && body->bodyType() == engine::RigidbodyType2D::Dynamic) CutTheRope();
}

void SpiderContainer::Reset() {
    if (!started) return;
    // Goes first so that a pending Fall or HoldScale cannot wake and change the body or the scale
    // after they are restored.
    StopAllCoroutines();
    updateScale = false;
    if (body) {
        // The body is made Kinematic and its speed cleared before it is moved back, so the spider
        // rests at its start point instead of carrying on with its old fall.
        body->SetBodyType(engine::RigidbodyType2D::Kinematic);
        body->SetVelocity({0, 0});
        body->SetPosition({defaultPosition.x, defaultPosition.y});
    }
    myTransform->SetPosition(defaultPosition);
    myTransform->SetLocalScale(defaultScale);
    if (scaleOnTouch) scaleOnTouch->SetScale(defaultScale);
    ShowRenderers(false);
    if (touchInputparser) touchInputparser->touchBusy = false;
    // (enabled again as it comes down)
    if (springJoint) springJoint->SetEnabled(false);
}

} // namespace Wispen

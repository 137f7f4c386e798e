/*
 * Picks mesh animations and plays them on a main animator and its light and face layers, and
 * supplies small area tests, renderer switches and a material colour fade. A player chooses an
 * asset, StartMain puts it on the main animator, and the layers follow afterwards, because a layer
 * without an asset of its own goes by the main animation's name. Players built on the same
 * transform share its animators, so starting one replaces what another was showing. Transforms,
 * areas and animators are held as raw pointers, not owned here, and must outlive their use.
 * AnimationRun ties a player's duration to a follow-up step.
 */
#include "games/ghost_house/kit/LightComponents.h"

#include "games/ghost_house/base/CBArea.h"
#include "games/ghost_house/base/Container.h"
#include "games/ghost_house/kit/DepthHandler.h"

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

#include <algorithm>

namespace Wispen {

namespace {

// Searches direct children for the name, then the matching child's subtree for the component. The
// result is a plain pointer that does not keep the component alive.
template <class T>
T* FirstBelow(engine::Transform* parent, const char* childName) {
    if (!parent) return nullptr;
    for (int i = 0; i < parent->childCount(); ++i) {
        auto child = parent->GetChild(i);
        if (child && child->gameObject()->name() == childName) {
            if (auto c = child->gameObject()->GetComponentInChildren<T>(true)) return c.get();
            // The first child with the name decides: a later sibling of the same name is not
            // tried, even when this one has no such component.
            return nullptr;
        }
    }
    return nullptr;
}

// Lets the player constructor tell a layer that is simply absent, which is allowed, from a layer
// child that lacks its component, which is logged.
bool HasChild(engine::Transform* parent, const char* childName) {
    if (!parent) return false;
    for (int i = 0; i < parent->childCount(); ++i)
        if (auto child = parent->GetChild(i); child && child->gameObject()->name() == childName) return true;
    return false;
}

// Gives null for an absent set, an empty slot or an index out of range such as -1.
// PlayMatchingAnimation takes that null as "use the main animation's name", so callers need no
// check of their own.
template <size_t N>
const MeshAnimationAsset* SlotOf(const std::optional<std::array<const MeshAnimationAsset*, N>>& slots, int i) {
    return slots && i >= 0 && i < static_cast<int>(N) ? (*slots)[static_cast<size_t>(i)] : nullptr;
}

} // namespace

// [SECTION] Animation players ---------------------------------------------------------------------

LightAnimationComponent::LightAnimationComponent(engine::Transform* transform) : myTransform(transform) {
    // A missing animator is logged but does not stop construction, which is why the methods below
    // test myMeshAnimator before using it.
    myMeshAnimator = FirstBelow<MeshAnimator>(transform, "Animator");
    if (!myMeshAnimator) engine::Debug::LogError("MyMeshAnimator may not be null");
    // The pairs hold the addresses of the two member pointers, so one loop body can fill both
    // layers. A layer that is not found keeps its null.
    for (auto [name, layer] : {std::pair{"MatchingAnimatorLight", &matchingAnimatorLight},
                               std::pair{"MatchingAnimatorFace", &matchingAnimatorFace}}) {
        if (!HasChild(transform, name)) continue;
        *layer = FirstBelow<MatchingMeshAnimator>(transform, name);
        if (!*layer) engine::Debug::LogError("matchinAnimatorTransform has no MatchingMeshAnimator");
    }
}

engine::Transform* LightAnimationComponent::GetMatchingLightAnimatorTransform() const {
    return matchingAnimatorLight ? matchingAnimatorLight->transform().get() : nullptr;
}

// Reaches the main animator alone and lasts until the next StartMain, which sets the loop value
// again. -1 stands for looping, 0 for a single pass.
void LightAnimationComponent::SetLoop(bool loop) {
    if (myMeshAnimator) myMeshAnimator->SetLoop(loop ? -1 : 0);
}

// Changes the layers' animation without a call to play. The fallback name is read from the main
// animator at this moment, so the main animation has to be set first; otherwise the layers would
// match the previous one.
void LightAnimationComponent::SetMatchingAnimation(const MeshAnimationAsset* light, const MeshAnimationAsset* face) {
    const std::string mainName =
        myMeshAnimator && myMeshAnimator->Animation() ? myMeshAnimator->Animation()->name : std::string();
    for (auto [layer, asset] : {std::pair{matchingAnimatorLight, light}, std::pair{matchingAnimatorFace, face}}) {
        if (!layer) continue;
        if (asset) layer->SetMatchingAnimation(asset);
        else layer->SetMatchingAnimation(mainName);
    }
}

// Same fallback by name as SetMatchingAnimation, so call it after StartMain. An explicit asset for
// one layer does not affect the other: with a light asset and a null face, the face still follows
// the main name.
void LightAnimationComponent::PlayMatchingAnimation(bool loop, const MeshAnimationAsset* light,
                                                    const MeshAnimationAsset* face, float speed, int frame) {
    const std::string mainName =
        myMeshAnimator && myMeshAnimator->Animation() ? myMeshAnimator->Animation()->name : std::string();
    for (auto [layer, asset] : {std::pair{matchingAnimatorLight, light}, std::pair{matchingAnimatorFace, face}}) {
        if (!layer) continue;
        if (asset) layer->PlayMatchingAnimation(asset, loop, frame, speed);
        else layer->PlayMatchingAnimation(mainName, loop, frame, speed);
    }
}

// A 3 second animation at multiplier 1.5 gives 2 seconds. The -1 is a marker, not a time:
// AnimationRun turns it into a wait of one frame.
float LightAnimationComponent::AnimationToPlayDuration() const {
    if (!animationToPlay) return -1.0f;
    return animationToPlay->duration / speedMultiplier;
}

// Leaves animationToPlay as it was, so HasAnimationToPlay and the duration still describe the
// stopped animation.
void LightAnimationComponent::Stop() {
    if (myMeshAnimator) myMeshAnimator->Stop();
    if (matchingAnimatorFace && matchingAnimatorFace->animator()) matchingAnimatorFace->animator()->Stop();
    if (matchingAnimatorLight && matchingAnimatorLight->animator()) matchingAnimatorLight->animator()->Stop();
}

// The order matters: the frame belongs to the new asset, so the asset is set before Stop(frame),
// and Play comes last because Stop would halt it again. The layers are not touched; the caller
// starts them next.
void LightAnimationComponent::StartMain(const MeshAnimationAsset* asset, int loop, int frame, bool reversed) {
    if (!myMeshAnimator) return;
    myMeshAnimator->SetAnimation(asset);
    myMeshAnimator->SetLoop(loop);
    myMeshAnimator->Stop(frame);
    if (reversed) myMeshAnimator->PlayReversed(speedMultiplier);
    else myMeshAnimator->Play(speedMultiplier);
}

// Copies the array into a list of its own. An empty array leaves the list null, which
// HasAnimations treats the same as an empty list.
AnimateQueued::AnimateQueued(const std::vector<const MeshAnimationAsset*>& array, engine::Transform* t, bool loop,
                             float speed)
    : LightAnimationComponent(t), loop(loop) {
    if (!array.empty()) animations = std::make_shared<AnimList>(array);
    speedMultiplier = speed;
}

AnimateQueued::AnimateQueued(const MeshAnimationAsset* one, engine::Transform* t, bool loop)
    : LightAnimationComponent(t), animations(std::make_shared<AnimList>(AnimList{one})), loop(loop) {}

// Keeps the caller's list rather than a copy, so later changes to that list show up in the next
// pick.
AnimateQueued::AnimateQueued(AnimListPtr list, engine::Transform* t, bool loop)
    : LightAnimationComponent(t), animations(std::move(list)), loop(loop) {}

// The light and face lists run parallel to the main list: entry i of each belongs to main entry i.
// A differing length is logged and otherwise tolerated.
AnimateQueued::AnimateQueued(AnimListPtr list, AnimListPtr lightList, AnimListPtr faceList, engine::Transform* t,
                             bool loop)
    : LightAnimationComponent(t), animations(std::move(list)), animations_Light(std::move(lightList)),
      animations_Face(std::move(faceList)), loop(loop) {
    // Counts through the member, because the parameter `list` has already been moved from and is
    // empty here.
    const size_t n = animations ? animations->size() : 0;
    if (animations_Light && animations_Light->size() != n)
        engine::Debug::Log("Zomg animation doesn't has correct amounts of le matching light anims");
    if (animations_Face && animations_Face->size() != n)
        engine::Debug::Log("Zomg animation doesn't has correct amounts of le matching face anims");
}

// Covers a null list and one shorter than the main list. With three main and two light entries,
// index 2 gives null and the light layer falls back to the main name.
const MeshAnimationAsset* AnimateQueued::At(const AnimListPtr& list, size_t i) const {
    return list && i < list->size() ? (*list)[i] : nullptr;
}

// Draws one index and uses it for the main, light and face lists, so the three stay together.
// Without animations it returns and leaves the current one running.
void AnimateQueued::Animate(int frame) {
    if (!HasAnimations()) return;
    const bool toilet = teethAllowed && teethAllowed();
    auto teeth = [](const MeshAnimationAsset* a) { return a && a->name.find("Teeth") != std::string::npos; };
    // Needed before the draw below: if each entry were a barred "Teeth" one, the loop would never
    // find an index to stop at.
    if (!toilet && std::all_of(animations->begin(), animations->end(), teeth)) return;
    size_t index;
    // Draws again until the entry is permitted, which keeps the chances equal among the rest: of
    // four entries with one barred, the other three get a third each. A null entry does not count
    // as "Teeth".
    do {
        index = static_cast<size_t>(engine::Random::Range(0, static_cast<int>(animations->size())));
    } while (!toilet && teeth((*animations)[index]));
    animationToPlay = (*animations)[index];
    StartMain(animationToPlay, loop ? -1 : 0, frame, false);
    PlayMatchingAnimation(loop, At(animations_Light, index), At(animations_Face, index), 1.0f, frame);
}

void AnimateQueued::AnimateReversed(int frame) {
    if (!HasAnimations()) return;
    const size_t index = static_cast<size_t>(engine::Random::Range(0, static_cast<int>(animations->size())));
    animationToPlay = (*animations)[index];
    if (!myMeshAnimator) return;
    // Set ahead of StartMain because LastFrame below has to be that of the new animation, not of
    // the one shown before.
    myMeshAnimator->SetAnimation(animationToPlay);
    myMeshAnimator->SetLoop(loop ? -1 : 0);
    // -1 asks for a start near the end: with a LastFrame of 20, playback begins at frame 19 and
    // runs back. Other values are used as given.
    if (frame == -1) frame = myMeshAnimator->LastFrame() - 1;
    StartMain(animationToPlay, loop ? -1 : 0, frame, true);
    // While the main renderer is switched off, for instance by Hide, the layers are not started,
    // so they do not play beside an invisible figure.
    auto renderer = myMeshAnimator->GetComponent<engine::Renderer>();
    if (renderer && renderer->enabled())
        PlayMatchingAnimation(loop, At(animations_Light, index), At(animations_Face, index), 1.0f, 0);
}

// Compares the asset as well, since another player may have put its own animation on the shared
// animator; that one running does not count as this player's.
bool AnimateQueued::IsPlaying() const {
    return myMeshAnimator && animationToPlay && myMeshAnimator->Animation() == animationToPlay &&
           myMeshAnimator->IsPlaying();
}

// Uses the plain durations without the speed multiplier, unlike AnimationToPlayDuration. The
// result is 0 for a missing or empty list.
float AnimateQueued::LongestAnimationLength() const {
    float longest = 0;
    if (animations)
        for (const MeshAnimationAsset* a : *animations)
            if (a) longest = std::max(longest, a->duration);
    return longest;
}

// Switches the renderer beside the main animator only; the animation keeps its state and the
// layers keep their renderers.
void AnimateQueued::Hide() {
    if (!myMeshAnimator) return;
    if (auto r = myMeshAnimator->GetComponent<engine::Renderer>()) r->SetEnabled(false);
}

void AnimateQueued::Show() {
    if (!myMeshAnimator) return;
    if (auto r = myMeshAnimator->GetComponent<engine::Renderer>()) r->SetEnabled(true);
}

// Hands out the shared lists themselves, so a change made through them also changes this player's
// choices. Light and face may come back null.
void AnimateQueued::GetAnims(AnimListPtr& anims, AnimListPtr& light, AnimListPtr& face) const {
    anims = animations;
    light = animations_Light;
    face = animations_Face;
}

int AnimateQueued::currentFrame() const { return myMeshAnimator ? myMeshAnimator->CurrentFrame() : 0; }

AnimateDependingOnDirection::AnimateDependingOnDirection(engine::Transform* t, Slots directions,
                                                         std::optional<Slots> light, std::optional<Slots> face)
    : LightAnimationComponent(t), directionAnimation(directions), directionAnimation_Light(light),
      directionAnimation_Face(face) {}

// With an empty slot or a bad index, directionIndex stays -1 and Animate starts nothing, yet the
// new speed still applies to whatever is running. For example AnimateUp(1.5) without an up
// animation speeds the current one to 1.5 and returns false.
bool AnimateDependingOnDirection::AnimateForIndex(int index, float speed) {
    const bool has = index >= 0 && index < 4 && directionAnimation[static_cast<size_t>(index)];
    if (has) directionIndex = index;
    UpdateSpeedMultiplier(speed);
    Animate(0);
    return has;
}

// Updates the running animators at once and also stores the value, which StartMain and the layers
// use for the next start. AnimateForIndex therefore calls it before Animate.
void AnimateDependingOnDirection::UpdateSpeedMultiplier(float speed) {
    speedMultiplier = speed;
    if (myMeshAnimator) myMeshAnimator->SetSpeedMultiplier(speed);
    if (matchingAnimatorLight) matchingAnimatorLight->SetSpeedMultiplier(speed);
    if (matchingAnimatorFace) matchingAnimatorFace->SetSpeedMultiplier(speed);
}

int AnimateDependingOnDirection::AnimationsCount() const {
    return static_cast<int>(std::count_if(directionAnimation.begin(), directionAnimation.end(),
                                          [](const MeshAnimationAsset* a) { return a != nullptr; }));
}

// Works on the index left by AnimateForIndex. It does not set animationToPlay, so this player
// reports a duration of -1.
void AnimateDependingOnDirection::Animate(int frame) {
    if (directionIndex != -1) {
        StartMain(directionAnimation[static_cast<size_t>(directionIndex)], -1, frame, false);
        PlayMatchingAnimation(true, SlotOf(directionAnimation_Light, directionIndex),
                              SlotOf(directionAnimation_Face, directionIndex), speedMultiplier, frame);
    }
    // The choice is used up by one call: a further Animate without a new direction leaves the
    // running loop alone instead of restarting it.
    directionIndex = -1;
}

AnimateMoveSmooth::AnimateMoveSmooth(engine::Transform* t, std::function<bool()> animationBusy,
                                     std::function<void()> animateIdle, const MeshAnimationAsset* right,
                                     const MeshAnimationAsset* left, float minMove, float maxMove)
    : LightAnimationComponent(t), minMove(minMove), maxMove(maxMove), moveAnimationRight(right),
      moveAnimationLeft(left), m_AnimationBusy(std::move(animationBusy)), m_AnimateIdle(std::move(animateIdle)) {}

// Meant to be called repeatedly with the latest movement; only the x part counts. While the owner
// is busy it returns early, and isMoving keeps its previous answer.
void AnimateMoveSmooth::AnimateSmooth(engine::Vector3 moveDiff) {
    if (m_AnimationBusy && m_AnimationBusy()) return;
    const float d = std::abs(moveDiff.x);
    // At or below the threshold the idle callback runs on each call, not just on the change from
    // moving to still, so it must cope with being repeated.
    if (d <= minMove) {
        m_IsMoving = false;
        if (m_AnimateIdle) m_AnimateIdle();
        return;
    }
    m_IsMoving = true;
    if (!myMeshAnimator) return;
    const MeshAnimationAsset* fly = moveDiff.x < 0 ? moveAnimationRight : moveAnimationLeft;
    // Done on a change of direction only. The animation is held by Stop, since Jump below picks
    // the frame from the movement rather than from elapsed time.
    if (myMeshAnimator->Animation() != fly) {
        myMeshAnimator->SetAnimation(fly);
        myMeshAnimator->SetLoop(0);
        myMeshAnimator->Stop(0);
        // Two nulls make the layers take the name of the animation just set, so this has to follow
        // SetAnimation.
        SetMatchingAnimation(nullptr, nullptr);
    }
    // Maps minMove..maxMove to 0..1 and guards against dividing by zero when both are equal. With
    // limits 0.01 and 0.2, a move of 0.12 gives about 0.58; for a LastFrame of 20 that is frame
    // 11, the fraction being cut off. Faster moves stay on the last frame.
    const float t = maxMove == minMove ? 0.0f : std::clamp((d - minMove) / (maxMove - minMove), 0.0f, 1.0f);
    const int frame = static_cast<int>(t * static_cast<float>(myMeshAnimator->LastFrame()));
    myMeshAnimator->Jump(frame);
    if (matchingAnimatorFace && matchingAnimatorFace->animator() && matchingAnimatorFace->animator()->Animation())
        matchingAnimatorFace->animator()->Jump(frame);
    if (JumpToFrameDelegate) JumpToFrameDelegate(frame);
}

// Starts `animator` unless it is already playing and returns its duration. While moving, or when
// nothing could be chosen, it returns -1. For an animation already under way this is the full
// length, not the time left.
float AnimateMoveSmooth::AnimateIfNotMoving(AnimateQueued& animator) {
    if (m_IsMoving) return -1.0f;
    if (!animator.IsPlaying()) {
        animator.Animate(0);
        if (!animator.HasAnimationToPlay()) return -1.0f;
    }
    return animator.AnimationToPlayDuration();
}

AnimateRelativeToTransform::AnimateRelativeToTransform(engine::Transform* t, std::string tag, Pair relative,
                                                       std::optional<Pair> light, std::optional<Pair> face,
                                                       engine::Transform* leftTest, engine::Transform* rightTest)
    : LightAnimationComponent(t), relativeAnimation(relative), relativeAnimation_Light(light),
      relativeAnimation_Face(face), testPositionLeft(leftTest), testPositionRight(rightTest),
      transformTag(std::move(tag)) {}

// Only records the choice; Animate starts it afterwards. The index and asset are set before the
// callback so that the duration passed on is that of the new animation.
void AnimateRelativeToTransform::LeftAnim() {
    animIndex = 0;
    animationToPlay = relativeAnimation[0];
    if (StartLeftOftTransformAnimation) StartLeftOftTransformAnimation(testPositionLeft, AnimationToPlayDuration());
}

void AnimateRelativeToTransform::RightAnim() {
    animIndex = 1;
    animationToPlay = relativeAnimation[1];
    if (StartRightOftTransformAnimation) StartRightOftTransformAnimation(testPositionRight, AnimationToPlayDuration());
}

// Chooses the side of the other object, then takes the opposite one if the test position on that
// side lies beyond the screen edge. The opposite side is not tested in turn.
void AnimateRelativeToTransform::Animate(int frame) {
    // The first object found is kept for later calls and not looked up again. Until one is found,
    // its x counts as 0.
    if (!otherTransform)
        if (auto other = engine::GameObject::FindWithTag(transformTag)) otherTransform = other->transformPtr();
    const float ox = otherTransform ? otherTransform->position().x : 0.0f;
    const float mx = myTransform ? myTransform->position().x : 0.0f;
    const float leftEdge = Container::screenBounds.x, rightEdge = Container::screenBounds.z;
    // Equal positions count as left. With the other at 2, this one at 5, a left edge of -8 and a
    // left test position at -9, the left turn would leave the screen, so RightAnim is used.
    // Without a test position the edge is not checked.
    if (ox <= mx) {
        if (!testPositionLeft || testPositionLeft->position().x > leftEdge) LeftAnim();
        else RightAnim();
    } else {
        if (!testPositionRight || testPositionRight->position().x < rightEdge) RightAnim();
        else LeftAnim();
    }
    StartMain(animationToPlay, 0, frame, false);
    PlayMatchingAnimation(false, SlotOf(relativeAnimation_Light, animIndex), SlotOf(relativeAnimation_Face, animIndex),
                          1.0f, frame);
}

// Adds the clips the animation does not yet hold, because PlayClip and RestoreAnimState refer to
// them by name. Null clips are skipped, so an object may have, say, no cancel animation.
AnimateOnPress::AnimateOnPress(engine::Transform* t, engine::Animation* animation,
                               engine::Ref<engine::AnimationClip> begin, engine::Ref<engine::AnimationClip> finish,
                               engine::Ref<engine::AnimationClip> cancel)
    : LightComponentBase(t), myAnimation(animation), beginClip(std::move(begin)), finishClip(std::move(finish)),
      cancelClip(std::move(cancel)) {
    if (!myAnimation) return;
    for (const auto& clip : {beginClip, finishClip, cancelClip}) {
        if (!clip) continue;
        if (!myAnimation->GetClip(clip->name())) myAnimation->AddClip(clip, clip->name());
        clip->SetWrapMode(engine::WrapMode::Once);
    }
    myAnimation->SetPlayAutomatically(false);
}

// Passes the clip's length to the start callback, from which the owner can time the matching
// delayed routine. With no clip the callback is not called either, so an owner must not rely on it
// to go on.
void AnimateOnPress::PlayClip(const engine::Ref<engine::AnimationClip>& clip, const AnimateDelegate& started) {
    if (!myAnimation || !clip) return;
    myAnimation->Play(clip->name());
    if (started) started(clip->length());
}

void AnimateOnPress::OnPick(const VirtualTouch::VTouchPtr&) { PlayClip(beginClip, BeginAnimateStart); }
void AnimateOnPress::OnFinish(const VirtualTouch::VTouchPtr&) { PlayClip(finishClip, FinishAnimateStart); }
void AnimateOnPress::OnCancel(const VirtualTouch::VTouchPtr&) { PlayClip(cancelClip, CancelAnimateStart); }

// Reports the end after the given time and does not look at the clip, so `seconds` should be the
// length the start callback received. Nothing here starts the routine or cancels it.
engine::Routine AnimateOnPress::OnPickDelayed(float seconds) {
    co_await engine::WaitForSeconds(seconds);
    if (BeginAnimateEnd) BeginAnimateEnd(seconds);
}
engine::Routine AnimateOnPress::OnFinishDelayed(float seconds) {
    co_await engine::WaitForSeconds(seconds);
    if (FinishAnimateEnd) FinishAnimateEnd(seconds);
}
engine::Routine AnimateOnPress::OnCancelDelayed(float seconds) {
    co_await engine::WaitForSeconds(seconds);
    if (CancelAnimateEnd) CancelAnimateEnd(seconds);
}

// Puts the cancel clip at its end (normalized time 1) without going through PlayClip, so
// CancelAnimateStart is not called.
void AnimateOnPress::RestoreAnimState() {
    if (!myAnimation || !cancelClip) return;
    if (auto* state = myAnimation->GetState(cancelClip->name())) {
        state->SetEnabled(true);
        state->SetNormalizedTime(1.0f);
    }
}

// [SECTION] Areas ---------------------------------------------------------------------------------

ContainsCBArea::ContainsCBArea(engine::Transform* t, CBArea* own, std::string tag, std::string otherAreaName)
    : LightComponentBase(t), myCBArea(own), gameObjectTag(std::move(tag)), otherAreaName(std::move(otherAreaName)) {}

// The lookup returns a plain pointer; the inner loop finds the same area among the object's
// components to hold it as a Ref, which Contains can test for destruction. An area that is not on
// the tagged object itself is left out.
void ContainsCBArea::UpdateAreas() {
    areas.clear();
    for (const auto& go : engine::GameObject::FindGameObjectsWithTag(gameObjectTag))
        if (CBArea* area = Container::GetCBAreaForTransform(otherAreaName, go->transformPtr()))
            for (const auto& a : go->GetComponents<CBArea>())
                if (a.get() == area) areas.push_back(a);
}

// Tests the areas found by the last UpdateAreas; objects tagged since then are unknown until it is
// called again.
bool ContainsCBArea::Contains() {
    // Runs from the back so that erasing does not shift entries still to be visited. It also
    // ensures that the overlap test below never dereferences an empty Ref.
    for (size_t i = areas.size(); i-- > 0;)
        if (!areas[i]) areas.erase(areas.begin() + i); // its object was destroyed
    if (!myCBArea) return false;
    return std::any_of(areas.begin(), areas.end(),
                       [&](const engine::Ref<CBArea>& a) { return myCBArea->Overlaps(*a); });
}

ContainsObjectWithTag::ContainsObjectWithTag(engine::Transform* t, CBArea* area, std::string tag)
    : LightComponentBase(t), tagname(std::move(tag)), containsArea(area) {}

void ContainsObjectWithTag::Refresh() { testObjects = engine::GameObject::FindGameObjectsWithTag(tagname); }

// Searches for the tag again on each call, so the answer reflects the objects present now, at the
// price of a search. Without an area the result is empty.
std::vector<engine::Transform*> ContainsObjectWithTag::TestObjectsInside() {
    Refresh();
    std::vector<engine::Transform*> inside;
    if (!containsArea) return inside;
    for (const auto& go : testObjects) {
        const engine::Vector3 p = go->transformPtr()->position();
        if (containsArea->Contains(p.x, p.y, p.z)) inside.push_back(go->transformPtr());
    }
    return inside;
}

ContainsObjectWithTagContinuous::ContainsObjectWithTagContinuous(engine::Transform* t, CBArea* area, std::string tag)
    : LightComponentBase(t), tagName(std::move(tag)), containsArea(area) {
    UpdateTestObjects();
}

// Replaces the list of candidates but keeps objectsInside, so a refresh by itself reports no
// entering or leaving.
void ContainsObjectWithTagContinuous::UpdateTestObjects() {
    testObjects = engine::GameObject::FindGameObjectsWithTag(tagName);
    searched = true;
}

// Compares each object with its remembered state and reports only when the area goes from empty to
// occupied or back. If A and then B enter, only A is reported; if A leaves first, only B's exit
// is.
void ContainsObjectWithTagContinuous::Test() {
    if (!searched || !containsArea) return;
    // Repeats the search only while the list is empty. Once it holds something, newly tagged
    // objects need an explicit UpdateTestObjects.
    if (testObjects.empty()) UpdateTestObjects();
    for (const auto& go : testObjects) {
        if (!go) continue;
        engine::Transform* t = go->transformPtr();
        const engine::Vector3 p = t->position();
        const bool nowInside = containsArea->Contains(p.x, p.y, p.z);
        auto it = std::find(objectsInside.begin(), objectsInside.end(), t);
        const bool wasInside = it != objectsInside.end();
        if (wasInside && !nowInside) {
            objectsInside.erase(it);
            if (objectsInside.empty() && ObjectExitedCallback) ObjectExitedCallback(t);
        } else if (!wasInside && nowInside) {
            objectsInside.push_back(t);
            if (objectsInside.size() == 1 && ObjectEnteredCallback) ObjectEnteredCallback(t);
        }
    }
}

ContainsTouch::ContainsTouch(engine::Transform* t, CBArea* area, std::function<float()> touchOffset)
    : LightComponentBase(t), containsArea(area), m_TouchOffset(std::move(touchOffset)) {}

// Without a touch or a main camera the remembered state stays as it is, and no callback runs.
void ContainsTouch::CheckTouchInside(const VirtualTouch::VTouchPtr& touch) {
    if (!touch) return;
    auto cam = engine::Camera::main();
    if (!cam) return;
    CheckPointInside(cam->ScreenToWorldPoint(touch->position));
}

// Calls back on a change only, so a drag resting inside the area is reported once. The state is
// updated before the callback, which therefore sees the new value from inside(). A missing area
// counts as outside.
void ContainsTouch::CheckPointInside(engine::Vector3 world) {
    if (m_TouchOffset) world.y += m_TouchOffset();
    const bool in = containsArea && containsArea->Contains(world.x, world.y, world.z);
    if (containsTouch && !in) {
        containsTouch = false;
        if (TouchExitedCallback) TouchExitedCallback();
    } else if (!containsTouch && in) {
        containsTouch = true;
        if (TouchEnteredCallback) TouchEnteredCallback();
    }
}

// [SECTION] Renderers, colour, lookups, state -----------------------------------------------------

bool DetermineVisible::IsVisible(const engine::Renderer& renderer) const {
    if (depthHandler && depthHandler->IsOrigoBehindOther()) return false;
    return renderer.enabled();
}

void DisableRenderers::Hide(const std::vector<engine::Ref<engine::Renderer>>& renderers) const {
    for (const auto& r : renderers)
        if (r && (ignoreTag.empty() || !r->gameObject()->CompareTag(ignoreTag))) r->SetEnabled(false);
}

// Counts only renderers that were off, so a second call straight after the first returns false.
bool EnableRenderers::Show(const std::vector<engine::Ref<engine::Renderer>>& renderers) const {
    bool any = false;
    for (const auto& r : renderers)
        if (r && !r->enabled()) {
            r->SetEnabled(true);
            any = true;
        }
    return any;
}

engine::Ref<engine::GameObject> GetPositionOfObjectWithTag::FindObject(const std::string& tag) const {
    auto all = engine::GameObject::FindGameObjectsWithTag(tag);
    if (all.empty()) {
        engine::Debug::Log("no objects found with tag " + tag);
        return nullptr;
    }
    // Relies on Range leaving out its upper bound, so that the index stays below the size; the
    // empty list is dealt with above.
    return all[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(all.size())))];
}

// GetX and GetY each make their own random pick. With several tagged objects the two values may
// belong to different ones; for both coordinates of one object, call FindObject once.
float GetPositionOfObjectWithTag::GetX(const std::string& tag) const {
    auto go = FindObject(tag);
    return go ? go->transformPtr()->position().x : 0.0f;
}

float GetPositionOfObjectWithTag::GetY(const std::string& tag) const {
    auto go = FindObject(tag);
    return go ? go->transformPtr()->position().y : 0.0f;
}

// A given lerpTransform is searched on its own object, otherwise the first renderer at or below
// `t` is used. The start colour is applied at once, and without a renderer the later calls have no
// effect.
LerpMaterialColor::LerpMaterialColor(engine::Transform* t, bool useSharedMaterial, engine::Color start,
                                     engine::Color end, engine::Transform* lerpTransform)
    : LightComponentBase(t), startColor(start), endColor(end) {
    engine::Ref<engine::Renderer> renderer;
    if (lerpTransform) renderer = lerpTransform->gameObject()->GetComponent<engine::Renderer>();
    else if (t) renderer = t->gameObject()->GetComponentInChildren<engine::Renderer>(true);
    // The shared material is used only when no lerpTransform was given, whatever useSharedMaterial
    // says.
    if (renderer) material = useSharedMaterial && !lerpTransform ? renderer->sharedMaterial() : renderer->material();
    Set(startColor);
}

void LerpMaterialColor::Set(const engine::Color& c) {
    if (material) material->SetColor(c);
}

// Fading backwards swaps the two colours while the progress still runs from 0 to 1: with red going
// from 0.2 to 1.0, a quarter of the way back it is 0.8.
engine::Routine LerpMaterialColor::DoTheFading(float lerpTime, bool backwards) {
    float v = 0;
    while (true) {
        // A time of 0 or less completes the fade in the first step instead of dividing by it.
        v += lerpTime > 0 ? engine::Time::deltaTime() / lerpTime : 1.0f;
        // The last step usually overshoots, for example 1.05; the clamp makes the fade end exactly
        // on the target colour.
        const float c = std::clamp(v, 0.0f, 1.0f);
        const engine::Color from = backwards ? endColor : startColor;
        const engine::Color to = backwards ? startColor : endColor;
        Set(engine::Color(from.r + (to.r - from.r) * c, from.g + (to.g - from.g) * c, from.b + (to.b - from.b) * c,
                          from.a + (to.a - from.a) * c));
        co_await engine::NextFrame();
        // Checked after the frame wait, so the final colour has been set for a frame by the time
        // the routine ends.
        if (v >= 1.0f) break;
    }
}

void LerpMaterialColor::ResetColor(bool toEndColor) { Set(toEndColor ? endColor : startColor); }

engine::Color LerpMaterialColor::GetCurrentColor() const { return material ? material->color() : engine::Color(); }

// Animate comes before the duration is read, because it is what chooses the animation to be timed.
// The player is kept as a plain pointer and must live as long as active() is used.
void AnimationRun::Start(engine::Component& owner, LightAnimationComponent& player, std::function<void()> post) {
    m_Active = &player;
    m_Busy = true;
    m_Post = std::move(post);
    player.Animate(0);
    // Numbers this run so that a wait left from an earlier one can recognise that it is out of
    // date.
    const uint64_t run = ++m_Run;
    owner.StopCoroutine("AnimationRunWait");
    owner.StartCoroutine("AnimationRunWait", Wait(player.AnimationToPlayDuration(), run));
}

engine::Routine AnimationRun::Wait(float seconds, uint64_t run) {
    // A negative duration means the player has no animation to time; the post step then follows on
    // the next frame.
    if (seconds < 0) co_await engine::NextFrame();
    else co_await engine::WaitForSeconds(seconds);
    // An outdated wait must neither clear the busy mark of the newer run nor call its post step
    // early.
    if (run != m_Run) co_return;
    m_Busy = false;
    // Calls a copy, since the post step may itself call Start, which overwrites m_Post while it is
    // running. Busy is cleared beforehand so that such a new run keeps its own mark.
    if (auto post = m_Post) post();
}

} // namespace Wispen

// Light components: the small plain objects from which the house's objects (containers) build
// the behaviour they share. A light component has no engine registration and receives no engine
// calls: its owner creates it, keeps it in a field and calls it; it reports back through callback
// fields the owner sets, and hands the owner a routine to start whenever something takes time.
//
// Two roots. LightComponentBase: movement, areas, renderers, colour and switch state.
// LightAnimationComponent: the mesh-animation players, which play on the owner's main animator
// (below its child "Animator") and on its light and face layers ("MatchingAnimatorLight",
// "MatchingAnimatorFace"), whose animations follow the main one by name.
#pragma once

#include "games/ghost_house/Export.h"

#include "games/ghost_house/kit/MeshAnimator.h"
#include "games/ghost_house/kit/VirtualTouch.h"

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/render/Material.h"

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Animation;
class AnimationClip;
class GameObject;
class Material;
class Renderer;
class Transform;
} // namespace engine

namespace Wispen {

class CBArea;
class DepthHandler;

using AnimList = std::vector<const MeshAnimationAsset*>;
using AnimListPtr = std::shared_ptr<AnimList>; // shared with the caller that built it

class LightComponentBase {
public:
    LightComponentBase() = default;
    explicit LightComponentBase(engine::Transform* transform) : myTransform(transform) {}
    engine::Transform* myTransform = nullptr;
};

// [SECTION] Animation players ---------------------------------------------------------------------

class GAMES_GHOST_HOUSE_API LightAnimationComponent {
public:
    explicit LightAnimationComponent(engine::Transform* transform);
    virtual ~LightAnimationComponent() = default;

    virtual void Animate(int frame) = 0;

    engine::Transform* GetMatchingLightAnimatorTransform() const;
    void SetLoop(bool loop);
    void SetMatchingAnimation(const MeshAnimationAsset* light, const MeshAnimationAsset* face);
    void PlayMatchingAnimation(bool loop, const MeshAnimationAsset* light, const MeshAnimationAsset* face,
                               float speedMultiplier, int frame);
    void SetSpeedMultiplier(float m) { speedMultiplier = m; }
    bool HasAnimationToPlay() const { return animationToPlay != nullptr; }
    // The last started animation's duration at the player's speed; -1 when none was started.
    virtual float AnimationToPlayDuration() const;
    std::string AnimationToPlayName() const { return animationToPlay ? animationToPlay->name : std::string(); }
    void Stop();

    MeshAnimator* mainAnimator() const { return myMeshAnimator; }
    MatchingMeshAnimator* lightLayer() const { return matchingAnimatorLight; }
    MatchingMeshAnimator* matchingAnimatorFace = nullptr;

protected:
    // Shows `frame` of `asset` on the main animator and plays it.
    void StartMain(const MeshAnimationAsset* asset, int loop, int frame, bool reversed);

    const MeshAnimationAsset* animationToPlay = nullptr;
    MeshAnimator* myMeshAnimator = nullptr;
    MatchingMeshAnimator* matchingAnimatorLight = nullptr;
    engine::Transform* myTransform = nullptr;
    float speedMultiplier = 1.0f;
};

// Picks one animation of a list at random and plays it with its light and face layers.
class GAMES_GHOST_HOUSE_API AnimateQueued : public LightAnimationComponent {
public:
    // Whether the animations whose names hold "Teeth" may play where the figure is now (the house
    // hands in its answer: in the toilet only). Unset, they never play.
    static inline std::function<bool()> teethAllowed;

    AnimateQueued(const std::vector<const MeshAnimationAsset*>& array, engine::Transform* t, bool loop = false,
                  float speed = 1.0f);
    AnimateQueued(const MeshAnimationAsset* one, engine::Transform* t, bool loop = false);
    AnimateQueued(AnimListPtr list, engine::Transform* t, bool loop = false);
    AnimateQueued(AnimListPtr list, AnimListPtr lightList, AnimListPtr faceList, engine::Transform* t, bool loop);

    void Animate(int frame) override;
    void AnimateReversed(int frame);
    bool IsPlaying() const;
    bool HasAnimations() const { return animations && !animations->empty(); }
    int AnimationsCount() const { return animations ? static_cast<int>(animations->size()) : 0; }
    float LongestAnimationLength() const;
    void Hide();
    void Show();
    void GetAnims(AnimListPtr& anims, AnimListPtr& light, AnimListPtr& face) const;
    bool isLooping() const { return loop; }
    int currentFrame() const;

private:
    const MeshAnimationAsset* At(const AnimListPtr& list, size_t i) const;
    AnimListPtr animations, animations_Light, animations_Face;
    bool loop = false;
};

// Four direction slots: 0 up, 1 down, 2 right, 3 left.
class GAMES_GHOST_HOUSE_API AnimateDependingOnDirection : public LightAnimationComponent {
public:
    using Slots = std::array<const MeshAnimationAsset*, 4>;
    AnimateDependingOnDirection(engine::Transform* t, Slots directions, std::optional<Slots> light,
                                std::optional<Slots> face);
    bool AnimateUp(float speed) { return AnimateForIndex(0, speed); }
    bool AnimateDown(float speed) { return AnimateForIndex(1, speed); }
    bool AnimateRight(float speed) { return AnimateForIndex(2, speed); }
    bool AnimateLeft(float speed) { return AnimateForIndex(3, speed); }
    bool AnimateForIndex(int index, float speed);
    void UpdateSpeedMultiplier(float speed);
    int AnimationsCount() const;
    void Animate(int frame) override;

private:
    Slots directionAnimation{};
    std::optional<Slots> directionAnimation_Light, directionAnimation_Face;
    int directionIndex = -1;
};

// The ghost's flight: the fly animation's frame follows the horizontal speed.
class GAMES_GHOST_HOUSE_API AnimateMoveSmooth : public LightAnimationComponent {
public:
    // `animationBusy` tells whether the owner is busy with another animation; `animateIdle`
    // starts its idle animation.
    AnimateMoveSmooth(engine::Transform* t, std::function<bool()> animationBusy, std::function<void()> animateIdle,
                      const MeshAnimationAsset* right, const MeshAnimationAsset* left, float minMove = 0.01f,
                      float maxMove = 0.2f);
    std::function<void(int)> JumpToFrameDelegate;
    void AnimateSmooth(engine::Vector3 moveDiff);
    float AnimateIfNotMoving(AnimateQueued& animator);
    bool isMoving() const { return m_IsMoving; }
    void Animate(int) override {}

private:
    float minMove, maxMove;
    const MeshAnimationAsset* moveAnimationRight;
    const MeshAnimationAsset* moveAnimationLeft;
    std::function<bool()> m_AnimationBusy;
    std::function<void()> m_AnimateIdle;
    bool m_IsMoving = false;
};

// Turns towards another object: slot 0 left, 1 right, unless the turn would face off screen.
class AnimateRelativeToTransform : public LightAnimationComponent {
public:
    using Pair = std::array<const MeshAnimationAsset*, 2>;
    using StartDelegate = std::function<void(engine::Transform*, float)>;
    AnimateRelativeToTransform(engine::Transform* t, std::string tag, Pair relative, std::optional<Pair> light,
                               std::optional<Pair> face, engine::Transform* leftTest, engine::Transform* rightTest);
    StartDelegate StartLeftOftTransformAnimation, StartRightOftTransformAnimation;
    void Animate(int frame) override;
    void LeftAnim();
    void RightAnim();
    int animIndex = -1;

private:
    Pair relativeAnimation{};
    std::optional<Pair> relativeAnimation_Light, relativeAnimation_Face;
    engine::Transform* otherTransform = nullptr;
    engine::Transform* testPositionLeft;
    engine::Transform* testPositionRight;
    std::string transformTag;
};

// Clip animations for press, finish and cancel.
class AnimateOnPress : public LightComponentBase {
public:
    using AnimateDelegate = std::function<void(float)>;
    AnimateOnPress(engine::Transform* t, engine::Animation* animation, engine::Ref<engine::AnimationClip> begin,
                   engine::Ref<engine::AnimationClip> finish, engine::Ref<engine::AnimationClip> cancel);
    AnimateDelegate BeginAnimateStart, BeginAnimateEnd, FinishAnimateStart, FinishAnimateEnd, CancelAnimateStart,
        CancelAnimateEnd;
    void OnPick(const VirtualTouch::VTouchPtr& touch);
    void OnFinish(const VirtualTouch::VTouchPtr& touch);
    void OnCancel(const VirtualTouch::VTouchPtr& touch);
    engine::Routine OnPickDelayed(float seconds);
    engine::Routine OnFinishDelayed(float seconds);
    engine::Routine OnCancelDelayed(float seconds);
    void RestoreAnimState();

private:
    void PlayClip(const engine::Ref<engine::AnimationClip>& clip, const AnimateDelegate& started);
    engine::Animation* myAnimation;
    engine::Ref<engine::AnimationClip> beginClip, finishClip, cancelClip;
};

// [SECTION] Areas ---------------------------------------------------------------------------------

// Whether an own area overlaps the named area of any object carrying a tag.
class ContainsCBArea : public LightComponentBase {
public:
    ContainsCBArea(engine::Transform* t, CBArea* own, std::string tag, std::string otherAreaName);
    void UpdateAreas();
    bool Contains();
    int areaCount() const { return static_cast<int>(areas.size()); }

private:
    CBArea* myCBArea;
    std::vector<engine::Ref<CBArea>> areas;
    std::string gameObjectTag, otherAreaName;
};

class ContainsObjectWithTag : public LightComponentBase {
public:
    ContainsObjectWithTag(engine::Transform* t, CBArea* area, std::string tag);
    void Refresh();
    std::vector<engine::Transform*> TestObjectsInside();

private:
    std::string tagname;
    std::vector<engine::Ref<engine::GameObject>> testObjects;
    CBArea* containsArea;
};

// Reports the first tagged object entering the area and the last one leaving it.
class GAMES_GHOST_HOUSE_API ContainsObjectWithTagContinuous : public LightComponentBase {
public:
    using ObjectInsideDelegate = std::function<void(engine::Transform*)>;
    ContainsObjectWithTagContinuous(engine::Transform* t, CBArea* area, std::string tag);
    ObjectInsideDelegate ObjectEnteredCallback, ObjectExitedCallback;
    void UpdateTestObjects();
    void Test(); // once per frame, by the owner
    int insideCount() const { return static_cast<int>(objectsInside.size()); }

private:
    std::string tagName;
    std::vector<engine::Ref<engine::GameObject>> testObjects;
    bool searched = false;
    CBArea* containsArea;
    std::vector<engine::Transform*> objectsInside;
};

// A drag entering and leaving an area (the finger's point lifted as the ghost floats above it).
class GAMES_GHOST_HOUSE_API ContainsTouch : public LightComponentBase {
public:
    using ContainsTouchDelegate = std::function<void()>;
    // `touchOffset` gives the height the ghost floats above the finger; none adds nothing.
    ContainsTouch(engine::Transform* t, CBArea* area, std::function<float()> touchOffset);
    ContainsTouchDelegate TouchExitedCallback, TouchEnteredCallback;
    void CheckTouchInside(const VirtualTouch::VTouchPtr& touch);
    // The same test for a world point (the touch already converted).
    void CheckPointInside(engine::Vector3 world);
    void Reset() { containsTouch = false; }
    bool inside() const { return containsTouch; }

private:
    CBArea* containsArea;
    bool containsTouch = false;
    std::function<float()> m_TouchOffset;
};

// [SECTION] Renderers, colour, lookups, state -----------------------------------------------------

class DetermineVisible : public LightComponentBase {
public:
    DetermineVisible() = default;
    explicit DetermineVisible(DepthHandler* handler) : depthHandler(handler) {}
    bool IsVisible(const engine::Renderer& renderer) const;

private:
    DepthHandler* depthHandler = nullptr;
};

class GAMES_GHOST_HOUSE_API DisableRenderers : public LightComponentBase {
public:
    explicit DisableRenderers(engine::Transform* t, std::string ignoreTag = {})
        : LightComponentBase(t), ignoreTag(std::move(ignoreTag)) {}
    void Hide(const std::vector<engine::Ref<engine::Renderer>>& renderers) const;

private:
    std::string ignoreTag;
};

class GAMES_GHOST_HOUSE_API EnableRenderers : public LightComponentBase {
public:
    // True when at least one renderer was switched on.
    bool Show(const std::vector<engine::Ref<engine::Renderer>>& renderers) const;
};

class GetPositionOfObjectWithTag : public LightComponentBase {
public:
    engine::Ref<engine::GameObject> FindObject(const std::string& tag) const;
    // 0 when no object carries the tag.
    float GetX(const std::string& tag) const;
    float GetY(const std::string& tag) const;
};

class GetRandomObjectOfType : public LightComponentBase {
public:
    template <class T>
    engine::Ref<T> FindRandomObject() const;
};

class GAMES_GHOST_HOUSE_API LerpMaterialColor : public LightComponentBase {
public:
    LerpMaterialColor(engine::Transform* t, bool useSharedMaterial, engine::Color start, engine::Color end,
                      engine::Transform* lerpTransform = nullptr);
    engine::Routine DoTheFading(float lerpTime, bool backwards);
    void ResetColor(bool toEndColor);
    engine::Color GetCurrentColor() const;
    bool hasMaterial() const { return static_cast<bool>(material); }

private:
    void Set(const engine::Color& c);
    engine::Ref<engine::Material> material;
    engine::Color startColor, endColor;
};

class OnOffState : public LightComponentBase {
public:
    bool SwitchState() { return turnedOn = !turnedOn; }
    bool IsTurnedOn() const { return turnedOn; }
    void SetTurnedOn(bool on) { turnedOn = on; }

private:
    bool turnedOn = false;
};

// Driving a player from an owner: remember it, mark busy, animate, and run the post step when
// one pass is over. Another run before then replaces the wait.
class AnimationRun {
public:
    // `owner` starts the wait routine; it must outlive the run.
    void Start(engine::Component& owner, LightAnimationComponent& player, std::function<void()> postAnimation);
    bool busy() const { return m_Busy; }
    LightAnimationComponent* active() const { return m_Active; }

private:
    engine::Routine Wait(float seconds, uint64_t run);
    LightAnimationComponent* m_Active = nullptr;
    std::function<void()> m_Post;
    bool m_Busy = false;
    uint64_t m_Run = 0;
};

} // namespace Wispen

#include "games/ghost_house/kit/LightComponents.inl"

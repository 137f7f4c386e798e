// The house's two creatures. The snake talks back: a tap on it makes the ghost boo at it from
// afar; its first reaction then frightens the ghost away, the next two are ordinary ones, in a
// repeating cycle of three. It also eats the dog treat. The spider sometimes comes down on its
// thread a few seconds after a room switch (never in the attic or on the eastern stairs, and no
// more once the game's end is announced), hangs and bobs on a spring, swells when touched and
// drops away when let go or when the ghost boos from hiding.
#pragma once

#include "games/ghost_house/Export.h"

#include "games/ghost_house/base/Container.h"
#include "games/ghost_house/kit/LightComponents.h"

#include "engine/core/Math.h"

#include <functional>
#include <memory>

namespace engine {
class LineRenderer;
class ParticleSystem;
class Rigidbody2D;
class SpringJoint2D;
} // namespace engine

namespace Wispen {

class MeshAnimator;
class ScaleOnTouch;
class TouchInputParser;

class GAMES_GHOST_HOUSE_API SnakeContainer : public Container {
public:
    using SnakeDelegate = std::function<void()>;

    AnimListPtr reactionAnimations = std::make_shared<AnimList>();
    // Empty: the snake has no cycle and only reacts ordinarily.
    AnimListPtr reactionAnimations2 = std::make_shared<AnimList>();
    AnimListPtr scareGhostAnimations = std::make_shared<AnimList>();
    AnimListPtr idleAnimations = std::make_shared<AnimList>();
    AnimListPtr intAnimations = std::make_shared<AnimList>();
    engine::ParticleSystem* intPart = nullptr;
    engine::Transform* postScareTransform = nullptr;
    float scareDelay = 1.0f;

    int timesScared() const { return m_TimesScared; }
    const LightAnimationComponent* playing() const { return m_Playing; }
    const AnimateQueued* idleAnimator() const { return m_Idle.get(); }
    const AnimateQueued* scareGhostAnimator() const { return m_ScareGhost.get(); }
    const AnimateQueued* reactionAnimator() const { return m_Reaction.get(); }
    const AnimateQueued* reactionAnimator2() const { return m_Reaction2.get(); }
    const AnimateQueued* eatingAnimator() const { return m_Eat.get(); }

    SnakeContainer();
    ~SnakeContainer() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void AnimateIdle();
    void Play(AnimateQueued& animator);
    void React();
    void Eat();
    void Reset();
    engine::Routine WaitForAnimation(float seconds);

    SnakeDelegate PostAnimationDelegate;
    TouchInputParser* touchInputParser = nullptr;
    std::unique_ptr<AnimateQueued> m_Reaction, m_Reaction2, m_ScareGhost, m_Idle, m_Eat;
    const LightAnimationComponent* m_Playing = nullptr;
    int m_TimesScared = 0;
};

class GAMES_GHOST_HOUSE_API SpiderContainer : public Container {
public:
    float entryChance = 0.1f;
    float entryTimeMin = 3.0f, entryTimeMax = 10.0f;
    engine::Transform* webBase = nullptr;
    engine::Vector3 touchScale{1.3f};
    float scaleOnTouchSpeed = 10.0f;
    float scaleBounceTime = 0.15f;
    engine::Vector3 holdScale{1.15f};
    const MeshAnimationAsset* idleAnimation = nullptr;
    const MeshAnimationAsset* pressAnimation = nullptr;

    // Where it stands: hidden at its start point, waiting to come down, hanging, or falling.
    bool shown() const;
    bool hanging() const;
    bool threadShown() const;
    bool stoppedEntering() const { return disabled; }

    SpiderContainer();
    ~SpiderContainer() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void FixedUpdate() override;

private:
    void DyanimcEntry();
    void SetMaxScale();
    void CutTheRope();
    void StopFall();
    void Reset();
    void ShowRenderers(bool show);
    engine::Routine Fall();
    engine::Routine HoldScaleLater();

    MeshAnimator* animator = nullptr;
    TouchInputParser* touchInputparser = nullptr;
    engine::Vector3 defaultPosition{0.0f}, defaultScale{1.0f};
    engine::LineRenderer* lineRenderer = nullptr;
    engine::SpringJoint2D* springJoint = nullptr;
    engine::Rigidbody2D* body = nullptr;
    std::unique_ptr<ScaleOnTouch> scaleOnTouch;
    bool disabled = false;
    bool updateScale = false;
    bool started = false;
};

} // namespace Wispen

// The house's small objects, each driven by the messenger: the attic's roof hatch, which closes
// once per game and counts the start; the tutorial lamp, which lights the attic once; lightning
// at random intervals with a pulse of the room's light; the victim's heartbeat; and the looping
// instruction hint.
#pragma once

#include "games/ghost_house/Export.h"

#include "games/ghost_house/base/Container.h"
#include "games/ghost_house/kit/LightComponents.h"

#include "engine/core/Ref.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {
class Renderer;
}

namespace Wispen {

class MeshAnimator;
class TouchInputParser;

// Closes when the first room fades in with the tutorial unfinished (and starts the game); shown
// closed on every later fade-in.
class GAMES_GHOST_HOUSE_API RoofHatchContainer : public Container {
public:
    AnimListPtr closeAnimations = std::make_shared<AnimList>();
    AnimListPtr closedAnimations = std::make_shared<AnimList>();

    const AnimateQueued* closeAnimator() const { return m_Close.get(); }
    const AnimateQueued* closedAnimator() const { return m_Closed.get(); }

    void OnEnable() override;
    void OnDisable() override;

private:
    void Animate();
    std::unique_ptr<AnimateQueued> m_Close, m_Closed;
};

// A tap sets the attic's base light to 2 and wakes the ghost; the lamp works once. While a game
// that starts in the dark attic waits for that tap, the lamp invites it: a nudge on its cord that
// swings out and settles, with a swell, then a rest, over and over.
class GAMES_GHOST_HOUSE_API TutorialLampContainer : public Container {
public:
    static constexpr float kLitBaseLight = 2.0f;
    // One beat of the invitation: the swing (degrees) and size reached, eased over its time.
    struct Beat {
        float angle, scale, seconds;
    };
    static constexpr Beat kInvite[] = {{9, 1.1f, 0.35f}, {-6, 1, 0.45f}, {3, 1, 0.4f}, {0, 1, 0.4f}, {0, 1, 1.2f}};
    // What swings (the lamp's figure, hung at its cord's top, a child the scene may tear down
    // first); none: the lamp keeps still.
    engine::WeakRef<engine::Transform> inviteTransform;

    bool inviting() const { return m_Inviting; }

    void Start() override;
    void OnDisable() override;

private:
    void OnRelease(bool inside);
    void StopInviting();
    // The swing's angle (degrees) and size; false once the swing is gone.
    bool Pose(float angle, float scale);
    engine::Routine Invite();
    TouchInputParser* touchInputParser = nullptr;
    bool m_Inviting = false;
};

// After each room switch: a random wait in [minInterval, maxInterval], a flash of one or more of
// the object's lightning animators, and a pulse of the room's lighting effect. One loop runs at a
// time: a new room switch starts it afresh.
class GAMES_GHOST_HOUSE_API LightningContainer : public Container {
public:
    float minInterval = 5.0f;
    float maxInterval = 30.0f;

    // The effect levels of the pulse after a flash, each reached over its time.
    struct PulseStep {
        float level, seconds;
    };
    static constexpr PulseStep kPulse[] = {{0, 0.05f}, {4, 0.05f}, {1, 0.1f}, {2.5f, 0.05f}, {1, 0.2f}};

    int animatorCount() const { return static_cast<int>(liteningAnimators.size()); }
    // Plays one to all of the animators (the first step always plays one); gives how many played.
    int Flash();

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine Liten();
    // Children of the object, which a scene may tear down before the object itself.
    std::vector<engine::WeakRef<MeshAnimator>> liteningAnimators;
};

// Plays its audio source from the start on "StartHeartBeat", stops it on "StopHeartBeat".
class HeartBeatContainer : public Container {
public:
    void OnEnable() override;
    void OnDisable() override;
};

// The looping hint: shown `animateAfterSeconds` after the ghost enters the tutorial's hot spot,
// or at once on "DisplayHint" (never for a veteran player or in a hallway); hidden on "HideHint";
// a big boo cancels every pending show and hides it.
class GAMES_GHOST_HOUSE_API InstructionAnimatorContainer : public Container {
public:
    float animateAfterSeconds = 10.0f;
    AnimListPtr animations = std::make_shared<AnimList>();
    // When set, the hint waits until this renderer is on.
    engine::Renderer* mainAnimator = nullptr;

    const AnimateQueued* animator() const { return m_Animator.get(); }
    bool shown() const { return m_Shown; }

    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowAfter(float seconds);
    void Hide();
    void Cancel();
    engine::Routine ShowRoutine(float seconds, uint64_t generation);
    std::unique_ptr<AnimateQueued> m_Animator;
    uint64_t m_Generation = 0;
    bool m_Shown = false;
};

} // namespace Wispen

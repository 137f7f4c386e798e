// MixerTestTube: one of the mixer's three small tubes of coloured liquid. Once activated it answers
// the dispatcher's per-frame touch list: a fresh touch on its grab collider takes it (one tube at a
// time), and while held it rides a unit above the finger inside its area, swings out of its slot
// once lifted past its rest height + 3.2, tilts as it nears the big tube's pipe and pours from its
// lip, its fill falling by 0.01 x tilt a frame. Let go, it glides back to its slot and stops pouring
// at once. Every enabled tube is in the shared list (MultiBehaviour).
#pragma once

#include "games/elements_lab/Export.h"

#include "games/elements_lab/kit/STTouch.h"

#include "games/kit/behaviour/MultiBehaviour.h"

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

#include <vector>

namespace engine {
class AudioSource;
class Collider;
class Material;
class ParticleSystem;
class Renderer;
class Transform;
} // namespace engine

namespace Zintra {

class GAMES_ELEMENTS_LAB_API MixerTestTube : public GamesKit::Zuduze::MultiBehaviour<MixerTestTube> {
public:
    static constexpr const char* kGrabSound = "grabTube";
    static constexpr const char* kPourSound = "pourTube";
    // Above rest height + kSwingStart the tube starts to swing out; over kSwingRange it completes.
    static constexpr float kSwingStart = 3.2f;
    static constexpr float kTiltDegrees = 110.0f;
    static constexpr float kPourRate = 0.01f; // fill a frame at full tilt

    // ---- Authored ----
    float FullLevel = 0.6f;
    float Fill = 1.0f;
    engine::Color Color{1, 1, 1, 1};
    engine::Ref<engine::Collider> Colli;
    engine::Ref<engine::Transform> Holder;
    engine::Ref<engine::Transform> Fluid;
    engine::Ref<engine::Renderer> FluidAnchor;
    engine::Ref<engine::Transform> Area; // carries a collider whose bounds limit a held tube
    engine::Ref<engine::Transform> PipeTarget;
    engine::Ref<engine::Transform> PourEdge;
    std::vector<engine::Ref<engine::ParticleSystem>> PourSystems;

    // ---- State ----
    GamesKit::Zuduze::STTouchRef touch;
    engine::Vector3 touchPos{0.0f}, touchOffset{0.0f};
    engine::Vector3 holderOrg{0.0f}, holderOrgRot{0.0f}, fluidOrg{0.0f};
    float yLowerLimit = 0.0f;
    float yUpperLimit = 6.0f;
    engine::Vector3 areaMin{0.0f}, areaMax{0.0f};
    engine::Ref<engine::Material> fluidMat;
    engine::Ref<engine::AudioSource> mAudio;
    bool Draging = false;
    engine::Vector3 animatedPositionOffset{0.0f};

    MixerTestTube() = default;
    MixerTestTube(const MixerTestTube& o);

    // Subscribes OnTouch to the dispatcher's per-frame touch list.
    void Activate();
    bool Active() const { return m_Subscribed; }
    void OnTouch(const STTouchList& touches);
    // Forgets the touch, stops pouring.
    void Drop();
    // Drops only when held.
    void ForceDrop();
    // The hop of the scene's intro: 0.3 s of (0, 0.15 sin 10t, 0).
    void StartIntroAnimation();
    engine::Routine IntroAnimation();
    // Pouring this frame (set by Update).
    bool Pouring() const { return m_Pouring; }

    // ---- The rules, for the frame and for tests ----
    // Where a held tube heads: a unit above the finger inside the area, lifted towards the pipe's
    // height as the finger goes past the area's right side.
    static engine::Vector2 HeldTarget(engine::Vector3 touchPos, float restY, engine::Vector3 areaMin,
                                      engine::Vector3 areaMax, float pipeY);
    // The share of the swing out of the slot at height b.
    static float SwingShare(float b, float yLower, float yUpper);
    // The tilt towards the pipe's mouth, 0 to 1.
    static float Tilt(engine::Vector3 pipe, float x, float b);

    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Unsubscribe();
    void StopPouring();
    bool m_Subscribed = false;
    bool m_Started = false;
    bool m_Pouring = false;
    engine::Vector2 m_At{0.0f}; // where the tube heads from, before the swing (a, b)
};

} // namespace Zintra

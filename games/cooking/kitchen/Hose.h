// The water hose: a tap hose whose nozzle the child grabs and moves about within a cone below its
// rest point. While it is held water sprays, a jet bends from the nozzle into the glass and the
// glass's liquid takes one water step per frame (Liquid::FillWater, with the WaterTapLoop); the drag
// plays WaterTapDragLoop by the finger's speed. Let go, the nozzle springs back to its rest point
// (a spring of stiffness 30, damping 0.5 and slack 0.1) and WaterTapRelease plays, higher the
// further from rest. Hose is on the nozzle, HoseJoint on each segment of the tube (follows the one
// above), WaterEndPoint draws the jet.
//
// A frame of no time never divides: it is logged once and every easing is taken at its end.
#pragma once

#include "games/cooking/Export.h"

#include "games/kit/sound/VovadiDudov.h"
#include "games/kit/touch/STTouch.h"

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <functional>
#include <utility>
#include <vector>

namespace engine {
class Collider;
class Material;
class ParticleSystem;
class Transform;
} // namespace engine

namespace Brasko {

class Liquid;

class GAMES_COOKING_API Hose : public engine::Component {
public:
    static constexpr float TIP_SPRAY_POSITION_Y = -2.299999952316284f;

    // Scene data.
    engine::Ref<engine::Transform> LookAt, NozzleTip, SprayParticlesTransform;
    float LowestY = 1.0f, HighestY = 3.0f, MovementXBounds = 1.0f, TouchOffsetY = 0.0f, ConeWidth = 2.0f;
    engine::Ref<Liquid> liquid;
    float Spring = 30.0f, Damper = 0.5f, SpringMaxDistance = 0.1f;

    // Working state (readable).
    GamesKit::Zuduze::STTouchRef touch;
    engine::Vector3 originalPosition{0.0f};
    float minX = 0, maxX = 0, minY = 0, maxY = 0;
    float targetX = 0, targetY = 0;
    float tipOriginalPositionY = 0, targetTipPosY = 0;
    engine::Vector3 scrollLastPos{0.0f}, prevPos{0.0f};
    float waterVolume = 0.0f;
    float dragPitch = 1.0f;
    // The spring-back while not held: on or off, and the nozzle's speed.
    bool springOn = false;
    engine::Vector3 springVelocity{0.0f};
    engine::Ref<GamesKit::Zuduze::SASource> waterTapDragLoopSource;
    // The pitch of the last release sound (0 before any).
    float lastReleasePitch = 0.0f;

    // The grab and release events; an owner adds its handlers and removes all of its own.
    using Handlers = std::vector<std::pair<const void*, std::function<void()>>>;
    Handlers OnHoseTouched, OnHoseReleaseed;
    void AddHandlers(const void* owner, std::function<void()> touched, std::function<void()> released);
    void RemoveHandlers(const void* owner);

    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

    bool HoseTouchFilter(const GamesKit::Zuduze::STTouch& t) const;
    void OnTouch(const GamesKit::Zuduze::STTouchList& touches);
    // The nozzle's sideways bounds at height y: widened by the cone as it is pulled down.
    void Bounds(float y, float& left, float& right) const;
    static float ReleasePitch(float distanceFromRest) {
        return 0.9f + 0.2f * std::min(1.0f, std::max(0.0f, distanceFromRest) / 6.0f);
    }
    // Whether a frame of no time has been logged (once a visit).
    static bool& LoggedZeroFrame();

private:
    void Held(float dt);
    bool registered_ = false;
};

class GAMES_COOKING_API HoseJoint : public engine::Component {
public:
    engine::Ref<engine::Transform> Follow;
    int LerpSpeed = 20;
    float YOffset = 1.8f;
    void LateUpdate() override;
};

class GAMES_COOKING_API WaterEndPoint : public engine::Component {
public:
    engine::Ref<Hose> Nozzle;
    engine::Ref<engine::Transform> NozzleRoot, WaterRoot, WaterTip;
    std::vector<engine::Ref<engine::Transform>> LerpingWaterJoints, AllJoints;
    engine::Ref<engine::Material> WaterMaterial;
    float TextureScrollSpeed = 1.5f;
    engine::Ref<engine::ParticleSystem> ParticleEffect, ParticleBubblesInsideGlassEffect;

    float textureScrollValue = 1.0f;
    float targetScale = 0.0f;

    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

    void OnHoseTouched();
    void OnHoseReleased();

private:
    engine::Ref<engine::Material> mat_;
    bool subscribed_ = false;
};

} // namespace Brasko

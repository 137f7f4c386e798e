// The oscillator's decorations, which show its voltage (OscillatorController::Voltage); below 0.2
// nothing moves, and their share v = (Voltage - 0.2) / 0.8 grows to 1 at full voltage:
//   OscillatorAntenna   leans sideways by 0.8 v and tilts by up to -16 v degrees, trembling by a fresh
//                       random share each frame (mirrored when Invert)
//   OscillatorBall      pulses its size by 0.1 v on a phase that runs 0.3 v a frame
//   OscillatorMicLid    shown while the microphone is the source (the slider not), or the other way
//                       round when Invert
//   OscillatorRope      its end follows `child` (kept at its offset) by Percent, at Speed a second
// The antenna and the rope move after every component's frame.
#pragma once

#include "games/elements_lab/Export.h"

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Renderer;
class Transform;
} // namespace engine

namespace Zintra {

class OscillatorController;

// The decorations' share of a voltage.
GAMES_ELEMENTS_LAB_API float OscillatorShare(float voltage);

class GAMES_ELEMENTS_LAB_API OscillatorAntenna : public engine::Component {
public:
    bool Invert = false;
    engine::Ref<OscillatorController> oc;
    engine::Ref<engine::Transform> trans;
    engine::Vector3 orgPos{0.0f}, orgRot{0.0f};
    float factor = 1.0f;

    OscillatorAntenna() = default;
    OscillatorAntenna(const OscillatorAntenna& o) : engine::Component(o), Invert(o.Invert) {}

    // The sideways lean and the tilt (degrees) for a share v and a tremble r in [-1, 1].
    static engine::Vector2 Pose(float v, float r, float factor);

    void Start() override;
    void LateUpdate() override;
};

class GAMES_ELEMENTS_LAB_API OscillatorBall : public engine::Component {
public:
    engine::Ref<OscillatorController> oc;
    engine::Ref<engine::Transform> trans;
    engine::Vector3 orgScale{1.0f};
    float time = 0.0f;

    void Start() override;
    void Update() override;
};

class GAMES_ELEMENTS_LAB_API OscillatorMicLid : public engine::Component {
public:
    bool Invert = false;
    engine::Ref<engine::Renderer> rend;
    engine::Ref<OscillatorController> oc;

    OscillatorMicLid() = default;
    OscillatorMicLid(const OscillatorMicLid& o) : engine::Component(o), Invert(o.Invert) {}

    void Start() override;
    void Update() override;
};

class GAMES_ELEMENTS_LAB_API OscillatorRope : public engine::Component {
public:
    engine::Ref<engine::Transform> trans;
    engine::Ref<engine::Transform> child;
    engine::Vector3 offset{0.0f};
    float Percent = 1.0f;
    float Speed = 10.0f;
    engine::Vector3 p{0.0f};

    OscillatorRope() = default;
    OscillatorRope(const OscillatorRope& o)
        : engine::Component(o), child(o.child), Percent(o.Percent), Speed(o.Speed) {}

    void Start() override;
    void LateUpdate() override;
};

} // namespace Zintra

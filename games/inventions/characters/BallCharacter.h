// The furry ball with its small rider: rolled over the ground by the ball control relative to the
// camera, it spins, the rider leans into the motion, and while its paint switch is on it paints
// the ground cells it crosses in the world's colour and sprays paint. It bumps blocks with a sound.
#pragma once

#include "games/inventions/Export.h"

#include "games/inventions/characters/Character.h"

#include "engine/core/Math.h"

#include <string>

namespace engine {
class AudioSource;
class ParticleSystem;
class Transform;
} // namespace engine

namespace Tinkra::Scripts::Characters {

class GAMES_INVENTIONS_API BallCharacter : public Character {
public:
    // The ball's displacement in the last frame.
    engine::Vector3 m{0.0f};
    // Smoothed rolling speed, 0 to about 0.15: the animator's "Speed" and the rider's lean.
    float speed = 0.0f;
    // A point trailing the ball at about 0.9 units; the rider faces away from it.
    engine::Vector3 rubberBandPosition{0.0f};
    engine::Ref<engine::ParticleSystem> splatter;
    // The ball model that spins, the rider that faces the motion, the holder of the fur clips.
    engine::Ref<engine::GameObject> ball;
    engine::Ref<engine::GameObject> character;
    engine::Ref<engine::GameObject> furBall;
    // The ground cell painted last (rounded world x and z).
    int lastX = 0;
    int lastZ = 0;
    bool isPainting = true;
    engine::Vector3 lastPosition{0.0f};
    // World units per second, measured from lastPosition.
    float soundSpeed = 0.0f;
    // Seconds since the last bump sound.
    float collisionSoundTimer = 0.0f;

    // The object name saved levels know the ball by.
    static constexpr const char* kObjectName = "Ball";
    // The ball as the main scene holds it, under parent: the capsule, its rolling sound, the
    // spinning furry ball, the rider with its animator (float "Speed") and the paint spray; tool
    // set 5 (the rolling ball control and the lever switch). The scene adds the indicator.
    static engine::Ref<BallCharacter> Build(const engine::Ref<engine::Transform>& parent);

    bool SwitchValue() override;
    void ToggleSwitch(bool active) override;
    void willDeactivateCharacter() override;
    void didDeactivacteCharacter() override;

    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnControllerColliderHit(const engine::ControllerColliderHit& hit) override;

protected:
    // The splash and bump effects, through the game's effect player.
    virtual void PlayEffect(const std::string& clipName, float pitch);

private:
    void SpinBall(float t);
    void PaintGround();
    engine::Routine SlowDown();
    engine::Ref<engine::AudioSource> audioSource() const;
};

} // namespace Tinkra::Scripts::Characters

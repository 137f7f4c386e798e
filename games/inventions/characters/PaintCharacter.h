// The paint cannon: the child steers its aiming mark over the ground with the ball control and
// fires paint with the button. The turret turns to the mark, the barrel pitches along the start of
// the shot's arc, and each shot flies in an arc and paints the column or ground cell it lands on.
// The mark never comes nearer than 1.3 to the cannon and otherwise stays within -29..30.
#pragma once

#include "games/inventions/Export.h"

#include "games/inventions/characters/Character.h"

#include "engine/core/Math.h"

#include <string>

namespace engine {
class Transform;
}

namespace Tinkra::Scripts::Characters {

class GAMES_INVENTIONS_API PaintCharacter : public Character {
public:
    // The barrel's pitch pivot and the turret's pivot.
    engine::Ref<engine::GameObject> rotationX;
    engine::Ref<engine::GameObject> rotationY;
    // The aiming mark on the ground.
    engine::Ref<engine::GameObject> aim;
    // The muzzle with its particle system; shots start here.
    engine::Ref<engine::GameObject> shotParticleSystem;
    // The model part with the clip "Shoot".
    engine::Ref<engine::GameObject> face;
    // The camera's follow target, made when the character starts.
    engine::Ref<engine::GameObject> _followObject;

    static constexpr const char* kObjectName = "PaintCharacter";
    // The nearest the mark comes to the cannon, and the cells the mark stays on.
    static constexpr float kNearestAim = 1.3f;
    static constexpr float kLowestCell = -29.0f;
    static constexpr float kHighestCell = 30.0f;

    // The painter as the main scene holds it, under parent: the capsule, the model (turret,
    // barrel, muzzle, face), the aiming ring and the indicator; tool set 1 (the paint button and
    // the rolling ball control), music track 3.
    static engine::Ref<PaintCharacter> Build(const engine::Ref<engine::Transform>& parent);

    void willBecomeActive() override;
    void willDeactivateCharacter() override;
    engine::Ref<engine::GameObject> followObject() override;
    void ButtonPressed(bool pressed) override;

    // Fires a shot at the mark in the world's colour.
    void Shoot();

    void Start() override;
    void Update() override;

protected:
    // The shot sound, at the character, through the game's effect player.
    virtual void PlayEffect(const std::string& clipName);

private:
    void PlaceAim();
    engine::Routine ResetBarrel();
};

} // namespace Tinkra::Scripts::Characters

// ExplodingMushroom: a mushroom on the lab floor that throws the walking plant into the air when it
// steps on it. Its size picks how hard: a small one adds 20 upward and pauses gravity for 0.1 s, a
// medium one 30 and 0.2 s, a large one 70 and 0.4 s and the plant cheers after the smash. A warm
// main plant is thrown one size harder (a large one stays large); the explosion's puff keeps the
// mushroom's own size.
#pragma once

#include "games/plant_lab/Export.h"

#include "games/plant_lab/base/UpdateManagedBehaviour.h"

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <functional>

namespace Gruvio {

class CharacterPlant;

class GAMES_PLANT_LAB_API ExplodingMushroom : public UpdateManagedBehaviour {
public:
    enum class Size { Small = 0, Medium = 1, Large = 2 };

    // What one level of explosion does to the plant.
    struct Boost {
        float upwardSpeed;
        float gravityPause; // seconds
        int voice;          // CharacterVoice::VoiceEffect
        const char* sound;  // the lab hub's
        bool smashCheer;
    };

    // A footstep closer than this (squared) triggers the mushroom.
    static constexpr float SQR_TRIGGER_DISTANCE = 1.0f;

    Size size = Size::Small;
    // Plays the lab hub's named sound at a place; empty in a bare scene.
    std::function<void(const char*, engine::Vector3)> playSound;
    // Plays the scene's explosion puff at a place and strength; empty in a bare scene.
    std::function<void(engine::Vector3, float)> playExplosion;

    // The boost of a level; a value outside the three sizes is taken as small.
    static Boost BoostFor(Size level);
    // The level a plant is thrown at: one up for a small or medium mushroom under a warm main plant.
    static Size BoostLevel(Size size, bool warmMainPlant);
    // The puff's strength for the mushroom's own size, in [0, 1].
    static float EffectStrength(Size size);

    bool CheckForTrigger(engine::Vector3 position) const;
    // Throws the plant, plays its voice and the explosion sound; the mushroom stays for the caller
    // to put away.
    void ExplosionBoost(const engine::Ref<CharacterPlant>& plant);

protected:
    void Destroy() override {}
};

} // namespace Gruvio

// Storm: the lab window's thunderstorm. Every 10 to 30 s (its interval) a flash lights its mesh:
// the colour runs along one of its flash curves (taken in turn) over the gradient, stronger
// flashes brighter and slower, and thunder rolls, louder for a strong one. The plant standing idle
// startles, or with a chance of 0.6 looks aside; idle seedlings on two legs jump with a chance of
// 0.5. Others may ask whether it is flashing (IsAnimating).
#pragma once

#include "games/plant_lab/Export.h"

#include "games/plant_lab/base/SingleBehaviour.h"

#include "engine/core/AnimationCurve.h"
#include "engine/core/Gradient.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <functional>
#include <vector>

namespace engine {
class Material;
class MeshRenderer;
} // namespace engine

namespace Gruvio {

class CharacterPlant;

class GAMES_PLANT_LAB_API Storm : public SingleBehaviour<Storm> {
public:
    // Plays the thunder at the storm's place and a volume; empty in a bare scene.
    std::function<void(engine::Vector3, float volume)> thunderFx;
    // Seconds between flashes.
    engine::Vector2 interval{10.0f, 30.0f};
    engine::Gradient gradient;
    // Gradient position over time, one curve a flash, in turn.
    std::vector<engine::AnimationCurve> lightingAnimations;
    float addhitiveWeight = 1.0f;
    // The scene's current plant, and the seedlings following it (both may be empty).
    std::function<engine::Ref<CharacterPlant>()> currentPlant;
    std::function<std::vector<engine::Ref<CharacterPlant>>()> seedlings;

    void Start() override;
    void Update() override;
    bool IsAnimating() const { return _isAnimating; }
    // Starts a flash now.
    void StartLighting();

    float nextThunderTimer() const { return _nextThunderTimer; }
    float thunderStrength() const { return _thunderSrength; }
    float durationFactor() const { return _thunderDurationFactor; }
    int lightingIndex() const { return _lightingIt; }
    // The flash colour's weight for a strength: addhitiveWeight x (0.5 + 0.5 strength), in [0, 1].
    static float FlashWeight(float addhitiveWeight, float strength);

private:
    void ReactPlants();
    float NextInterval() const;

    engine::AnimationCurve _lightingAnimation;
    int _lightingIt = -1;
    engine::Ref<engine::Material> _material;
    engine::Ref<engine::MeshRenderer> _meshRenderer;
    int _colorID = 0;
    bool _isAnimating = false;
    float _animationTime = 0.0f;
    float _animationDuration = 0.0f;
    float _nextThunderTimer = 0.0f;
    float _thunderSrength = 0.0f;
    float _thunderDurationFactor = 1.0f;
    bool _started = false;
};

} // namespace Gruvio

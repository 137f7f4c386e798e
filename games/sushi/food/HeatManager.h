// HeatManager: the warmth of the foods. A food's warmth is its `Warm` taste amount (the frying pan
// raises it); while the current station lets it, the warmth fades (not at the frying station,
// where the pan keeps it up), steam puffs rise off warm foods and oil bubbles pop around them, each
// as often as its curve of the warmth says. Puffs and bubbles start at a random point of the upper
// half of the food's drawn box (its look's renderer's bounds). A station with every heat switch off costs no work per
// food.
#pragma once

#include "games/sushi/Export.h"

#include "games/sushi/kit/Lifecycle.h"

#include "engine/core/AnimationCurve.h"
#include "engine/core/Math.h"
#include "engine/core/MinMaxCurve.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"

#include <functional>
#include <optional>

namespace engine {
class ParticleSystem;
} // namespace engine

namespace Maroki {

class FoodManager;
class SceneFood;

// What the current station allows of the heat this frame.
struct HeatStation {
    bool dissipateHeat = true;
    bool createSteam = true;
    bool createOilBubbles = true;
    bool isFlipped = false;
    bool isFryingStation = false;
    engine::Vector3 up{0.0f, 1.0f, 0.0f}; // the up direction of the station's physics plane
};

class GAMES_SUSHI_API HeatManager : public MasterBehaviour {
public:
    HeatManager() = default;
    HeatManager(const HeatManager& o) : MasterBehaviour(o) {}

    static constexpr float kMaxWarmth = 20.0f;

    FoodManager* foodManager = nullptr;
    // The current station's heat switches; none without a current station.
    std::function<std::optional<HeatStation>()> currentStation;
    // The effects' systems (the FoodHeat and FoodHeatOilBubbles pools' first systems when left empty).
    engine::Ref<engine::ParticleSystem> heatParticles;
    engine::Ref<engine::ParticleSystem> oilBubblesParticles;

    // Warmth -> warmth lost per second, steam puffs per second, oil bubbles per second and the
    // bubbles' start-speed multiplier. Set-up takes the game's authored ones (the curve hub's heat
    // group, through the food manager) where they have keys.
    engine::AnimationCurve heatToDissipationSpeedCurve = engine::AnimationCurve::Linear(0.0f, 0.3f, 20.0f, 1.5f);
    engine::AnimationCurve heatToSteamFrequencyCurve{{{0.0f, 0.0f}, {0.5f, 0.0f}, {1.0f, 2.0f}, {20.0f, 8.0f}}};
    engine::AnimationCurve heatToOilBubblesFrequencyCurve{{{0.0f, 0.0f}, {4.0f, 0.0f}, {20.0f, 4.0f}}};
    engine::AnimationCurve heatToOilBubblesSpeedCurve = engine::AnimationCurve::Linear(0.0f, 0.5f, 20.0f, 1.5f);

    // How many foods the last frame stepped (table foods, then plating foods).
    int foodsTicked() const { return _foodsTicked; }
    int steamPuffs() const { return _steamPuffs; }
    int oilBubbles() const { return _oilBubbles; }

    // One food's heat step at `now` (seconds since the game started) after a frame of `deltaTime`.
    void SceneFoodWarmTick(SceneFood& sceneFood, float now, float deltaTime);
    void DebugMakeEverythingMaxHeat();
    void DebugMakeFoodMaxHeat(SceneFood& sceneFood);

    void Setup() override;
    void LateSetup() override;
    void Tick() override;
    void Unsetup() override;

private:
    engine::Vector3 PointAbove(const engine::Vector3& centre, const engine::Vector3& extents);
    HeatStation _station;
    engine::MinMaxCurve _oilBubblesStartSpeed{1.0f};
    engine::RandomStream _random{0x4EA7u}; // its own: the game's shared draws stay as they were
    engine::Quaternion _currentRotation{1.0f, 0.0f, 0.0f, 0.0f};
    int _foodsTicked = 0;
    int _steamPuffs = 0;
    int _oilBubbles = 0;
};

} // namespace Maroki

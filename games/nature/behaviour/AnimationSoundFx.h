// What an animal model's clips say by name, turned into sounds: footsteps by gait ("LightFootStep"
// while walking, "HeavyFootStep" while running, snow steps above the mountain level), swim strokes
// ("WaterFootStep") and breaths ("BreathIn", "BreathOut", for the sleeping behaviour). It sits on
// the model's root beside its clip player, which sends the clips' events to the root's components.
#pragma once

#include "games/nature/Export.h"

#include "games/nature/ecosystem/AnimalBones.h"

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <vector>

namespace Feldra::Runtime::Nature {

class AnimalBehaviour;
class AnimalGameObject;
class NatureController;

class GAMES_NATURE_API AnimationSoundFx : public engine::Component {
public:
    // A swim stroke's ripples and foam need water deeper than this under the animal.
    static constexpr float kRippleMinDepth = 3.0f;
    // ... and the animal at most this far under the water's surface.
    static constexpr float kRippleMaxBelow = 1.5f;
    // A stroke's ripple and foam, times the animal's radius.
    static constexpr float kStrokeSize = 0.75f;

    engine::Ref<AnimalBehaviour> behaviour;
    NatureController* natureController = nullptr;
    // The order the swim strokes splash at the paws; empty when not set.
    std::vector<PawBones> SwimPawOrder;
    engine::Ref<AnimalGameObject> animalGameObject;
    int currentPaw = 0;

    // The "soundFx" section: "SwimPawOrder" as paw names.
    void ReadSettings(const nlohmann::json& section, std::vector<std::string>& problems);

    void HeavyFootStep();
    void LightFootStep();
    void WaterFootStep();
    void BreathIn();
    void BreathOut();

    // The clip event names, made callable on this type (the front door calls it once).
    static void RegisterEvents();

    void Start() override;
    void OnDestroy() override;
    void OnAfterInstantiate(const engine::CloneMap& map) override;
    // Drops the links to the animal's behaviour and look, which reach back to this component.
    void ReleaseLinks();

private:
    bool AboveMountains() const;
    // A shown stroke's ripple and foam on deep water, and the splash at this stroke's paw.
    void StrokeEffects();
    // A beaver under water: its strokes are silent.
    bool Diving() const;
};

} // namespace Feldra::Runtime::Nature

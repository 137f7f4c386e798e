// The catalogue's asset types: the hubs, the voice-to-mouth mapping, the animator records and the
// curve sets.
#include "games/plant_lab/catalogue/RegisterCatalogue.h"

#include "games/plant_lab/catalogue/AccessoryHub.h"
#include "games/plant_lab/catalogue/AnimatorMetadata.h"
#include "games/plant_lab/catalogue/BreedConstraints.h"
#include "games/plant_lab/catalogue/BreedConstraintsLimiterBlueprint.h"
#include "games/plant_lab/catalogue/CharacterAnimationCurvesBlueprint.h"
#include "games/plant_lab/catalogue/ChartPoseHub.h"
#include "games/plant_lab/catalogue/NurtureEffectsConfiguration.h"
#include "games/plant_lab/catalogue/PlantHub.h"
#include "games/plant_lab/catalogue/VoiceToMouthAnimationBlueprint.h"

#include "engine/core/TypeOf.h"

namespace Gruvio {

// Adds the catalogue's asset types to the engine's type registry, the names a content file gives
// in "$type" ("Gruvio.PlantHub"). PlantBlueprint is not among them, because PlantHub::Deserialize
// makes its plants itself.
void RegisterCatalogue() {
    engine::TypeRegistry::Register<PlantHub>();
    engine::TypeRegistry::Register<AccessoryHub>();
    engine::TypeRegistry::Register<VoiceToMouthAnimationBlueprint>();
    engine::TypeRegistry::Register<AnimatorMetadata>();
    engine::TypeRegistry::Register<CharacterAnimationCurvesBlueprint>();
    // This type and the limiter can be assets of their own that a plant names by path; written in
    // place in a plant, they are made directly by ReadBlueprintAsset.
    engine::TypeRegistry::Register<BreedConstraintsBlueprint>();
    engine::TypeRegistry::Register<BreedConstraintsLimiterBlueprint>();
    engine::TypeRegistry::Register<ChartPoseHub>();
    engine::TypeRegistry::Register<NurtureEffectsConfiguration>();
}

} // namespace Gruvio

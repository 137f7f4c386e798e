// Breed shaping.
#include "games/plant_lab/character/CrossBreedManager.h"

#include "games/plant_lab/character/CharacterPlant.h"

namespace Gruvio {

void CrossBreedManager::LoadBreedData(const engine::Ref<CharacterPlant>&) {}
void CrossBreedManager::LoadBreedJoints(const engine::Ref<CharacterPlant>&, int) {}
void CrossBreedManager::SetupBreedCurves(const engine::Ref<CharacterPlant>&) {}
void CrossBreedManager::ApplyLimits(const engine::Ref<CharacterPlant>&) {}

} // namespace Gruvio

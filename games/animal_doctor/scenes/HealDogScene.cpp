#include "games/animal_doctor/scenes/ScenePieces.h"
#include "games/animal_doctor/scenes/TreatmentScenes.h"

namespace Pawlo::TreatmentScenes {

void BuildDog() { ScenePieces::BuildTreatmentStandIn("_Heal_Dog"); }

} // namespace Pawlo::TreatmentScenes

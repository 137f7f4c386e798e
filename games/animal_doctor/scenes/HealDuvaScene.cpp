#include "games/animal_doctor/scenes/ScenePieces.h"
#include "games/animal_doctor/scenes/TreatmentScenes.h"

namespace Pawlo::TreatmentScenes {

void BuildDuva() { ScenePieces::BuildTreatmentStandIn("_Heal_Duva"); }

} // namespace Pawlo::TreatmentScenes

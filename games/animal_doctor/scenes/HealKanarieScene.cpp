#include "games/animal_doctor/scenes/ScenePieces.h"
#include "games/animal_doctor/scenes/TreatmentScenes.h"

namespace Pawlo::TreatmentScenes {

void BuildKanarie() { ScenePieces::BuildTreatmentStandIn("_Heal_Kanarie"); }

} // namespace Pawlo::TreatmentScenes

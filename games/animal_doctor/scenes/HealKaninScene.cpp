#include "games/animal_doctor/scenes/ScenePieces.h"
#include "games/animal_doctor/scenes/TreatmentScenes.h"

namespace Pawlo::TreatmentScenes {

void BuildKanin() { ScenePieces::BuildTreatmentStandIn("_Heal_Kanin"); }

} // namespace Pawlo::TreatmentScenes

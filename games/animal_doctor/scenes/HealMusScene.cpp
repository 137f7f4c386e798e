#include "games/animal_doctor/scenes/ScenePieces.h"
#include "games/animal_doctor/scenes/TreatmentScenes.h"

namespace Pawlo::TreatmentScenes {

void BuildMus() { ScenePieces::BuildTreatmentStandIn("_Heal_Mus"); }

} // namespace Pawlo::TreatmentScenes

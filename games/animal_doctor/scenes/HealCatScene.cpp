#include "games/animal_doctor/scenes/ScenePieces.h"
#include "games/animal_doctor/scenes/TreatmentScenes.h"

namespace Pawlo::TreatmentScenes {

void BuildCat() { ScenePieces::BuildTreatmentStandIn("_Heal_Cat"); }

} // namespace Pawlo::TreatmentScenes

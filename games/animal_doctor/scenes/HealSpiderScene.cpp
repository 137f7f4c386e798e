#include "games/animal_doctor/scenes/ScenePieces.h"
#include "games/animal_doctor/scenes/TreatmentScenes.h"

namespace Pawlo::TreatmentScenes {

void BuildSpider() { ScenePieces::BuildTreatmentStandIn("_Heal_Spider"); }

} // namespace Pawlo::TreatmentScenes

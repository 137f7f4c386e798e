// The treatment scene "_Heal_Turtle": for now the plain stand-in (the sick animal, home, and a way on
// to the feeding), until the treatment's own scene is built here.
#include "games/animal_doctor/scenes/ScenePieces.h"
#include "games/animal_doctor/scenes/TreatmentScenes.h"

namespace Pawlo::TreatmentScenes {

void BuildTurtle() { ScenePieces::BuildTreatmentStandIn("_Heal_Turtle"); }

} // namespace Pawlo::TreatmentScenes

// The fifteen treatment scenes ("_Heal_" + the animal's name), each built in its own file around its
// treatment's controller and the art's pieces for it.
#pragma once

#include "games/animal_doctor/Export.h"

namespace Pawlo::TreatmentScenes {

GAMES_ANIMAL_DOCTOR_API void BuildCat();
GAMES_ANIMAL_DOCTOR_API void BuildKanarie();
GAMES_ANIMAL_DOCTOR_API void BuildDog();
GAMES_ANIMAL_DOCTOR_API void BuildDuva();
GAMES_ANIMAL_DOCTOR_API void BuildKanin();
GAMES_ANIMAL_DOCTOR_API void BuildSpider();
GAMES_ANIMAL_DOCTOR_API void BuildMus();
GAMES_ANIMAL_DOCTOR_API void BuildGrodilainen();
GAMES_ANIMAL_DOCTOR_API void BuildLeguan();
GAMES_ANIMAL_DOCTOR_API void BuildMarsvin();
GAMES_ANIMAL_DOCTOR_API void BuildSnakey();
GAMES_ANIMAL_DOCTOR_API void BuildSnigel();
GAMES_ANIMAL_DOCTOR_API void BuildTurtle();
GAMES_ANIMAL_DOCTOR_API void BuildUndulat();
GAMES_ANIMAL_DOCTOR_API void BuildWorm();

} // namespace Pawlo::TreatmentScenes

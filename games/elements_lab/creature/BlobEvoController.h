// BlobEvoController: the run-time tracker of one rule of the current description, rebuilt (with
// no time banked) whenever the controller loads the rules. For VOLTAGE it banks the seconds the
// voltage spends strictly inside (Percent - Range, Percent + Range) and gives them back, never
// below 0, while it is outside; progress is time / Time. Any other rule gives its own progress.
#pragma once

#include "games/elements_lab/Export.h"

#include "games/elements_lab/creature/BlobEvo.h"

#include <utility>

namespace Zintra {

class BlobStatusData;

class GAMES_ELEMENTS_LAB_API BlobEvoController {
public:
    explicit BlobEvoController(BlobEvo e) : evo(std::move(e)) {}

    BlobEvo evo;
    float time = 0.0f;

    // Once per frame per rule while evolution is not locked. A VOLTAGE rule with a Time not above
    // 0 reports 0.
    float EvaluateEvo(const BlobStatusData& status, float deltaTime);
};

} // namespace Zintra

// BlobEvo: one evolution rule of an element: which status value drives it and where its progress
// reaches 1. HEAT, MOTION and COLD read their status fraction (status / 100) over Percent; VOLTAGE
// counts seconds inside a band around Percent (BlobEvoController); MIXING fires only through the
// mixer's explosion and OFF never. Progress is not clamped: it may exceed 1.
#pragma once

#include "games/elements_lab/Export.h"

#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>

namespace Zintra {

class BlobStatusData;

enum class BlobEvoCondition : int32_t { OFF = 0, HEAT = 1, MOTION = 2, COLD = 3, VOLTAGE = 4, MIXING = 5 };

GAMES_ELEMENTS_LAB_API const char* ToString(BlobEvoCondition c);
inline void PrintTo(BlobEvoCondition c, std::ostream* os) { *os << ToString(c); }

struct GAMES_ELEMENTS_LAB_API BlobEvo {
    std::string TargetDescription; // the target element's symbol
    BlobEvoCondition Condition = BlobEvoCondition::OFF;
    float Percent = 1.0f;
    // Whether the target may evolve further in the same scene (else evolution locks after this).
    bool ChainEvo = false;
    bool Secret = false;
    float Time = 1.0f;  // VOLTAGE: seconds inside the band for progress 1
    float Range = 0.1f; // VOLTAGE: half width of the band

    // The rule's own progress from the status (0 for OFF, VOLTAGE and MIXING, and for a Percent
    // that is not above 0).
    float EvaluateEvo(const BlobStatusData& status) const;
};

} // namespace Zintra

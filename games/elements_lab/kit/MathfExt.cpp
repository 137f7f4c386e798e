// The lab's circle constant and its reset with the game's statics.
#include "games/elements_lab/kit/MathfExt.h"

#include "games/elements_lab/base/Statics.h"

#include "engine/io/ProcessState.h"

namespace Zintra {

float MathfExt::TAU = MathfExt::kTau;

namespace {
const bool kMathfExtReset =
    engine::ProcessState::Register(kStaticsScope, engine::ProcessState::Stage::Services, "kit: the circle constant",
                                   [] { MathfExt::TAU = MathfExt::kTau; });
} // namespace

} // namespace Zintra

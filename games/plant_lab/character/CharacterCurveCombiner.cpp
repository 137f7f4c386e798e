// A plant's combined movement curves.
#include "games/plant_lab/character/CharacterCurveCombiner.h"

namespace Gruvio {

CharacterCurveCombiner::CharacterCurveCombiner(engine::Ref<CharacterAnimationCurvesBlueprint> baseCurves)
    : _baseCurves(std::move(baseCurves)) {}

} // namespace Gruvio

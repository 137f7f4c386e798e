// The effects' creature calls bound to the creature's own classes.
#include "games/elements_lab/audio_and_effects/EffectCreature.h"

namespace Zintra {

EffectCreatureHooks EffectCreature::Bound() { return {}; }

} // namespace Zintra

// WorldColors: the one set of callbacks, emptied with the game's statics.
#include "games/inventions/kit/WorldColors.h"

#include "games/inventions/base/Statics.h"

#include "engine/io/ProcessState.h"

namespace Tinkra::Scripts::Utilities {

namespace {
WorldColors& WorldColorsSlot() {
    static WorldColors s;
    return s;
}
const bool kWorldColorsReset =
    engine::ProcessState::Register(kStaticsScope, engine::ProcessState::Stage::Objects,
                                   "utilities: the world's colours", [] { WorldColorsSlot() = WorldColors{}; });
} // namespace

WorldColors& WorldColors::Current() { return WorldColorsSlot(); }

} // namespace Tinkra::Scripts::Utilities

// The k-d tree's search counter and its reset with the game's statics.
#include "games/nature/kit/KdTree.h"

#include "engine/io/ProcessState.h"
#include "games/nature/base/Statics.h"

namespace Feldra {

int KdTreeTest::nodesCount = 0;

namespace {
const bool kKdTreeTestReset =
    engine::ProcessState::Register(kStaticsScope, engine::ProcessState::Stage::Services, "kit: k-d tree test counter",
                                   [] { KdTreeTest::nodesCount = 0; });
} // namespace

} // namespace Feldra

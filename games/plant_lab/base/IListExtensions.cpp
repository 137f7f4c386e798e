// The shared list generator (IListExtensions.h); put back with the game's statics, so a visit
// starts it afresh.
#include "games/plant_lab/base/IListExtensions.h"

#include "games/plant_lab/base/Statics.h"

#include "engine/io/ProcessState.h"

#include <chrono>
#include <memory>

namespace Gruvio {

namespace {
std::unique_ptr<engine::RandomStream>& ListGenerator() {
    static auto* generator = new std::unique_ptr<engine::RandomStream>();
    return *generator;
}
const bool kListGeneratorReset =
    engine::ProcessState::Register(kStaticsScope, engine::ProcessState::Stage::Services, "lists: the shuffle generator",
                                   [] { ListGenerator().reset(); });
} // namespace

engine::RandomStream& IListExtensions::rng() {
    auto& generator = ListGenerator();
    if (!generator) {
        const auto ticks = std::chrono::steady_clock::now().time_since_epoch().count();
        generator = std::make_unique<engine::RandomStream>(static_cast<uint32_t>(ticks));
    }
    return *generator;
}

} // namespace Gruvio

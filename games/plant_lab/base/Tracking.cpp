// The tracking hook's assembly of an event (Tracking.h).
#include "games/plant_lab/base/Tracking.h"

#include "games/plant_lab/base/Statics.h"

#include "engine/io/ProcessState.h"

namespace Gruvio {

namespace {
Tracking::Parameters& AssembledParameters() {
    static auto* parameters = new Tracking::Parameters();
    return *parameters;
}
const bool kTrackingReset =
    engine::ProcessState::Register(kStaticsScope, engine::ProcessState::Stage::Services, "tracking: the last event",
                                   [] { AssembledParameters().clear(); });
} // namespace

void Tracking::SendEvent(const std::string& eventName) { SendEvent(eventName, {}); }

void Tracking::SendEvent(const std::string& /*eventName*/, const std::vector<std::string>& keysAndValues) {
    auto& parameters = AssembledParameters();
    parameters.clear();
    InsertPairsIntoDict(parameters, keysAndValues);
}

void Tracking::InsertPairsIntoDict(Parameters& dict, const std::vector<std::string>& pairs) {
    for (size_t i = 0; i + 1 < pairs.size(); i += 2) dict.try_emplace(pairs[i], pairs[i + 1]);
}

const Tracking::Parameters& Tracking::LastParameters() { return AssembledParameters(); }

} // namespace Gruvio

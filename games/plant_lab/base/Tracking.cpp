// The tracking hook (Tracking.h), over the shared kit's sink.
#include "games/plant_lab/base/Tracking.h"

#include "games/plant_lab/base/Statics.h"

#include "games/kit/scene/TrackingSink.h"

#include "engine/io/ProcessState.h"

namespace Gruvio {

namespace {
// Created on first use and not deleted, so the sink exists whenever an event or the reset below
// asks for it.
GamesKit::TrackingSink& Sink() {
    static auto* sink = new GamesKit::TrackingSink();
    return *sink;
}
// Registration happens while the program's statics are initialised. The lambda looks the sink up
// only when the reset runs, so registering does not create it.
const bool kTrackingReset =
    engine::ProcessState::Register(kStaticsScope, engine::ProcessState::Stage::Services, "tracking: the last event",
                                   [] { Sink().Clear(); });
} // namespace

// The empty braces choose the vector overload, so an event without pairs takes the same path.
void Tracking::SendEvent(const std::string& eventName) { SendEvent(eventName, {}); }

void Tracking::SendEvent(const std::string& eventName, const std::vector<std::string>& keysAndValues) {
    Sink().SendEvent(eventName, keysAndValues);
}

void Tracking::InsertPairsIntoDict(Parameters& dict, const std::vector<std::string>& pairs) {
    GamesKit::TrackingSink::InsertPairsIntoDict(dict, pairs);
}

const Tracking::Parameters& Tracking::LastParameters() { return Sink().LastParameters(); }

} // namespace Gruvio

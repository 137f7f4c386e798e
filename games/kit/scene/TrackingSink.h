// TrackingSink: where a game's play events end. An event's key/value strings are assembled into
// one dictionary and kept until the next event; nothing is sent, stored or logged, so nothing
// leaves the device. Each game holds its own sink and clears it when it is left.
#pragma once

#include "games/kit/scene/Export.h"

#include <map>
#include <string>
#include <vector>

namespace GamesKit {

class GAMES_KIT_SCENE_API TrackingSink {
public:
    using Parameters = std::map<std::string, std::string>;

    void SendEvent(const std::string& eventName);
    // keysAndValues holds key, value, key, value, ...; the event name is not kept.
    void SendEvent(const std::string& eventName, const std::vector<std::string>& keysAndValues);
    // Adds each pair whose key is not in dict yet (a repeated key keeps its first value); a last
    // key without a value is left out.
    static void InsertPairsIntoDict(Parameters& dict, const std::vector<std::string>& pairs);
    // The last event's pairs.
    const Parameters& LastParameters() const { return _parameters; }
    void Clear() { _parameters.clear(); }

private:
    Parameters _parameters;
};

} // namespace GamesKit

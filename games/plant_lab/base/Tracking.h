// Tracking: the hook through which the plant lab reports events (a plant unlocked, the progress
// erased). It assembles each event's parameters and sends them nowhere: nothing leaves the device,
// and nothing is written to the log. The last assembled event is kept until the next one.
#pragma once

#include "games/plant_lab/Export.h"

#include <map>
#include <string>
#include <vector>

namespace Gruvio {

class GAMES_PLANT_LAB_API Tracking {
public:
    using Parameters = std::map<std::string, std::string>; // the shared sink's pairs

    static void SendEvent(const std::string& eventName);
    // keysAndValues holds key, value, key, value, ...
    static void SendEvent(const std::string& eventName, const std::vector<std::string>& keysAndValues);
    // Adds each pair whose key is not in dict yet (a repeated key keeps its first value); a last
    // key without a value is left out.
    static void InsertPairsIntoDict(Parameters& dict, const std::vector<std::string>& pairs);
    // The last event's parameters.
    static const Parameters& LastParameters();
};

} // namespace Gruvio

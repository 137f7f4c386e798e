// The assembly of a play event's pairs (TrackingSink.h).
#include "games/kit/scene/TrackingSink.h"

namespace GamesKit {

void TrackingSink::SendEvent(const std::string& eventName) { SendEvent(eventName, {}); }

void TrackingSink::SendEvent(const std::string& /*eventName*/, const std::vector<std::string>& keysAndValues) {
    _parameters.clear();
    InsertPairsIntoDict(_parameters, keysAndValues);
}

void TrackingSink::InsertPairsIntoDict(Parameters& dict, const std::vector<std::string>& pairs) {
    for (size_t i = 0; i + 1 < pairs.size(); i += 2) dict.try_emplace(pairs[i], pairs[i + 1]);
}

} // namespace GamesKit

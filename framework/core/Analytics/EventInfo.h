// EventInfo: the information of an analytics event, a dictionary from string keys ("Context",
// "Action", "Status", "Error", ...) to values (text, numbers, flags).
#pragma once

#include <nlohmann/json.hpp>

#include <map>
#include <string>

namespace VumoCore::Analytics {

using EventInfo = std::map<std::string, nlohmann::json>;

} // namespace VumoCore::Analytics

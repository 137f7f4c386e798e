// Numbers read from stored clips, curves and controllers. nlohmann's own conversions leave a
// number too large for the field undefined (an int) or endless (a float); these refuse it instead,
// by throwing the reason, which the asset loader reports like any other malformed field.
#pragma once

#include <nlohmann/json.hpp>

#include <string>

namespace engine::anim_internal {

// A finite float; `what` names the field in the reason.
float StoredFloat(const nlohmann::json& value, const std::string& what);
// A whole number within an int (a fraction is cut off, as the plain conversion does).
int StoredInt(const nlohmann::json& value, const std::string& what);
// The same for an optional member of `object`, with `fallback` when it is absent.
float StoredFloat(const nlohmann::json& object, const char* key, float fallback);
int StoredInt(const nlohmann::json& object, const char* key, int fallback);

} // namespace engine::anim_internal

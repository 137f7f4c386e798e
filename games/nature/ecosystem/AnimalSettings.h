// Reading an animal template's sections: each component's settings reader takes its section of
// the asset and keeps its defaults for whatever is missing; what is present but unusable (a wrong
// kind, out of range, not finite) is reported in the reader's words and also keeps the default.
// Ranges are [min, max] arrays, gradients {"keys": [[t, r, g, b], ...]} (or [t, r, g, b, a]),
// curves {"keys": [[t, v], ...]}.
#pragma once

#include "games/nature/Export.h"

#include "engine/core/AnimationCurve.h"
#include "engine/core/Gradient.h"
#include "engine/core/Math.h"

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <vector>

namespace Feldra::Runtime::Nature::AnimalSettings {

// A finite number within [min, max] (inclusive).
GAMES_NATURE_API bool ReadFloat(const nlohmann::json& section, const char* key, float& out,
                                std::vector<std::string>& problems, float min = -1e6f, float max = 1e6f);
GAMES_NATURE_API bool ReadInt(const nlohmann::json& section, const char* key, int& out,
                              std::vector<std::string>& problems, int min = -1000000, int max = 1000000);
GAMES_NATURE_API bool ReadBool(const nlohmann::json& section, const char* key, bool& out,
                               std::vector<std::string>& problems);
GAMES_NATURE_API bool ReadString(const nlohmann::json& section, const char* key, std::string& out,
                                 std::vector<std::string>& problems);
// [a, b], both finite within [min, max]; a may exceed b (a range may be drawn either way).
GAMES_NATURE_API bool ReadRange(const nlohmann::json& section, const char* key, engine::Vector2& out,
                                std::vector<std::string>& problems, float min = -1e6f, float max = 1e6f);
GAMES_NATURE_API bool ReadStrings(const nlohmann::json& section, const char* key, std::vector<std::string>& out,
                                  std::vector<std::string>& problems);
// Colour keys with components in [0, 1] and times in [0, 1]; at least one key.
GAMES_NATURE_API bool ReadGradient(const nlohmann::json& section, const char* key, engine::Gradient& out,
                                   std::vector<std::string>& problems);
// An array of animal kind names ("Fox") as a mask: bit n for kind n.
GAMES_NATURE_API bool ReadAnimalMask(const nlohmann::json& section, const char* key, int& out,
                                     std::vector<std::string>& problems);
// An array of food kind names ("BlueBerry") as a mask: bit n for kind n.
GAMES_NATURE_API bool ReadFoodMask(const nlohmann::json& section, const char* key, int& out,
                                   std::vector<std::string>& problems);
// An array of day-time names ("Night") as a mask: bit n for day-time n.
GAMES_NATURE_API bool ReadDayTimeMask(const nlohmann::json& section, const char* key, int& out,
                                      std::vector<std::string>& problems);
// Keys [t, v] with finite values; at least one key.
GAMES_NATURE_API bool ReadCurve(const nlohmann::json& section, const char* key, engine::AnimationCurve& out,
                                std::vector<std::string>& problems);

} // namespace Feldra::Runtime::Nature::AnimalSettings

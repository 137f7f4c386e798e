// One authored light of the day (a light set) and the reader of the table that lists the sets of
// one day in order. The sets live in the game's bundle as "Light/LightCycle.json":
//
//     {"LightCycle": [{"DayTime": "Day", "SkyTexture": 0, "Duration": 60,
//                      "AmbientPosition": [0, 1, 0], "AmbientColor": [1, 1, 1, 1], ...}, ...]}
//
// Colours are [r, g, b] or [r, g, b, a] from 0 to 1; directions are [x, y, z] Euler angles in
// degrees or an [x, y, z, w] rotation. A table that cannot be used whole (not JSON, no sets, a set
// without a time of day, a duration that is not above 0, a value that is no number) is refused
// with a logged reason, and the day runs on the built-in cycle (DefaultCycle) instead.
#pragma once

#include "games/nature/Export.h"
#include "games/nature/world/DayTime.h"

#include "engine/core/Math.h"

#include <string>
#include <string_view>
#include <vector>

namespace Feldra {

struct GAMES_NATURE_API LightSet {
    Feldra::DayTime DayTime = Feldra::DayTime::Day;
    // Index into the texture controller's sky textures.
    int SkyTexture = 0;
    // Seconds the set lasts before the next one has taken over.
    float Duration = 1.0f;
    engine::Vector3 AmbientPosition{0, 1, 0};
    engine::Color AmbientColor{1, 1, 1, 1};
    float AmbientIntencity = 1.0f;
    float AmbientMinFill = 0.9f;
    engine::Quaternion KeyDirection{1, 0, 0, 0};
    engine::Color KeyColor{1, 1, 1, 1};
    float KeyIntencity = 1.0f;
    engine::Quaternion FillDirection{1, 0, 0, 0};
    engine::Color FillColor{1, 1, 1, 1};
    float FillIntencity = 0.5f;
    float ShadowStrength = 1.0f;
    float ShadowBias = 0.05f;
    // Read and kept; nothing draws a bloom.
    float BloomThreshhold = 1.0f;
    float BloomIntensity = 0.0f;
};

struct GAMES_NATURE_API LightSetTableRead {
    std::vector<LightSet> sets;
    // Empty when the table was used as it stands; else why it was refused (sets is then empty).
    std::string error;
};

class GAMES_NATURE_API LightSetTable {
public:
    // The path of the authored cycle in the game's scoped asset map.
    static constexpr const char* kPath = "Light/LightCycle.json";

    // Reads a table's text; never throws.
    static LightSetTableRead Parse(std::string_view text);
    // The cycle to run from a table's text: its sets, or, with a logged warning naming the reason
    // and `source`, the built-in cycle.
    static std::vector<LightSet> ReadOrDefault(std::string_view text, std::string_view source);
    // The authored cycle from the game's bundle, or the built-in one (logged) when it is missing or bad.
    static std::vector<LightSet> Load();
    // Day, Dusk, Night and Dawn: a warm day, a rosy dusk, a blue moonlit night and a golden dawn.
    static std::vector<LightSet> DefaultCycle();
};

} // namespace Feldra

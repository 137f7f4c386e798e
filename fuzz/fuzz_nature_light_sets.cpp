// Fuzz target: the nature sandbox's light sets table (Feldra::LightSetTable), as the light cycle
// reads it from the bundle. Properties checked: reading never fails hard; a table is accepted whole
// or refused with a reason; what it accepts can run a day (at least one set, every duration above 0
// and finite, a day of at most 100,000 seconds, finite values and unit rotations); and the cycle
// run in its place is never empty.
#include "FuzzSupport.h"

#include "games/nature/world/LightSet.h"

#include <cmath>

namespace {

bool FiniteColour(const engine::Color& c) {
    return std::isfinite(c.r) && std::isfinite(c.g) && std::isfinite(c.b) && std::isfinite(c.a);
}

bool UnitRotation(const engine::Quaternion& q) {
    const float length = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
    return std::fabs(length - 1.0f) < 1e-3f;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    pipkin::fuzz::Prepare();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = pipkin::fuzz::Bytes(data, size);
    const Feldra::LightSetTableRead read = Feldra::LightSetTable::Parse(text);
    if (read.error.empty() == read.sets.empty()) pipkin::fuzz::Fail("a table neither used whole nor refused");
    double day = 0;
    for (const Feldra::LightSet& s : read.sets) {
        if (!(s.Duration > 0.0f) || !std::isfinite(s.Duration)) pipkin::fuzz::Fail("a duration that runs no day");
        if (s.SkyTexture < 0) pipkin::fuzz::Fail("a negative sky texture");
        if (!FiniteColour(s.AmbientColor) || !FiniteColour(s.KeyColor) || !FiniteColour(s.FillColor))
            pipkin::fuzz::Fail("a colour that is no number");
        if (!UnitRotation(s.KeyDirection) || !UnitRotation(s.FillDirection)) pipkin::fuzz::Fail("a bad rotation");
        for (float v : {s.AmbientIntencity, s.AmbientMinFill, s.KeyIntencity, s.FillIntencity, s.ShadowStrength,
                        s.ShadowBias, s.AmbientPosition.x, s.AmbientPosition.y, s.AmbientPosition.z})
            if (!std::isfinite(v)) pipkin::fuzz::Fail("a value that is no number");
        day += s.Duration;
    }
    if (day > 100000.0) pipkin::fuzz::Fail("a day too long to count");
    if (Feldra::LightSetTable::ReadOrDefault(text, "fuzz").empty()) pipkin::fuzz::Fail("no day to run");
    return 0;
}

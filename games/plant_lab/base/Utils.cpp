// Utils bodies (Utils.h).
#include "games/plant_lab/base/Utils.h"

#include "games/plant_lab/base/Timestamp.h"

#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

#include <algorithm>
#include <cmath>

namespace Gruvio {

namespace {
// The low bound is tested first, so it wins where the bounds cross: with lo 2 and hi 1, 1.5 gives
// 2. NaN fails both tests and comes back unchanged.
float ClampUtil(float x, float lo, float hi) { return x < lo ? lo : (x > hi ? hi : x); }

engine::Vector3 NormalisedOrZero(const engine::Vector3& v) {
    const float length = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
    // A vector too short to divide by reliably gives zero, and so does one with a NaN component,
    // because the comparison is then false.
    return length > 1e-5f ? v / length : engine::Vector3(0.0f);
}
} // namespace

float Utils::RandomSign() { return 2.0f * engine::Random::Range(0.0f, 1.0f) - 1.0f > 0.5f ? -1.0f : 1.0f; }

// The draws fill a cube, not a ball, so directions towards its corners come up more often than
// those along the axes.
engine::Vector3 Utils::RandomDirection() {
    const float x = engine::Random::Range(-1.0f, 1.0f);
    const float y = engine::Random::Range(-1.0f, 1.0f);
    const float z = engine::Random::Range(-1.0f, 1.0f);
    return NormalisedOrZero({x, y, z});
}

engine::Vector3 Utils::RandomRange(const engine::Vector3& range) {
    // x and y are drawn in statements of their own, ahead of z, to fix the order in which the
    // stream is used; reordering them changes every seeded result.
    const float x = engine::Random::Range(-range.x, range.x);
    const float y = engine::Random::Range(-range.y, range.y);
    return {x, y, engine::Random::Range(-range.z, range.z)};
}

engine::Vector3 Utils::RandomPaddedRange(const engine::Vector3& range, float padding) {
    // The sign of range is kept: with padding 0.8, a range of 10 gives 8 to 10 and one of -10
    // gives -10 to -8.
    const float x = range.x * engine::Random::Range(padding, 1.0f);
    const float y = range.y * engine::Random::Range(padding, 1.0f);
    return {x, y, range.z * engine::Random::Range(padding, 1.0f)};
}

engine::Vector3 Utils::Random0Range(const engine::Vector3& range) {
    const float x = engine::Random::Range(0.0f, range.x);
    const float y = engine::Random::Range(0.0f, range.y);
    return {x, y, engine::Random::Range(0.0f, range.z)};
}

engine::Vector3 Utils::RandomDonut(float min, float max) {
    const engine::Vector3 direction = RandomDirection();
    // This is the fourth draw from the stream. A zero direction stays zero whatever the distance,
    // even when |min| is above 0.
    return direction * engine::Random::Range(std::fabs(min), std::fabs(max));
}

bool Utils::IsNan(const engine::Vector3& v) { return std::isnan(v.x) || std::isnan(v.y) || std::isnan(v.z); }

float Utils::Remap(float value, float originalMin, float originalMax, float targetMin, float targetMax) {
    // The two original bounds must differ, as their difference is the divisor. Remap(25, 10, 20,
    // 0, 100) gives 150, past the target range.
    return (value - originalMin) / (originalMax - originalMin) * (targetMax - targetMin) + targetMin;
}

float Utils::XZDistance(const engine::Vector3& a, const engine::Vector3& b) {
    const float dx = a.x - b.x, dz = a.z - b.z;
    return std::sqrt(dx * dx + dz * dz);
}

std::vector<int> Utils::PopulateIndexArray(int n) {
    std::vector<int> out;
    for (int i = 0; i < n; ++i) out.push_back(i);
    return out;
}

engine::Vector3 Utils::MemberWiseClamp(const engine::Vector3& a, const engine::Vector3& min,
                                       const engine::Vector3& max) {
    return {ClampUtil(a.x, min.x, max.x), ClampUtil(a.y, min.y, max.y), ClampUtil(a.z, min.z, max.z)};
}

engine::Vector3 Utils::MemberWiseClamp(const engine::Vector3& a, float min, float max) {
    return MemberWiseClamp(a, engine::Vector3(min), engine::Vector3(max));
}

engine::Vector3 Utils::MemberWiseLerp(const engine::Vector3& a, const engine::Vector3& b, const engine::Vector3& l) {
    return a + (b - a) * l;
}

engine::Vector3 Utils::MemberWiseLerp(const engine::Vector3& a, const engine::Vector3& b, float l) {
    return a + (b - a) * l;
}

float Utils::Lerp(const engine::Vector2& minMax, float t) {
    return minMax.x + (minMax.y - minMax.x) * ClampUtil(t, 0.0f, 1.0f);
}

float Utils::Sign(float a) {
    const float magnitude = std::fabs(a);
    // The relative term never exceeds the magnitude, so the absolute one decides: only values
    // under eight of the smallest denormals count as zero. NaN passes this test and ends as -1.
    if (magnitude < std::max(1e-6f * magnitude, 8.0f * 1.401298e-45f)) return 0.0f;
    return a >= 0.0f ? 1.0f : -1.0f;
}

void Utils::SetColorSetOnRenderer(engine::Renderer& renderer, const std::array<engine::Color32, 4>& colorSet) {
    static const char* const kColorNames[] = {"_Color1", "_Color2", "_Color3", "_Color4"};
    for (const auto& material : renderer.materials()) {
        if (!material) continue;
        for (size_t i = 0; i < colorSet.size(); ++i) material->SetColor(kColorNames[i], engine::Color(colorSet[i]));
    }
}

int Utils::NextBelow(engine::RandomStream& random, int n) {
    // Returns before drawing, so an empty range leaves the generator where it was.
    if (n <= 0) return 0;
    // Scales a 32-bit draw by n and keeps the high half: for n = 6, 0x80000000 gives 3 and
    // 0xFFFFFFFF gives 5. The product needs 64 bits, hence the casts before multiplying.
    return static_cast<int>((static_cast<uint64_t>(random.Next()) * static_cast<uint64_t>(n)) >> 32);
}

// Equal clock readings give equal seeds, so two unseeded shuffles of the same length at one
// reading produce the same order.
uint32_t Utils::ClockSeed() { return static_cast<uint32_t>(static_cast<uint64_t>(Timestamp::Now()) & 0xFFFFFFFFu); }

} // namespace Gruvio

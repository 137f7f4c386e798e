// Mathf::PerlinNoise: gradient noise on the integer lattice with a quintic fade. The lattice's
// permutation is shuffled once from a fixed seed, so every run and machine sees the same field.
#include "engine/core/Math.h"

#include <array>
#include <cstdint>

namespace engine::Mathf {

namespace {

// 256 entries shuffled by a fixed linear congruential sequence, doubled to skip a wrap.
const std::array<uint8_t, 512>& Permutation() {
    static const std::array<uint8_t, 512> table = [] {
        std::array<uint8_t, 256> p{};
        for (int i = 0; i < 256; ++i) p[i] = static_cast<uint8_t>(i);
        uint32_t state = 0x2545F491u;
        for (int i = 255; i > 0; --i) {
            state = state * 1664525u + 1013904223u;
            const int j = static_cast<int>((state >> 8) % static_cast<uint32_t>(i + 1));
            std::swap(p[i], p[j]);
        }
        std::array<uint8_t, 512> out{};
        for (int i = 0; i < 512; ++i) out[i] = p[i & 255];
        return out;
    }();
    return table;
}

float Fade(float t) { return t * t * t * (t * (t * 6.0f - 15.0f) + 10.0f); }

// One of eight gradients (the axes and diagonals) dotted with the offset from the lattice point.
float Gradient(int hash, float x, float y) {
    switch (hash & 7) {
    case 0: return x + y;
    case 1: return -x + y;
    case 2: return x - y;
    case 3: return -x - y;
    case 4: return x;
    case 5: return -x;
    case 6: return y;
    default: return -y;
    }
}

} // namespace

float PerlinNoise(float x, float y) {
    if (!std::isfinite(x) || !std::isfinite(y)) return 0.5f;
    const auto& p = Permutation();
    const float fx = std::floor(x), fy = std::floor(y);
    const int xi = static_cast<int>(static_cast<int64_t>(fx) & 255),
              yi = static_cast<int>(static_cast<int64_t>(fy) & 255);
    const float dx = x - fx, dy = y - fy;
    const float u = Fade(dx), v = Fade(dy);
    const int a = p[xi] + yi, b = p[xi + 1] + yi;
    const float n00 = Gradient(p[a], dx, dy), n10 = Gradient(p[b], dx - 1.0f, dy);
    const float n01 = Gradient(p[a + 1], dx, dy - 1.0f), n11 = Gradient(p[b + 1], dx - 1.0f, dy - 1.0f);
    const float n = LerpUnclamped(LerpUnclamped(n00, n10, u), LerpUnclamped(n01, n11, u), v);
    // The diagonal gradients reach about +-1 in the middle of a cell.
    return Clamp01(0.5f + 0.5f * n);
}

} // namespace engine::Mathf

// Random: xoshiro128** seeded through splitmix32.
#include "engine/core/Random.h"

#include <chrono>

namespace engine {

namespace {
// Advances the caller's x as well as returning a word, so repeated calls on one variable walk a
// sequence.
uint32_t SplitMix(uint32_t& x) {
    uint32_t z = (x += 0x9E3779B9u);
    z = (z ^ (z >> 16)) * 0x85EBCA6Bu;
    z = (z ^ (z >> 13)) * 0xC2B2AE35u;
    return z ^ (z >> 16);
}
// k must stay within 1 to 31: at 0 the right shift would be by 32, which is undefined.
uint32_t Rotl(uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }

// Never deleted, so draws still work during static destruction. The clock seed holds until
// InitState or SetState.
RandomStream& Shared() {
    static RandomStream* s =
        new RandomStream(static_cast<uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    return *s;
}
} // namespace

void RandomStream::Seed(uint32_t seed) {
    for (uint32_t& s : m_State) s = SplitMix(seed);
    // An all-zero state would yield zeros forever, since xor, shift and rotate keep it at zero.
    if ((m_State[0] | m_State[1] | m_State[2] | m_State[3]) == 0) m_State[0] = 1;
}

uint32_t RandomStream::Next() {
    // Result and t both read m_State[1] before the xors below change it.
    const uint32_t result = Rotl(m_State[1] * 5, 7) * 9;
    const uint32_t t = m_State[1] << 9;
    m_State[2] ^= m_State[0];
    m_State[3] ^= m_State[1];
    m_State[1] ^= m_State[2];
    m_State[0] ^= m_State[3];
    m_State[2] ^= t;
    m_State[3] = Rotl(m_State[3], 11);
    return result;
}

void Random::InitState(uint32_t seed) { Shared().Seed(seed); }
Random::State Random::GetState() {
    const RandomStream& s = Shared();
    return {{s.m_State[0], s.m_State[1], s.m_State[2], s.m_State[3]}};
}
void Random::SetState(const State& state) {
    RandomStream& s = Shared();
    for (int i = 0; i < 4; ++i) s.m_State[i] = state.words[i];
    if ((s.m_State[0] | s.m_State[1] | s.m_State[2] | s.m_State[3]) == 0) s.m_State[0] = 1;
}
uint32_t Random::Next() { return Shared().Next(); }
float Random::value() { return Shared().value(); }
float Random::Range(float min, float max) { return min + (max - min) * value(); }
int Random::Range(int min, int max) {
    if (max <= min) return min;
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
    // Scales a 32-bit draw by the span and keeps the high word: for Range(0, 10), a draw of
    // 0x80000000 gives 5 and 0xFFFFFFFF gives 9, so max is never returned.
    return static_cast<int>(min + static_cast<int64_t>((static_cast<uint64_t>(Next()) * span) >> 32));
}
Vector2 Random::insideUnitCircle() {
    for (;;) {
        Vector2 p(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
        // Points in the square's corners are redrawn, so one call may take several pairs from the
        // stream.
        if (glm::dot(p, p) <= 1.0f) return p;
    }
}
Vector3 Random::insideUnitSphere() {
    for (;;) {
        Vector3 p(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
        if (glm::dot(p, p) <= 1.0f) return p;
    }
}
Vector3 Random::onUnitSphere() {
    for (;;) {
        Vector3 p = insideUnitSphere();
        const float l = glm::length(p);
        // A point too near the centre is redrawn, as dividing by its tiny length would be
        // imprecise or divide by zero.
        if (l > 1e-4f) return p / l;
    }
}

} // namespace engine

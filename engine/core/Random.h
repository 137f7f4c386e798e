// Random: the process's one stream of game randomness (uniform values, ranges, points in the unit
// circle and sphere). InitState fixes the stream, so a test or a replay sees the same draws every
// run. Main thread only.
#pragma once

#include "engine/core/Export.h"

#include "engine/core/Math.h"

#include <cstdint>

namespace engine {

class ENGINE_CORE_API Random {
public:
    static void InitState(uint32_t seed);
    // Uniform in [0, 1], both ends included.
    static float value();
    // Uniform in [min, max] (either order).
    static float Range(float min, float max);
    // Uniform in [min, max) for integers; min when max <= min.
    static int Range(int min, int max);
    static Vector2 insideUnitCircle();
    static Vector3 insideUnitSphere();
    static Vector3 onUnitSphere();

    // The stream's place, to put back: what draws from the stream in between (a sound's choice of
    // clip made by an effect) then leaves the game's own later draws as they were.
    struct State {
        uint32_t words[4];
    };
    static State GetState();
    static void SetState(const State& state);

private:
    static uint32_t Next();
};

// A stream of its own (a particle system's), with the same draws as Random for the same seed.
class ENGINE_CORE_API RandomStream {
public:
    explicit RandomStream(uint32_t seed = 0x9E3779B9u) { Seed(seed); }
    void Seed(uint32_t seed);
    uint32_t Next();
    float value() { return static_cast<float>(Next() >> 8) / static_cast<float>(0xFFFFFF); }
    float Range(float a, float b) { return a + (b - a) * value(); }

private:
    friend class Random;
    uint32_t m_State[4]{};
};

} // namespace engine

// Utils: the plant lab's math, random and array helpers. Random draws come from the engine's one
// seedable stream (engine/core/Random.h: floats in [a, b] with both ends included, integers in
// [a, b) with the upper end excluded), in the order x, y, z, so that a seeded stream gives the same
// plant every run.
//
// Kept as the game's later parts expect it: RandomSign gives -1 one time in four.
#pragma once

#include "games/plant_lab/Export.h"

#include "games/kit/tween/SoftClamp.h"

#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/core/Routine.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

namespace engine {
class Renderer;
class Transform;
} // namespace engine

namespace Gruvio {

struct GAMES_PLANT_LAB_API Utils {
    // The wait for the end of the frame, for routines (co_await Utils::waitForEndOfFrame).
    static constexpr engine::WaitForEndOfFrame waitForEndOfFrame{};

    // -1 when 2r - 1 > 0.5 for r drawn in [0, 1] (r > 0.75), else +1.
    static float RandomSign();
    // A draw in [-1, 1] per component, normalised (zero when its length is 1e-5 or less).
    static engine::Vector3 RandomDirection();
    // Per component a draw in [-range, range].
    static engine::Vector3 RandomRange(const engine::Vector3& range);
    // Per component range times a draw in [padding, 1].
    static engine::Vector3 RandomPaddedRange(const engine::Vector3& range, float padding);
    // Per component a draw in [0, range].
    static engine::Vector3 Random0Range(const engine::Vector3& range);
    // RandomDirection() times a draw in [|min|, |max|], the direction drawn first.
    static engine::Vector3 RandomDonut(float min, float max);
    static bool IsNan(const engine::Vector3& v);
    // Every component finite (no NaN, no infinity).
    static bool IsFinite(const engine::Vector3& v) {
        return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
    }
    // Maps value from [originalMin, originalMax] to [targetMin, targetMax], not clamped.
    static float Remap(float value, float originalMin, float originalMax, float targetMin, float targetMax);
    static float XZDistance(const engine::Vector3& a, const engine::Vector3& b);
    // 0, 1, ..., n - 1 (empty for n <= 0).
    static std::vector<int> PopulateIndexArray(int n);

    // The soft clamps (games/kit/tween/SoftClamp.h).
    static float SoftClamp(float value, float target, engine::Vector2 minMax, float dampeningDistance) {
        return GamesKit::SoftClamp(value, target, minMax, dampeningDistance);
    }
    static float SoftClampPositional(float target, engine::Vector2 minMax, float dampeningDistance) {
        return GamesKit::SoftClampPositional(target, minMax, dampeningDistance);
    }
    static float SoftClampPositional(float target, engine::Vector2 minMax, engine::Vector2 dampening) {
        return GamesKit::SoftClampPositional(target, minMax, dampening);
    }

    // Each component clamped to [min, max] (of the same component).
    static engine::Vector3 MemberWiseClamp(const engine::Vector3& a, const engine::Vector3& min,
                                           const engine::Vector3& max);
    static engine::Vector3 MemberWiseClamp(const engine::Vector3& a, float min, float max);
    // a + (b - a) * l per component, l not clamped.
    static engine::Vector3 MemberWiseLerp(const engine::Vector3& a, const engine::Vector3& b, const engine::Vector3& l);
    static engine::Vector3 MemberWiseLerp(const engine::Vector3& a, const engine::Vector3& b, float l);
    // minMax.x + (minMax.y - minMax.x) * t, t clamped to [0, 1].
    static float Lerp(const engine::Vector2& minMax, float t);
    // 0 for zero (and the very smallest denormals), else 1 for a >= 0 and -1 below.
    static float Sign(float a);

    // Sets "_Color1" to "_Color4" of every material of the renderer (its own copies) to the four
    // colours of the set.
    static void SetColorSetOnRenderer(engine::Renderer& renderer, const std::array<engine::Color32, 4>& colorSet);

    // Fisher-Yates from the end. Without a generator the engine's stream is first seeded with the
    // low 32 bits of the game clock (Timestamp::Now) and draws from it.
    template <class T>
    static void ShuffleArray(std::vector<T>& array, engine::RandomStream* random = nullptr) {
        if (!random) engine::Random::InitState(ClockSeed());
        for (size_t i = array.size(); i-- > 1;) {
            const int bound = static_cast<int>(i) + 1;
            const size_t j = static_cast<size_t>(random ? NextBelow(*random, bound) : engine::Random::Range(0, bound));
            std::swap(array[i], array[j]);
        }
    }
    // A generator's next integer in [0, n) (0 for n <= 0).
    static int NextBelow(engine::RandomStream& random, int n);

    // Debug drawing: nothing in the game.
    static void DrawRotation(const engine::Vector3&, const engine::Quaternion&, float) {}
    static void DrawTransformHierarchy(const engine::Transform&) {}
    static void DrawWireCube(const engine::Vector3&, const engine::Vector3&, const engine::Color&, float) {}

private:
    static uint32_t ClockSeed();
};

} // namespace Gruvio

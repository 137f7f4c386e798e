// The house objects' own random draws (lightning, the spider), kept apart from the game's shared
// stream so that adding an object to a room never changes what the people in it do.
#pragma once

#include "games/ghost_house/Export.h"

#include "engine/core/Random.h"

#include <cstdint>

namespace Wispen {

struct GAMES_GHOST_HOUSE_API HouseRandom {
    static engine::RandomStream& Stream() {
        static engine::RandomStream stream;
        return stream;
    }
    static void Seed(uint32_t seed) { Stream().Seed(seed); }
    static float value() { return Stream().value(); }
    static float Range(float min, float max) { return Stream().Range(min, max); }
    // An index in [min, max) (min when the range is empty).
    static int Range(int min, int max) {
        if (max <= min) return min;
        return min + static_cast<int>(Stream().Next() % static_cast<uint32_t>(max - min));
    }
};

} // namespace Wispen

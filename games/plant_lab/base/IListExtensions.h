// Shuffling a list with the game's one shared list generator (seeded from the clock on first use):
// while n > 1, k is drawn in [0, n), n goes down by one and the elements at k and n swap. A list of
// fewer than two elements draws nothing.
#pragma once

#include "games/plant_lab/Export.h"

#include "engine/core/Random.h"

#include <utility>
#include <vector>

namespace Gruvio {

struct GAMES_PLANT_LAB_API IListExtensions {
    // The shared generator.
    static engine::RandomStream& rng();

    template <class T>
    static void Shuffle(std::vector<T>& list) {
        size_t n = list.size();
        while (n > 1) {
            const size_t k = static_cast<size_t>((static_cast<uint64_t>(rng().Next()) * n) >> 32);
            --n;
            std::swap(list[k], list[n]);
        }
    }
};

} // namespace Gruvio

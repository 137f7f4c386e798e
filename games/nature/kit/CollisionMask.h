// The kind bits of the terrain library's collision entries. An entry carries one or more bits; a
// masked query matches an entry when the entry's bits and the query's mask share a bit. Trees
// place Tree and TreeStem circles, undergrowth SubFoilage (with SolidSubFoilage for solid kinds),
// animals Animal, food Food; nothing places Nest, though some queries include it.
#pragma once

namespace Feldra {

struct CollisionMask {
    static constexpr int Tree = 1;
    static constexpr int TreeStem = 2;
    static constexpr int Animal = 4;
    static constexpr int SubFoilage = 8;
    static constexpr int SolidSubFoilage = 16;
    static constexpr int Food = 32;
    static constexpr int Nest = 64;
};

} // namespace Feldra

// One voxel of the workshop's world, as a value copied on every read and write: its type (0 empty,
// else its colour index + 1), the faces its chunk draws and a position the characters carry along
// when they lift and place blocks (the store copies it in and hands it back, never reads it).
#pragma once

#include <cstdint>

namespace Tinkra::Scripts::Voxels {

// The faces of a block its chunk draws, as bits of Block::display.
struct BlockDisplay {
    static constexpr int32_t showTop = 1;
    static constexpr int32_t showRight = 2; // the +x face
    static constexpr int32_t showLeft = 4;  // the -x face
    static constexpr int32_t showBottom = 8;
    static constexpr int32_t showBack = 16;  // the +z face
    static constexpr int32_t showFront = 32; // the -z face
    static constexpr int32_t all = 63;
};

struct Block {
    uint8_t type = 0;
    int32_t display = 0;
    int32_t x = 0, y = 0, z = 0;

    bool empty() const { return type == 0; }
    bool operator==(const Block&) const = default;
};

} // namespace Tinkra::Scripts::Voxels

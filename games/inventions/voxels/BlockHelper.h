// BlockHelper: the face builders of the block and ground meshes. Each face is a quad of four
// vertices with the triangles (P1, P2, P3) and (P3, P4, P1); a corner with count n on a face of
// darkness d and factor f is darkened by t = clamp(n f + d, 0, 1).
#pragma once

#include "games/inventions/Export.h"

#include "engine/core/Math.h"

#include <cstdint>
#include <vector>

namespace Tinkra::Scripts::Voxels {

// The lists a chunk's mesh is made from, kept between rebuilds so that their room is reused.
struct MeshLists {
    std::vector<engine::Vector3> vertices;
    std::vector<int> triangles;
    std::vector<engine::Vector2> uvs;
    std::vector<engine::Color32> colors;
    void Clear() {
        vertices.clear();
        triangles.clear();
        uvs.clear();
        colors.clear();
    }
};

class GAMES_INVENTIONS_API BlockHelper {
public:
    static constexpr float blockFactor = 0.1f;
    static constexpr float groundFactor = 0.075f;
    static constexpr float rightDarkness = 0.15f, leftDarkness = 0.09f, frontDarkness = 0.18f, backDarkness = 0.05f;

    // One face each, for the local block (x, y, z) drawn in `color` with the four corner counts.
    static void AddTopSide(MeshLists& m, int x, int y, int z, const engine::Color& color, const uint8_t* n);
    static void AddBottomSide(MeshLists& m, int x, int y, int z, const engine::Color& color);
    static void AddRightSide(MeshLists& m, int x, int y, int z, const engine::Color& color, const uint8_t* n);
    static void AddLeftSide(MeshLists& m, int x, int y, int z, const engine::Color& color, const uint8_t* n);
    static void AddBackSide(MeshLists& m, int x, int y, int z, const engine::Color& color, const uint8_t* n);
    static void AddFrontSide(MeshLists& m, int x, int y, int z, const engine::Color& color, const uint8_t* n);
    // A ground cell one unit above y (no texture coordinates: the ground keeps its own).
    static void AddGroundSide(MeshLists& m, int x, int y, int z, const engine::Color& color, const uint8_t* n);
    static void addColors(MeshLists& m, const engine::Color& color, const uint8_t* n, float darkness, float factor);
    static void addUvs(MeshLists& m);
    // The colour of a corner: darkened by clamp(n factor + darkness, 0, 1).
    static engine::Color32 Shade(const engine::Color& color, int n, float darkness, float factor);
};

} // namespace Tinkra::Scripts::Voxels

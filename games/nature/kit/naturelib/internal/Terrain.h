// The height field of one map and everything drawn or asked of it: the initial noise terrain,
// the raise and dig edit with its neighbour limit, the vertex data of segment grounds, border
// skirts, water and water skirts, and height, normal, slope and ray queries.
//
// Heights live at the corners of a grid of segments x subSegments cells a side; each cell is drawn
// as four triangles around its centre, whose height is the mean of its corners, and every height
// query answers the height of exactly those triangles. Callers have checked their arguments
// (NatureLibApi.cpp); the map trusts ids, sides and array sizes.
#pragma once

#include "games/nature/kit/naturelib/NatureLib.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace naturelib {

struct Vec2f {
    float x = 0, z = 0;
};

struct Vec3f {
    float x = 0, y = 0, z = 0;
};

class Terrain {
public:
    // False when the configuration cannot make a map (counts out of range, values not finite).
    static bool Accepts(const NatureLibMapConfig& config);
    Terrain(const NatureLibMapConfig& config, uint32_t seed);

    const NatureLibMapConfig& config() const { return m_Config; }
    int segmentCount() const { return m_Config.segments * m_Config.segments; }
    // The segment holding (x, z), clamped into the map: x or z = size lies in the last column or row.
    int SegmentAt(float x, float z) const;
    // Whether the segment touches map border side (0 z = 0, 1 x = 0, 2 z = size, 3 x = size).
    bool OnBorder(int segmentId, int side) const;

    void InitGround(int segmentId, NatureLibVector3* vertices, NatureLibVector2* uv, NatureLibVector3* normals,
                    int32_t* indices, int textureSegments, float& minY, float& maxY) const;
    void UpdateGround(int segmentId, NatureLibVector3* vertices, NatureLibVector3* normals, float& minY,
                      float& maxY) const;
    void InitEdge(int segmentId, int side, bool water, NatureLibVector3* vertices, NatureLibVector2* uv,
                  NatureLibVector3* normals, int32_t* indices) const;
    void UpdateEdge(int segmentId, int side, bool water, NatureLibVector3* vertices, NatureLibVector2* uv) const;
    void InitWater(int segmentId, NatureLibVector3* vertices, NatureLibVector3* normals, int32_t* indices) const;

    // Edits the heights and lists the changed segments (ascending ids) in `changed`.
    void Raise(float x, float z, float radius, float strength, float smoothStrength, float resistance,
               std::vector<int32_t>& changed);

    float Depth(float x, float z) const;
    Vec3f Normal(float x, float z) const;
    float Pitch(float x, float z, float length, float headingDegrees) const;
    Vec3f PointByRay(Vec3f origin, Vec3f direction, float precision, int maxIterations) const;
    void GroundStatistics(float x, float z, float radius, int& water, int& mid, int& mountain) const;

    float gridMinY() const { return m_GridMinY; }
    float gridMaxY() const { return m_GridMaxY; }

private:
    int Cells() const { return m_Cells; }
    float H(int i, int j) const { return m_Heights[static_cast<size_t>(j) * (m_Cells + 1) + i]; }
    float& H(int i, int j) { return m_Heights[static_cast<size_t>(j) * (m_Cells + 1) + i]; }
    Vec3f CornerNormal(int i, int j) const;
    // The triangle of the cell under (x, z), as three (x, y, z) corners with their normals'
    // weights: heights and normals interpolate over it.
    void Locate(float x, float z, int& ci, int& cj, float& u, float& v) const;
    void Generate(uint32_t seed);
    void LimitSlopes(std::vector<int>& touched, bool raising);
    void UpdateBounds();
    Vec3f EdgePoint(int segmentId, int side, int k, float& along) const;

    NatureLibMapConfig m_Config{};
    int m_Cells = 0;
    float m_Cell = 1;
    float m_Floor = 0, m_Ceiling = 0;
    std::vector<float> m_Heights;
    std::vector<uint8_t> m_Mark; // scratch of Raise, one per corner
    float m_GridMinY = 0, m_GridMaxY = 0;
};

} // namespace naturelib

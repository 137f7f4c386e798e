// The mesh slicer the knife cuts food with: a triangle mesh split by a plane into two halves A and B,
// each new vertex on the cut with a texture coordinate, normal and colour interpolated along its
// edge, and, when asked, each half's cut closed with flat cap faces textured from a region of the
// food's texture (one fan for the whole cut, or one fan per separate cut outline for meshes that
// are not convex).
//
// Plain arithmetic, no scene objects. All buffers are made once and reused, so a slice allocates
// nothing in the common case; one slice at a time, on the main thread. A half holds at most
// SliceGroup::BUFFER_SIZE vertices and a slice at most Slicer::BUFFER_SIZE distinct cut points: a
// cut that would pass either, or that names a vertex the mesh does not have, or a position that is
// not finite, returns zero counts and writes nothing past the buffers.
#pragma once

#include "games/sushi/Export.h"

#include "engine/core/Math.h"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace Maroki {

// The vertices and triangles of one half of a cut.
class GAMES_SUSHI_API SliceGroup {
public:
    static constexpr int BUFFER_SIZE = 8192;

    SliceGroup();

    int verticesIt = 0;
    int indicesIt = 0;
    // The half's indices of the two cut points of the triangle being split.
    std::array<int, 2> intersections{};
    // The half's cut vertices (the first cutVerticesIt used) and cap vertices (verticesCacheIt).
    std::vector<int> cutVertices;
    int cutVerticesIt = 0;
    std::vector<int> verticesCache;
    int verticesCacheIt = 0;
    // The mesh data; the four vertex lists stay equal in length.
    std::vector<engine::Vector3> vertices;
    std::vector<engine::Vector3> normals;
    std::vector<engine::Vector2> UVs;
    std::vector<engine::Color32> vertexColors;
    std::vector<int> indices;
    // Each vertex's position rounded down to the 0.01 grid.
    std::vector<engine::Vector3> verticesHashed;
    // Set when an add was refused because the half is full; cleared by ResetIterators.
    bool overflowed = false;

    void ResetIterators();
    // Each returns the index of the vertex added or found, or -1 when the half is full.
    int AddVertexWithUVAndNormal(const engine::Vector3& vertex, const engine::Vector2& uv,
                                 const engine::Vector3& normal, const engine::Color32& color);
    // The recorded cut vertex with exactly this position and texture coordinate, else a new one.
    int AddCutVertexWithUVAndNormal(const engine::Vector3& vertex, const engine::Vector2& uv,
                                    const engine::Vector3& normal, const engine::Color32& color);
    // The recorded cap vertex on the same 0.01 grid cell, else a new one holding the position only
    // (the caller sets its texture coordinate, normal and colour with the Add...At calls).
    int AddVertexCaching(const engine::Vector3& vertex);
    // Replace the value at `it` when the list is longer, else append.
    void AddUVAt(const engine::Vector2& uv, int it);
    void AddNormalAt(const engine::Vector3& normal, int it);
    void AddColorAt(const engine::Color32& color, int it);
    void AddTriangle(int a, int b, int c);
    void AddTriangle(const std::array<int, 3>& tris) { AddTriangle(tris[0], tris[1], tris[2]); }
    int AddVertex(const engine::Vector3& vertex);
    void AddVertexAt(const engine::Vector3& vertex, int index);
    engine::Vector3 GetVertex(int it) const;

    // floor(c * 100) * 0.01 per coordinate.
    static engine::Vector3 Hash(const engine::Vector3& v);

private:
    bool Full();
};

// The counts of the last slice and the centre of its cap.
struct MeshSlicerOutput {
    // Each side's vertices, cut and cap vertices included.
    int verticesACount = 0;
    int verticesBCount = 0;
    int indicesACount = 0;
    int indicesBCount = 0;
    // How many of the mesh's own vertices went to each side (a line that misses the mesh leaves
    // one of them at 0).
    int meshVerticesACount = 0;
    int meshVerticesBCount = 0;
    float hullCenterX = 0.0f;
    float hullCenterY = 0.0f;
    float hullCenterZ = 0.0f;
};

// The mesh the slicer cuts: positions, a triangle list, and per vertex a texture coordinate, a
// normal and a colour (a missing one reads as zero).
struct SliceSource {
    std::span<const engine::Vector3> vertices;
    std::span<const int> indices;
    std::span<const engine::Vector2> UVs;
    std::span<const engine::Vector3> normals;
    std::span<const engine::Color32> vertexColor;
};

// How the cut is made and capped.
struct SliceSettings {
    // Two points of the cut line in the mesh's space.
    engine::Vector3 sliceStart{0.0f};
    engine::Vector3 sliceEnd{0.0f};
    // Accepted for the knife; the cap's texture axis is chosen from the cut itself.
    bool horizontal = false;
    // Swaps the two texture axes of the cap.
    bool flipOrientation = false;
    // The box that maps cap positions to texture coordinates (the whole food's bounds).
    engine::Vector3 min{0.0f};
    engine::Vector3 max{0.0f};
    // The cap's texture region: offset + tilling * (position normalised in the box).
    engine::Vector2 offset{0.0f};
    engine::Vector2 tilling{1.0f};
    bool fillInCenter = false;
    // Pushes cap vertices slightly off the cut plane (a filling inside a roll).
    bool offsetCenter = false;
    float offsetPushSign = 0.0f;
    // One cap fan per separate cut outline instead of a single one.
    bool concaveMesh = false;
};

class GAMES_SUSHI_API Slicer {
public:
    static constexpr int BUFFER_SIZE = 3000;
    static constexpr int CUT_VERTICES_SIZE = 300;
    static constexpr int CUT_EDGES_SIZE = 300;
    static constexpr int HULLS_SIZE = 5;
    // Edges past this many have no known neighbours and walk alone as outlines.
    static constexpr int EDGE_NEIGHBOURS_SIZE = 150;

    // Cuts the mesh; afterwards sliceA() and sliceB() hold the halves until the next call.
    static MeshSlicerOutput SliceMesh(const SliceSource& source, const SliceSettings& settings);

    static SliceGroup& sliceA();
    static SliceGroup& sliceB();
    static const MeshSlicerOutput& outputData();
    // The cut segments of the last slice as ordered pairs of points, and its distinct cut points.
    static const std::vector<engine::Vector3>& verticesCut();
    static int cutPointCount();
    // The cap outlines of the last slice, merged ones included (their weight is 0).
    static int hullCount();

    // Where the segment meets the plane n . p + distance = 0.
    static engine::Vector3 IntersectSegment(const engine::Plane& plane, const engine::Vector3& start,
                                            const engine::Vector3& end);
    static engine::Vector3 GetPointInPlane(const engine::Plane& plane);
    static engine::Vector3 Project(const engine::Plane& plane, const engine::Vector3& point);
    // True when the two points lie farther apart seen from above than seen from the side.
    static bool ComputeMostSignificantProjection(const engine::Vector3& a, const engine::Vector3& b);
    // The cap texture coordinate of p in the box (min, max), before the region is applied; a box
    // flat along an axis maps that axis to the middle.
    static engine::Vector2 NormalizeToBounds(const engine::Vector3& p, const engine::Vector3& min,
                                             const engine::Vector3& max, bool horizontal, bool flipOrientation);
};

} // namespace Maroki

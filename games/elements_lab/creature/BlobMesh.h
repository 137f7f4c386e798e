// BlobMesh: the soft creature's drawn body, a flat fan around a centre vertex whose rim follows a
// closed Bezier loop through the outline points each frame. Two meshes take turns (the next frame
// fills the one not on screen). The texture is mapped as a disc: the rim always meets the circle
// of radius 0.5 around the texture's centre.
//
// The vertex arrays are sized for the largest bone count given at construction; a later bone count
// that needs more grows them (logged) rather than write past their end.
#pragma once

#include "games/elements_lab/Export.h"

#include "games/elements_lab/kit/BezierCurves.h"

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <vector>

namespace engine {
class Mesh;
}

namespace Zintra {

class GAMES_ELEMENTS_LAB_API BlobMesh {
public:
    BlobMesh(int maxBones, int subDivisions);

    // Vertices in use: bones x subdivisions + 1 (the centre first).
    int VertexCount = 1;
    // Which mesh the next frame uses (false: meshA).
    bool aActive = false;
    engine::Ref<engine::Mesh> meshA, meshB;
    std::vector<engine::Vector3> Vertices;
    std::vector<engine::Vector2> uvs;
    std::vector<engine::Vector3> normals;
    BezierCurves bc;

    // A new bone count: new triangle lists on both meshes and a loop of `bones` points.
    void UpdateBoneCount(int bones, int subDivisions);
    // The rim along the loop through `path`: vertex k at the loop parameter (k - 1) x n /
    // (VertexCount - 1), n the path's length, so with 2 subdivisions the rim passes through every
    // outline point and the middle of every curve. Nothing changes with fewer than 2 vertices.
    void UpdateVertices(const std::vector<engine::Vector2>& path);
    // The rim through the path's points as they are (vertex i + 1 = point i).
    void UpdateVerticesSimple(const std::vector<engine::Vector2>& path);
    // Flips the turn and fills the mesh of this frame with the current vertices.
    engine::Ref<engine::Mesh> NextFrameMesh();

    // The fan's triangle list for v vertices: (0, i + 1, i + 2) for each i up to v - 3, then
    // (0, v - 1, 1) closing the loop, then one degenerate triangle (three zeros).
    static std::vector<int> FanTriangles(int v);

private:
    void FitArrays(int count);
    void SetRimVertex(int k, const engine::Vector2& q);
};

} // namespace Zintra

// A small terrain for the world's tests: a height field given by a function, a segment grid laid
// out as the map's settings say, ground and skirt meshes of a few quads, and a counted record of
// what the world asked. An edit (Raise) reports its segments through the update handler, inside
// the call, as the library does.
#pragma once

#include "games/nature/world/Terrain.h"

#include "engine/render/Mesh.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace Feldra::Runtime::Nature::testing {

// Implements the terrain interface without the real library. Ground meshes and depth queries read
// the same height function, so an edit shows in both, while skirts and water are fixed shapes.
// Tests set the public fields to steer the answers and read the counters afterwards.
class FakeTerrain : public Terrain {
public:
    // CreateMap answers these in turn, then true.
    std::vector<bool> createResults;
    // A gentle slope, so that neighbouring corners differ: at x = 50, z = 20 the height is 1 + 1 -
    // 0.2 = 1.8.
    std::function<float(float, float)> height = [](float x, float z) { return 1.0f + 0.02f * x - 0.01f * z; };
    MapSettings map{};
    bool hasMap = false;
    int creates = 0, destroys = 0;
    std::map<std::string, int> calls;
    std::vector<int> nextRegister;

    // Counts each attempt, refused ones included. An open map refuses a second one whatever the
    // queue says, yet the queued answer is used up all the same.
    bool CreateMap(const MapSettings& settings) override {
        ++creates;
        bool ok = !hasMap;
        if (!createResults.empty()) {
            ok = ok && createResults.front();
            createResults.erase(createResults.begin());
        }
        // The settings are taken over only on success, so a refused call leaves the old segment
        // grid in force.
        if (ok) {
            map = settings;
            hasMap = true;
        }
        return ok;
    }
    // Counts calls even when no map is open; the result tells whether there was one. The settings
    // and the update handler stay.
    bool DestroyCurrentMap() override {
        ++destroys;
        const bool had = hasMap;
        hasMap = false;
        return had;
    }
    void SetUpdateHandler(UpdateHandler h) override { handler = std::move(h); }
    bool HasHandler() const { return static_cast<bool>(handler); }
    // Copies only as many ids as fit and never resizes r: three ids into a register of two give 2,
    // and the third is left out.
    int GetSegmentRegister(std::vector<int>& r) override {
        const int n = std::min(static_cast<int>(r.size()), static_cast<int>(nextRegister.size()));
        for (int i = 0; i < n; ++i) r[static_cast<size_t>(i)] = nextRegister[static_cast<size_t>(i)];
        return n;
    }
    // An edit: heights raised by dy everywhere, then the listed segments reported (length may
    // claim more than the register holds).
    void Raise(float dy, std::vector<int> ids, int length = -1) {
        // The old function is copied into the new one. Capturing the member by reference would
        // make the lambda call itself without end. Raises add up: two of 0.5 lift the field by 1.
        auto old = height;
        height = [old, dy](float x, float z) { return old(x, z) + dy; };
        // Filled before the handler runs, since the handler may read the register from inside the
        // call.
        nextRegister = std::move(ids);
        if (handler) handler(length < 0 ? static_cast<int>(nextRegister.size()) : length, -1.0f, 7.0f);
    }

    engine::Ref<engine::Mesh> InitSegmentGroundMesh(int id, std::vector<engine::Vector3>& v,
                                                    std::vector<engine::Vector3>& n, int, float& minY,
                                                    float& maxY) override {
        ++calls["ground"];
        Fill(id, v, n, minY, maxY);
        auto mesh = engine::MakeRef<engine::Mesh>();
        mesh->SetVertices(v);
        mesh->SetNormals(n);
        // Both triangles follow the corner order of Fill, share the diagonal 1-2 and face up.
        mesh->SetTriangles({0, 2, 1, 1, 2, 3});
        return mesh;
    }
    void UpdateSegmentGroundMesh(int id, engine::Mesh& mesh, std::vector<engine::Vector3>& v,
                                 std::vector<engine::Vector3>& n, float& minY, float& maxY) override {
        ++calls["groundUpdate"];
        // Counted by segment as well, so a test can tell which segments were refreshed and how
        // often.
        ++groundUpdates[id];
        Fill(id, v, n, minY, maxY);
        mesh.SetVertices(v);
        mesh.SetNormals(n);
        // The new heights may leave the old bounds; the triangles stay valid because the corner
        // order does not change.
        mesh.RecalculateBounds();
    }
    engine::Ref<engine::Mesh> InitSegmentEdgeMesh(int id, std::vector<engine::Vector3>& v,
                                                  std::vector<engine::Vector2>& uv, int side) override {
        ++calls["edge"];
        // Keeps the sides in the order they were asked for. The skirt itself is the same for all
        // segments and ignores the heights.
        edgeSides[id].push_back(side);
        v = {{0, 0, 0}, {1, 0, 0}, {0, -10, 0}, {1, -10, 0}};
        uv.assign(4, {0, 0});
        auto mesh = engine::MakeRef<engine::Mesh>();
        mesh->SetVertices(v);
        mesh->SetTriangles({0, 1, 2, 1, 3, 2});
        return mesh;
    }
    void UpdateSegmentEdgeMesh(int, engine::Mesh&, std::vector<engine::Vector3>&, std::vector<engine::Vector2>&,
                               int) override {
        ++calls["edgeUpdate"];
    }
    engine::Ref<engine::Mesh> InitSegmentWaterMesh(int, int, int) override {
        ++calls["water"];
        auto mesh = engine::MakeRef<engine::Mesh>();
        mesh->SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 0, 1}});
        mesh->SetTriangles({0, 2, 1});
        return mesh;
    }
    engine::Ref<engine::Mesh> InitSegmentWaterEdgeMesh(int id, std::vector<engine::Vector3>& v, int side) override {
        ++calls["waterEdge"];
        waterEdgeSides[id].push_back(side);
        v = {{0, 0, 0}, {1, 0, 0}, {0, -1, 0}};
        auto mesh = engine::MakeRef<engine::Mesh>();
        mesh->SetVertices(v);
        mesh->SetTriangles({0, 1, 2});
        return mesh;
    }
    void UpdateSegmentWaterEdgeMesh(int, engine::Mesh&, std::vector<engine::Vector3>&, int) override {
        ++calls["waterEdgeUpdate"];
    }

    float GetDepth(float x, float z) override { return height(x, z); }
    // The normal points straight up even where the field slopes, so tests must not expect a tilt
    // from it.
    float GetDepthAndNormal(float x, float z, engine::Vector3& normal) override {
        normal = {0, 1, 0};
        return height(x, z);
    }
    bool TestCollisionMasked(engine::Vector2, float, int) override { return false; }
    std::vector<CollisionKey> AllCollisionsMasked(engine::Vector2, float, int) override { return {}; }
    // Keys count up from 1, so 0 is never handed out. Nothing is stored: the two queries above
    // find no collision even after a placement.
    CollisionKey PlaceCollision(engine::Vector2, float, int, int& segmentId) override {
        segmentId = 0;
        return ++lastKey;
    }
    void RemoveCollision(CollisionKey) override {}

    std::map<int, int> groundUpdates;
    std::map<int, std::vector<int>> edgeSides, waterEdgeSides;

private:
    // Four corners of the segment at the field's heights.
    void Fill(int id, std::vector<engine::Vector3>& v, std::vector<engine::Vector3>& n, float& minY, float& maxY) {
        // At least one segment, so that default settings cannot cause a division by zero.
        const int segs = std::max(map.segments, 1);
        const float side = map.size / static_cast<float>(segs);
        // Ids run along x first, then z. With size 100 and 4 segments a side is 25, and id 6 lies
        // in column 2, row 1, starting at x = 50, z = 25.
        const float x0 = static_cast<float>(id % segs) * side, z0 = static_cast<float>(id / segs) * side;
        v.clear();
        for (float dz : {0.0f, side})
            for (float dx : {0.0f, side}) v.push_back({x0 + dx, height(x0 + dx, z0 + dz), z0 + dz});
        n.assign(v.size(), {0, 1, 0});
        // Starting from a real corner rather than 0 keeps the range right when all heights lie
        // above or below zero.
        minY = maxY = v[0].y;
        for (auto& p : v) {
            minY = std::min(minY, p.y);
            maxY = std::max(maxY, p.y);
        }
    }
    UpdateHandler handler;
    CollisionKey lastKey = 0;
};

} // namespace Feldra::Runtime::Nature::testing

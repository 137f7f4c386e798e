// The world's terrain over the game's binding of the terrain library: each call passes straight
// through; the segments-updated event gets this terrain's one handler.
#include "games/nature/world/Terrain.h"

#include "games/nature/kit/NatureLib.h"

#include "engine/render/Mesh.h"

namespace Feldra::Runtime::Nature {

namespace {

// The library's calls and its event are global, so this class keeps no map of its own: two
// instances would address the same map. Its one piece of state is the handler, which also records
// whether the instance is registered with the event.
class NatureLibTerrain final : public Terrain {
public:
    // Clearing the handler takes this object off the global event, which would otherwise keep a
    // pointer to a destroyed terrain.
    ~NatureLibTerrain() override { SetUpdateHandler({}); }

    bool CreateMap(const MapSettings& settings) override {
        // The settings arrive const, so the library is given a local copy.
        NatureLib::MapConfig config = settings;
        return NatureLib::CreateMap(config);
    }
    bool DestroyCurrentMap() override { return NatureLib::DestroyCurrentMap(); }
    // Registers with the event on the change from empty to set and unregisters on the change back.
    // Setting A, then B, then an empty handler adds once, swaps once and removes once, so an
    // update reaches the handler a single time.
    void SetUpdateHandler(UpdateHandler handler) override {
        if (m_Handler && !handler) NatureLib::OnSegmentsUpdated.Remove(this, &NatureLibTerrain::OnUpdate);
        if (!m_Handler && handler) NatureLib::OnSegmentsUpdated.Add(this, &NatureLibTerrain::OnUpdate);
        // Must come last: both tests above compare the new handler with the old one, and the move
        // gives the argument away.
        m_Handler = std::move(handler);
    }
    int GetSegmentRegister(std::vector<int>& segmentRegister) override {
        return NatureLib::GetSegmentRegister(segmentRegister);
    }

    engine::Ref<engine::Mesh> InitSegmentGroundMesh(int segmentId, std::vector<engine::Vector3>& vertices,
                                                    std::vector<engine::Vector3>& normals, int textureSegments,
                                                    float& minY, float& maxY) override {
        return NatureLib::InitSegmentGroundMesh(segmentId, vertices, normals, textureSegments, minY, maxY);
    }
    void UpdateSegmentGroundMesh(int segmentId, engine::Mesh& mesh, std::vector<engine::Vector3>& vertices,
                                 std::vector<engine::Vector3>& normals, float& minY, float& maxY) override {
        NatureLib::UpdateSegmentGroundMesh(segmentId, mesh, vertices, normals, minY, maxY);
    }
    engine::Ref<engine::Mesh> InitSegmentEdgeMesh(int segmentId, std::vector<engine::Vector3>& vertices,
                                                  std::vector<engine::Vector2>& uv, int side) override {
        return NatureLib::InitSegmentEdgeMesh(segmentId, vertices, uv, side);
    }
    void UpdateSegmentEdgeMesh(int segmentId, engine::Mesh& mesh, std::vector<engine::Vector3>& vertices,
                               std::vector<engine::Vector2>& uv, int side) override {
        NatureLib::UpdateSegmentEdgeMesh(segmentId, mesh, vertices, uv, side);
    }
    engine::Ref<engine::Mesh> InitSegmentWaterMesh(int segmentId, int edgeX, int edgeZ) override {
        return NatureLib::InitSegmentWaterMesh(segmentId, edgeX, edgeZ);
    }
    engine::Ref<engine::Mesh> InitSegmentWaterEdgeMesh(int segmentId, std::vector<engine::Vector3>& vertices,
                                                       int side) override {
        return NatureLib::InitSegmentWaterEdgeMesh(segmentId, vertices, side);
    }
    void UpdateSegmentWaterEdgeMesh(int segmentId, engine::Mesh& mesh, std::vector<engine::Vector3>& vertices,
                                    int side) override {
        NatureLib::UpdateSegmentWaterEdgeMesh(segmentId, mesh, vertices, side);
    }

    float GetDepth(float x, float z) override { return NatureLib::GetDepth(x, z); }
    float GetDepthAndNormal(float x, float z, engine::Vector3& normal) override {
        return NatureLib::GetDepthAndNormal(x, z, normal);
    }
    bool TestCollisionMasked(engine::Vector2 p, float radius, int mask) override {
        return NatureLib::TestCollisionMasked(p, radius, mask);
    }
    std::vector<CollisionKey> AllCollisionsMasked(engine::Vector2 p, float radius, int mask) override {
        // The test yields a count; the keys themselves are read from the library's shared
        // register, so they are copied out before another query can replace them.
        const int count = NatureLib::TestAllCollisionsMasked(p, radius, mask);
        std::vector<CollisionKey> keys;
        if (count <= 0) return keys;
        NatureLib::GetCollisionRegister();
        // The count may exceed what the register holds. With room for 4 and a count of 6, four
        // keys come back and the other two hits are dropped.
        const int n = std::min(count, NatureLib::CollisionRegisterSize);
        keys.reserve(static_cast<size_t>(n));
        for (int i = 0; i < n; ++i)
            keys.push_back(static_cast<CollisionKey>(NatureLib::CollisionRegister[static_cast<size_t>(i)]));
        return keys;
    }
    // Turns the library's results round: its return value goes out as the segment id, and the
    // handle it fills becomes the returned key, which RemoveCollision casts back.
    CollisionKey PlaceCollision(engine::Vector2 p, float radius, int mask, int& segmentId) override {
        // Starting from 0 gives the key a defined value even if the call leaves the handle
        // unwritten.
        NatureLib::Handle handle = 0;
        NatureLib::CollisionConfig config{mask};
        segmentId = NatureLib::PlaceCollision(p, radius, handle, config);
        return static_cast<CollisionKey>(handle);
    }
    void RemoveCollision(CollisionKey key) override { NatureLib::RemoveCollision(static_cast<NatureLib::Handle>(key)); }
    void GetGroundStatistics(engine::Vector2 position, float radius, int& water, int& mid, int& mountain) override {
        NatureLib::GetGroundStatistics(position, radius, water, mid, mountain);
    }

private:
    void OnUpdate(int length, float gridMinY, float gridMaxY) {
        // Calling an empty std::function throws, hence the test.
        if (m_Handler) m_Handler(length, gridMinY, gridMaxY);
    }
    // Empty exactly while this object is not registered with the event; change it through
    // SetUpdateHandler to keep the two in step.
    UpdateHandler m_Handler;
};

} // namespace

std::shared_ptr<Terrain> MakeNatureLibTerrain() { return std::make_shared<NatureLibTerrain>(); }

} // namespace Feldra::Runtime::Nature

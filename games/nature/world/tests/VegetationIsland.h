// A small island for the vegetation's tests: a height field given as a function, a collision index
// of circles kept in a list (the terrain library's rules: a masked query matches an entry sharing a
// bit with the mask, circles meet when their centres are closer than the radii's sum) and segments
// of 16 units that record what their pieces tell them.
#pragma once

#include "games/nature/world/SubFoilageInstance.h"
#include "games/nature/world/TreeObjectInstance.h"
#include "games/nature/world/VegetationWorld.h"

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace Feldra::Runtime::Nature::testing {

struct RecordingSegment : VegetationSegment {
    int updates = 0;
    std::vector<TreeObjectInstance*> trees;
    std::vector<SubFoilageInstance*> pieces;
    std::vector<std::string> said; // "render", "frezz", "unfrezz", "remove" in order
    void ObjectUpdated() override { ++updates; }
    void RemoveTree(TreeObjectInstance* tree) override { std::erase(trees, tree); }
    void RemoveSubFoilage(SubFoilageInstance* piece) override {
        std::erase(pieces, piece);
        said.push_back("remove");
    }
    void RenderSubFoilage(SubFoilageInstance*) override { said.push_back("render"); }
    void FrezzSubFoilage(SubFoilageInstance*) override { said.push_back("frezz"); }
    void UnfrezzSubFoilage(SubFoilageInstance*) override { said.push_back("unfrezz"); }
};

class VegetationIsland : public VegetationWorld {
public:
    struct Circle {
        CollisionKey key;
        engine::Vector2 p;
        float r;
        int mask;
    };
    static constexpr float kSegment = 16;

    float size = 64;
    float water = 0;
    std::function<float(float, float)> height = [](float, float) { return 2.0f; };
    std::vector<Circle> circles;
    std::map<int, RecordingSegment> segments;
    std::vector<std::string> effects;
    int tests = 0; // free-space tests asked

    float Size() const override { return size; }
    float WaterLevel() const override { return water; }
    float GetDepth(float x, float z) const override { return height(x, z); }
    float GetDepthAndNormal(float x, float z, engine::Vector3& normal) const override {
        const float e = 0.01f;
        normal = glm::normalize(
            engine::Vector3(height(x - e, z) - height(x + e, z), 2 * e, height(x, z - e) - height(x, z + e)));
        return height(x, z);
    }
    bool TestCollisionMasked(engine::Vector2 p, float radius, int mask) const override {
        ++const_cast<VegetationIsland*>(this)->tests;
        return !AllCollisionsMasked(p, radius, mask).empty();
    }
    std::vector<CollisionKey> AllCollisionsMasked(engine::Vector2 p, float radius, int mask) const override {
        std::vector<CollisionKey> keys;
        for (const Circle& c : circles)
            if ((c.mask & mask) && glm::distance(c.p, p) < c.r + radius) keys.push_back(c.key);
        return keys;
    }
    CollisionKey PlaceCollision(engine::Vector2 p, float radius, int mask, int& segmentId) override {
        circles.push_back({++lastKey, p, radius, mask});
        segmentId = SegmentIdAt(p);
        return lastKey;
    }
    void RemoveCollision(CollisionKey key) override {
        std::erase_if(circles, [key](const Circle& c) { return c.key == key; });
    }
    int SegmentIdAt(engine::Vector2 p) const override {
        const int columns = static_cast<int>(size / kSegment);
        const int cx = std::clamp(static_cast<int>(p.x / kSegment), 0, columns - 1);
        const int cz = std::clamp(static_cast<int>(p.y / kSegment), 0, columns - 1);
        return cz * columns + cx;
    }
    void AddTreeToSegment(int segmentId, TreeObjectInstance* tree) override {
        segments[segmentId].trees.push_back(tree);
        tree->Segment = &segments[segmentId];
    }
    void AddSubFoilageToSegment(int segmentId, SubFoilageInstance* piece) override {
        segments[segmentId].pieces.push_back(piece);
        piece->Segment = &segments[segmentId];
    }
    engine::Vector2 PosSafe2DWithScatter(engine::Vector2 p, float margin) const override {
        return {std::clamp(p.x, margin, size - margin), std::clamp(p.y, margin, size - margin)};
    }
    void PlayEffect(std::string_view effect, engine::Vector3) override { effects.emplace_back(effect); }

    // Adds an entry of a kind no tree or piece owns (a nest, a food), as another part would.
    CollisionKey AddEntry(engine::Vector2 p, float radius, int mask) {
        int segment = 0;
        return PlaceCollision(p, radius, mask, segment);
    }
    bool HasEntry(CollisionKey key) const {
        return std::any_of(circles.begin(), circles.end(), [key](const Circle& c) { return c.key == key; });
    }

private:
    CollisionKey lastKey = 0;
};

} // namespace Feldra::Runtime::Nature::testing

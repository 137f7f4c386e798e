// What trees and undergrowth ask of the island they stand on: its size and water, the ground
// height, the terrain library's collision index, the segments that draw them and the game's
// sounds. The world root fills it over the terrain library (the island's own adapter); tests fill
// it with a small island of their own. Two seams, both named after what they carry:
//   VegetationWorld    the island as a whole (one per visit, handed to the controllers);
//   VegetationSegment  the segment a tree or undergrowth piece stands on (kept by the piece).
#pragma once

#include "games/nature/kit/CollisionMask.h"

#include "engine/core/Math.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace Feldra::Runtime::Nature {

class TreeObjectInstance;
class SubFoilageInstance;

// The kind bits of collision entries, as trees and undergrowth place and query them (the terrain
// library's own bits).
namespace VegetationMask {
inline constexpr int Tree = CollisionMask::Tree;
inline constexpr int TreeStem = CollisionMask::TreeStem;
inline constexpr int Animal = CollisionMask::Animal;
inline constexpr int SubFoilage = CollisionMask::SubFoilage;
inline constexpr int SolidSubFoilage = CollisionMask::SolidSubFoilage;
inline constexpr int Food = CollisionMask::Food;
inline constexpr int Nest = CollisionMask::Nest;
} // namespace VegetationMask

// A collision entry's handle as an integer key; 0 is no entry.
using CollisionKey = std::int64_t;

// The segment a piece stands on: told when the piece changes, leaves or is drawn singly.
class VegetationSegment {
public:
    virtual ~VegetationSegment() = default;
    // The piece changed: the segment draws it again.
    virtual void ObjectUpdated() = 0;
    virtual void RemoveTree(TreeObjectInstance* tree) = 0;
    virtual void RemoveSubFoilage(SubFoilageInstance* piece) = 0;
    // Draws the piece singly this frame (while it grows in or dies away).
    virtual void RenderSubFoilage(SubFoilageInstance* piece) = 0;
    // Joins the piece to / takes it out of the segment's combined mesh.
    virtual void FrezzSubFoilage(SubFoilageInstance* piece) = 0;
    virtual void UnfrezzSubFoilage(SubFoilageInstance* piece) = 0;
};

// The island as trees and undergrowth use it.
class VegetationWorld {
public:
    virtual ~VegetationWorld() = default;
    // Edge length of the square island (it spans 0 to Size in x and z) and the water height.
    virtual float Size() const = 0;
    virtual float WaterLevel() const = 0;
    // The ground height at (x, z); the second form also gives the ground normal.
    virtual float GetDepth(float x, float z) const = 0;
    virtual float GetDepthAndNormal(float x, float z, engine::Vector3& normal) const = 0;
    // Whether a circle meets an entry sharing a bit with the mask.
    virtual bool TestCollisionMasked(engine::Vector2 p, float radius, int mask) const = 0;
    // The keys of every entry sharing a bit with the mask whose circle meets this one.
    virtual std::vector<CollisionKey> AllCollisionsMasked(engine::Vector2 p, float radius, int mask) const = 0;
    // Places a circle; its key (0 when the index refuses it) and the id of the segment it lies in.
    virtual CollisionKey PlaceCollision(engine::Vector2 p, float radius, int mask, int& segmentId) = 0;
    virtual void RemoveCollision(CollisionKey key) = 0;
    // The id of the segment that holds a map point.
    virtual int SegmentIdAt(engine::Vector2 p) const = 0;
    // Hands a new piece to its segment (which sets the piece's Segment).
    virtual void AddTreeToSegment(int segmentId, TreeObjectInstance* tree) = 0;
    virtual void AddSubFoilageToSegment(int segmentId, SubFoilageInstance* piece) = 0;
    // A point kept at least margin inside the map, scattered a little off the border.
    virtual engine::Vector2 PosSafe2DWithScatter(engine::Vector2 p, float margin) const = 0;
    // A sound effect of the game's sound table at a point ("TreeMaxGrows", "Ruzzle").
    virtual void PlayEffect(std::string_view effect, engine::Vector3 at) {}
    // Whether the zoom view's camera controller exists.
    virtual bool ZoomViewCameraExists() const { return false; }
};

} // namespace Feldra::Runtime::Nature

// FoodSlicer: cutting one food piece in two along a straight line. The knife asks the root of a
// tree to cut (FoodInstance::StartCut); the tree finds the piece under the blade and cuts it, or,
// when the line misses it, the pieces reached through its links, so one cut divides at most one
// piece. A cut divides the piece's hull and display mesh with the shared 2-D physics' cutters; one
// half stays the old piece in its tree, the other becomes a new piece with a food object of its
// own (same origin), each half taking the links on its side and keeping its place on screen.
//
// Half A is the half on the side the plane normal points to: with d = end - start the normal is
// (d.y, -d.x), which is the side the cutters call A. A trash piece is not divided: it is reported
// for detaching. A mesh the cutter refuses leaves the piece whole (never an invisible half); a half
// left with nothing to draw or inconsistent areas gets area 0 and falls off unless it holds links.
#pragma once

#include "games/cooking/Export.h"

#include "games/cooking/food/FoodInstance.h"
#include "games/cooking/physics/Physics.h"

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <memory>
#include <vector>

namespace engine {
class Mesh;
}

namespace Brasko {

// What one cut attempt gave.
struct GAMES_COOKING_API FoodSlicerOutput {
    std::shared_ptr<FoodInstance> rootFoodA, rootFoodB;
    std::shared_ptr<FoodInstance> oldFoodInstance, newFoodInstance;
    engine::Plane localSlicePlane;
    bool Detach = false;
    // 2 after a cut (and for a trash piece), 1 when the line missed, 0 without a piece.
    int CutCount() const { return (oldFoodInstance ? 1 : 0) + (newFoodInstance ? 1 : 0); }
};

class GAMES_COOKING_API FoodSlicer {
public:
    // Cuts by the world line from start through end (stretched a hundredfold).
    static FoodSlicerOutput SliceFood(FoodInstance& foodInstance, const engine::Vector2& start,
                                      const engine::Vector2& end);
    // Cuts by a line in the piece's own coordinates.
    static FoodSlicerOutput SliceAndCreateFgo(FoodInstance& food, const engine::Vector2& start,
                                              const engine::Vector2& end);
    // Whether a cut from a along direction b counts as horizontal for the inside texture.
    static bool ComputeMostSignificantProjection(const engine::Vector3& a, const engine::Vector3& b,
                                                 const engine::Bounds& originalBounds);
    static engine::Vector3 ProjectPointToPlane(const engine::Vector3& point, const engine::Plane& plane,
                                               const engine::Vector3& pointInPlane);
    // A new dynamic mesh; its geometry is set only when the index count is a multiple of 3.
    static engine::Ref<engine::Mesh> BuildMesh(std::vector<engine::Vector3> vertices, std::vector<engine::Vector2> uvs,
                                               const std::vector<int>& indices, std::vector<engine::Vector3> normals,
                                               std::vector<engine::Color32> colors);

private:
    static bool SliceMesh(FoodSlicerOutput& output, const B2BodySlicerOutput& bodyResult,
                          const engine::Vector3& localStart, const engine::Vector3& localDirection,
                          const engine::Plane& plane);
    static void CompleteSide(bool side, FoodSlicerOutput& output, const engine::Matrix4x4& prevFoodLocalToWorld,
                             const engine::Matrix4x4& prevRenderTransform, const std::shared_ptr<FoodInstance>& kept,
                             FoodAttachments attachments, engine::Ref<engine::Mesh> mesh,
                             std::vector<engine::Vector2> hull, float hullArea);
};

} // namespace Brasko

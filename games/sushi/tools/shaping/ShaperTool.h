// The shape machine as a tool: the machine's body (ShapeMachine) with its shape catalogue
// (insideShapesInfoHub), its outline maker (shapeCreator) and the off-screen log it shapes finished
// meshes on (rollingShapeMesh).
//
// CreateExtrudedShape makes one extruded mesh in one go: the cross-section swept over the length,
// from girth at the start to endGirth at the end (girth when endGirth is negative), with the twist,
// placed by the repivot matrix. The roll mat builds the pieces inside its rolls with it. A call
// without a food, without a shape, or with a length or girth that is not a number (or out of
// range) makes nothing and answers none.
#pragma once

#include "games/sushi/Export.h"

#include "games/sushi/tools/shaping/ShapeMachine.h"

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <memory>

namespace engine {
class Mesh;
}

namespace Maroki {

class FoodExtrusionShapeInfoHub;
class FoodInstance;
struct FoodBlueprint;
class Shape;
class ShapeCreator;
class ShapeMesh;

class GAMES_SUSHI_API ShaperTool : public ShapeMachine {
public:
    static constexpr float INSIDE_ROLL_EXTRUDED_FOOD_GIRTH_SCALE = 0.25f;
    // The longest log and the thickest girth a caller may ask for.
    static constexpr float kMaxLength = 20.0f;
    static constexpr float kMaxGirth = 20.0f;

    ShaperTool() = default;
    ShaperTool(const ShaperTool& o)
        : ShapeMachine(o), insideShapesInfoHub(o.insideShapesInfoHub), shapeCreator(o.shapeCreator),
          rollingShapeMesh(o.rollingShapeMesh) {}

    std::shared_ptr<FoodExtrusionShapeInfoHub> insideShapesInfoHub;
    engine::Ref<ShapeCreator> shapeCreator;
    engine::Ref<ShapeMesh> rollingShapeMesh;
    // The fed food as the last shaping saw it.
    FoodInstance* foodInstance = nullptr;

    engine::Ref<engine::Mesh> CreateExtrudedShape(const FoodBlueprint* foodBlueprint, FoodInstance* food,
                                                  const std::shared_ptr<Shape>& shape, float length,
                                                  const engine::Matrix4x4& repivot, float girth, float twist,
                                                  float endGirth, bool forceNotHollow, bool forceNotRotateMesh,
                                                  bool createSides);
};

} // namespace Maroki

#include "games/sushi/tools/shaping/ShaperTool.h"

#include "games/sushi/tools/shaping/Shape.h"
#include "games/sushi/tools/shaping/ShapeMesh.h"

#include "games/sushi/food/Food.h"
#include "games/sushi/kit/Lifecycle.h"

#include "engine/core/Debug.h"
#include "engine/render/Mesh.h"

#include <algorithm>
#include <cmath>

namespace Maroki {

engine::Ref<engine::Mesh> ShaperTool::CreateExtrudedShape(const FoodBlueprint* foodBlueprint, FoodInstance* food,
                                                          const std::shared_ptr<Shape>& shape, float length,
                                                          const engine::Matrix4x4& repivot, float girth, float twist,
                                                          float endGirth, bool forceNotHollow, bool forceNotRotateMesh,
                                                          bool createSides) {
    auto inRange = [](float v, float lo, float hi) { return std::isfinite(v) && v >= lo && v <= hi; };
    const char* refusal = nullptr;
    if (!food || food->IsReleased()) refusal = "no food";
    else if (!shape || shape->pointCount() < 3) refusal = "no outline";
    else if (!rollingShapeMesh) refusal = "no off-screen log";
    else if (!inRange(length, 0.0f, kMaxLength)) refusal = "a length out of range";
    else if (!inRange(girth, 0.0f, kMaxGirth) || !(endGirth < 0.0f || inRange(endGirth, 0.0f, kMaxGirth)))
        refusal = "a girth out of range";
    else if (!inRange(twist, -3600.0f, 3600.0f)) refusal = "a twist out of range";
    else if (!std::all_of(&repivot[0][0], &repivot[0][0] + 16, [](float v) { return std::isfinite(v); }))
        refusal = "a placement that is not a number";
    if (refusal) {
        engine::Debug::LogWarning(std::string("[ShaperTool] an extruded piece was asked with ") + refusal +
                                  "; none is made");
        return nullptr;
    }
    if (!foodBlueprint) foodBlueprint = food->blueprint.get();

    FoodInstance* before = foodInstance;
    foodInstance = food;
    food->lastInteractionTime = FrameTimes::Current().time;

    ShapeMesh& mesh = *rollingShapeMesh;
    mesh.ResetMesh();
    mesh.createSides = createSides;
    // The off-screen path is straight and as long as the log, so its faces spread over all of it.
    mesh.pathLength = std::max(length, ShapeMesh::MIN_EXTRUSION_LENGTH);
    mesh.SetMaxLength(length, true);
    mesh.Shape(shape, foodBlueprint, food, 0.0f, girth, twist, forceNotHollow);
    mesh.Shape(shape, foodBlueprint, food, length, endGirth < 0.0f ? girth : endGirth, twist, false);
    mesh.SetCustomRepivotTRS(repivot);
    auto baked = mesh.GetBakedMesh(nullptr, false, false, forceNotRotateMesh);
    mesh.createSides = true;

    if (!food->IsRoot()) foodInstance = before;
    return baked;
}

} // namespace Maroki

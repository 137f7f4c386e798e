// The shape catalogue: one FoodExtrusionShapeInfo per cross-section type the shape machine knows
// (cross, heart, long, round, square, triangle, half ring, star and the default), each with the
// outline of a whole log, the outlines of the pieces that fill a roll holding one, two or more
// ingredients, and the scales the machine and the roll mat apply to them. The infos turn their
// outlines into Shapes through the machine's ShapeCreator the first time they are asked, and keep
// them: every later call for the same cross-section hands back the same Shape (callers must not
// change it).
//
// Outlines come authored with the data (Data/ExtrusionShapes.json, written by the art build);
// an entry without one has it traced from its cross-section mesh. Texture coordinates map each
// outline point's place in its outline box into the box of the cross-section mesh's coordinates;
// the pieces of a roll with two or more ingredients share the boxes of the one-piece
// cross-section, so their texture lines up with it.
#pragma once

#include "games/sushi/Export.h"

#include "games/sushi/food/FoodData.h"

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Mesh;
}

namespace Maroki {

class ColliderOutlines;
class Shape;
class ShapeCreator;

// Traces an outline from a mesh when none is authored (the shared silhouette tracer).
class GAMES_SUSHI_API ExtrusionOutlineTracer {
public:
    ExtrusionOutlineTracer();
    ~ExtrusionOutlineTracer();
    std::vector<engine::Vector2> Trace(const engine::Ref<engine::Mesh>& mesh, float scale, float tolerance);

private:
    std::unique_ptr<ColliderOutlines> _outlines;
};

class GAMES_SUSHI_API FoodExtrusionShapeInfo {
public:
    // One cross-section with its caches.
    class GAMES_SUSHI_API FoodShapeMesh {
    public:
        // A missing base makes this mesh its own base.
        FoodShapeMesh(engine::Ref<engine::Mesh> mesh, std::vector<engine::Vector2> extrusionShapeVerts, bool repivot,
                      FoodShapeMesh* baseShapeMesh, ExtrusionOutlineTracer* tracer);
        std::shared_ptr<Shape> GetShape(ShapeCreator& shapeCreator);
        const std::vector<engine::Vector2>& GetExtrusionShapePoints();
        const std::vector<engine::Vector3>& GetExtrusionShapePointsUV();

        engine::Ref<engine::Mesh> extrusionMesh;
        bool repivotShape = false;

    private:
        bool _pointsKnown = false, _uvsKnown = false;
        std::vector<engine::Vector2> _extrusionShapeVertices, _shapeVertices;
        std::vector<engine::Vector3> _shapeUVs;
        engine::Vector2 _shapeBoundsMin{0.0f}, _shapeBoundsMax{0.0f}, _shapeBoundsSize{0.0f};
        engine::Vector2 _shapeBoundsUVMin{0.0f}, _shapeBoundsUVMax{1.0f}, _shapeBoundsUVSize{1.0f};
        std::shared_ptr<Shape> _generatedShape;
        FoodShapeMesh* _baseFoodShapeMesh;
        ExtrusionOutlineTracer* _tracer;
    };

    // The pieces of one set (n pieces for a roll holding n ingredients).
    class GAMES_SUSHI_API InsideMakiShapeMesh {
    public:
        InsideMakiShapeMesh(const std::vector<engine::Ref<engine::Mesh>>& meshes,
                            const std::vector<std::vector<engine::Vector2>>& shapeVerts, FoodShapeMesh* baseMesh,
                            ExtrusionOutlineTracer* tracer);
        FoodShapeMesh* GetFoodShape(int foodPiece);
        // A piece past the set's end takes its last piece.
        std::shared_ptr<Shape> GetShape(ShapeCreator& shapeCreator, int foodPiece);
        int count() const { return static_cast<int>(_meshes.size()); }

    private:
        std::vector<std::unique_ptr<FoodShapeMesh>> _meshes;
    };

    // The authored pieces of one set: a mesh and an outline per piece.
    struct MeshArray {
        std::vector<engine::Ref<engine::Mesh>> meshes;
        std::vector<std::vector<engine::Vector2>> convertedVerts;
    };

    static constexpr float renderShapeTolerance = 0.05f;
    static constexpr float shapeTolerance = 0.01f;
    static constexpr float shapeScaleFactor = 5.0f;

    FoodExtrusionShapeInfo();
    ~FoodExtrusionShapeInfo();
    FoodExtrusionShapeInfo(const FoodExtrusionShapeInfo&) = delete;
    FoodExtrusionShapeInfo& operator=(const FoodExtrusionShapeInfo&) = delete;

    std::string name;
    // The whole food of this shape, for whole-shape foods.
    engine::Ref<engine::Mesh> fullMesh;
    engine::Ref<engine::Mesh> extrusionMesh;
    std::vector<engine::Vector2> extusionShapeVerts;
    // Entry n - 1: the pieces of a roll holding n ingredients.
    std::vector<MeshArray> insideMakiMeshes;
    FoodExtrusionFoodShapeType shapeType = FoodExtrusionFoodShapeType::None;
    float girthScale = 1.0f;
    engine::Vector3 centerOffset{0.0f};
    engine::Vector3 fullShapeInsideFillingMeshScaleFactor{1.0f};
    engine::Vector3 fullShapeInsideContentMeshScaleFactor{1.0f};
    float cylinderGirthScale = 1.0f;
    float coneGirthScale = 1.0f;
    // Traces missing outlines; none: entries without an outline make no shape.
    ExtrusionOutlineTracer* tracer = nullptr;

    // The cross-section of a whole log, tagged with this info's type.
    std::shared_ptr<Shape> GetShape(ShapeCreator& shapeCreator);
    // Piece foodPiece (from 0) of the cross-section split for totalFoodPieces ingredients (more
    // than authored use the largest set); none without authored pieces.
    std::shared_ptr<Shape> GetInsideShape(ShapeCreator& shapeCreator, int totalFoodPieces, int foodPiece);

    // A new copy of fullMesh (the caller's), turned by rot and scaled by scale about its origin,
    // its texture coordinates moved into the rectangle uvOffset + uvScale × uv and its colours
    // cleared; none without a full mesh.
    engine::Ref<engine::Mesh> GetInstanceMeshWithRetargetedUVs(engine::Vector2 uvScale, engine::Vector2 uvOffset,
                                                               const engine::Quaternion& rot, engine::Vector3 scale);

private:
    std::unique_ptr<FoodShapeMesh> _extrusionShapeMesh;
    bool _fullMeshRead = false;
    std::vector<engine::Vector2> _uvs;
    std::vector<engine::Vector3> _positions, _normals;
    std::vector<std::unique_ptr<InsideMakiShapeMesh>> _insideMakiMeshes;
};

class GAMES_SUSHI_API FoodExtrusionShapeInfoHub {
public:
    FoodExtrusionShapeInfoHub();
    ~FoodExtrusionShapeInfoHub();
    std::vector<std::unique_ptr<FoodExtrusionShapeInfo>> blueprints;

    // The first entry of the type, else the first entry; none when the hub is empty.
    FoodExtrusionShapeInfo* GetShape(FoodExtrusionFoodShapeType shapeType) const;

    // The catalogue of the text (see the art build's make_shapes.py); none, with the reason in
    // error, for damaged data. Meshes are looked up by name through meshByName.
    using MeshLookup = engine::Ref<engine::Mesh> (*)(const std::string&);
    static std::unique_ptr<FoodExtrusionShapeInfoHub> Read(std::string_view text, std::string& error,
                                                           MeshLookup meshByName);
    // The built catalogue (Data/ExtrusionShapes.json), its meshes from the built models; none when
    // it is missing or damaged (logged).
    static std::unique_ptr<FoodExtrusionShapeInfoHub> LoadFromContent();

private:
    std::unique_ptr<ExtrusionOutlineTracer> _tracer;
};

GAMES_SUSHI_API bool FoodExtrusionFoodShapeTypeByName(std::string_view name, FoodExtrusionFoodShapeType& out);

} // namespace Maroki

// A food log swept from a flat outline (a Shape): rings of the outline's vertices, one ring per
// face, faces spaced evenly along a straight path that runs along the mesh's +z from the nozzle
// (z = 0) to the tip. Face 0 is the tip with the front cap; side faces follow towards the nozzle;
// a bake adds the back cap. Each face carries the girth (a uniform scale) and twist (a turn about
// the path, in degrees, growing from the nozzle to the tip) it was made with.
//
// The shape machine's off-screen mesh is shaped in one go (a start step, one step of the whole
// length), baked to a plain mesh and emptied again. Faces made together
// in one long step grade their girth and twist from the face before them to the step's values,
// so a log asked to thicken from one end to the other does so evenly along its length.
//
// Vertex layout of a log of N outline points: front cap (N, normal +z), with sides the front
// edge ring (N) and one ring per side face (N each, outline normals), back cap (N, normal -z).
// A hollow log (a tube round a filling) has the cap vertices but no cap triangles.
//
// The machine's visual log (SetAsVisualShapeMesh) is drawn while it is shaped: every step poses
// its faces into a mesh its renderer shows (with the food's own look and the colour it is given),
// growing out of the mesh's place along its +z; it is hidden again when the log is baked or reset.
//
// A log pushed on at its maximum length breathes: its tip draws back by up to a fiftieth of the
// length and comes out again (a period of 0.08 s per unit of length), while the length it reports
// stays the maximum. While a log is shaped every face wobbles after its place: a point one unit
// above the face follows where the face carries it on a stiff damped spring, and the face leans
// toward it by at most 15 degrees, so a log swung by the machine trails and shakes.
//
// A roll's log is a tube round its filling, open at its ends: the visual log shows the filling at
// its tip (its front face), parts given by the machine drawn each with its own look at the tip's
// face while the log is shaped, and hidden with the log.
#pragma once

#include "games/sushi/Export.h"

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <memory>
#include <vector>

namespace engine {
class Material;
class Mesh;
class MeshRenderer;
} // namespace engine

namespace Maroki {

struct FoodBlueprint;
class FoodInstance;
class Shape;

class GAMES_SUSHI_API ShapeMesh : public engine::Component {
public:
    static constexpr float MIN_EXTRUSION_LENGTH = 0.01f;

    ShapeMesh() = default;
    ShapeMesh(const ShapeMesh& o)
        : engine::Component(o), boneCount(o.boneCount), pathLength(o.pathLength), createSides(o.createSides),
          applyTwist(o.applyTwist), applyGirth(o.applyGirth), renderer(o.renderer), colour(o.colour) {}

    int boneCount = 16;      // faces at most (at least 2)
    float pathLength = 2.0f; // length of the straight path
    bool createSides = true;
    bool applyTwist = true, applyGirth = true;
    // The visual log's renderer (with a mesh filter on its object) and the colour its vertices
    // take (the food's); unused off-screen.
    engine::Ref<engine::MeshRenderer> renderer;
    engine::Color32 colour{255, 255, 255, 255};

    // Marks this as the machine's visual log: drawn as it grows.
    void SetAsVisualShapeMesh();
    bool isVisualShapeMesh() const { return _isVisualShapeMesh; }
    // Drawn with this instead of the food's own material (none: the food's).
    void SetMaterial(const engine::Ref<engine::Material>& material);
    // The posed log as drawn now (none while it is not drawn).
    const engine::Ref<engine::Mesh>& drawnMesh() const { return _drawMesh; }
    bool IsFullyExtruded() const { return _extrudedLength >= _maxExtrudableLength; }
    bool HasValidShape() const { return _extrudedLength > MIN_EXTRUSION_LENGTH; }
    float GetGirth() const { return _faces.empty() ? 1.0f : _faces[0].girth; }
    // How far the tip has drawn back while the log breathes at its maximum (0 otherwise).
    float breath() const { return _breath; }
    // A face's wobble now, in degrees (0 for a face that is not there).
    float FaceWobble(int index) const;
    static constexpr float kMaxWobbleDegrees = 15.0f;

    // The roll's filling at the tip: each part a mesh (made at the tip's girth, centred on the
    // path) and the look it is drawn with. None: no front face.
    struct FrontFacePart {
        engine::Ref<engine::Mesh> mesh;
        engine::Ref<engine::Material> material;
        FoodInstance* food = nullptr; // whose drawing values the part takes
    };
    void SetRollFrontFace(std::vector<FrontFacePart> parts);
    // The front face's renderers (one per part; shown only while a log with parts is shaped).
    const std::vector<engine::Ref<engine::MeshRenderer>>& rollFrontFace() const { return _frontFaceRenderers; }

    // The faces' wobble, once a frame while shaping.
    void LateUpdate() override;

    // One shaping step: the first starts the log (faces 0 and 1, no length); later ones push it by
    // strength with the given girth and twist.
    void Shape(const std::shared_ptr<Maroki::Shape>& shape, const FoodBlueprint* foodBlueprint, FoodInstance* food,
               float strength, float girth, float twist, bool forceNotHollow);
    // With force the length is kept as given; else clamped to [MIN_EXTRUSION_LENGTH, pathLength].
    void SetMaxLength(float length, bool force);
    void SetCustomRepivotTRS(const engine::Matrix4x4& trs);
    // The log as a plain mesh, placed by the repivot (see Repivot); insideMesh, when asked, gets a
    // capped copy of a hollow log (none for a solid one). The mesh is empty afterwards.
    engine::Ref<engine::Mesh> GetBakedMesh(engine::Ref<engine::Mesh>* insideMesh, bool offsetMesh, bool rotateMesh,
                                           bool forceNotRotateMesh);
    void ResetMesh();

    bool IsShaping() const { return _isShaping; }
    float GetLength() const { return _extrudedLength; }
    float GetMaxLength() const { return _maxExtrudableLength; }
    int faceCount() const { return static_cast<int>(_faces.size()); }
    int vertexCount() const { return static_cast<int>(_verts.size()); }
    bool isHollow() const { return _isHollowObject; }
    const engine::Matrix4x4& GetLastRepivotTRS() const { return _lastRepivot; }
    int GetExtendAxis() const { return _extendAxis; }
    bool GetRotateMesh() const { return _rotateMesh; }

private:
    struct Face {
        int vertexIndexStart = 0, vertexIndexCount = 0;
        float extrusionOffset = 0.0f;
        float girth = 1.0f, twist = 0.0f;
        engine::Vector3 position{0.0f};
        engine::Quaternion rotation{1, 0, 0, 0};
        float scale = 1.0f;
        // The wobble's point (world), its speed, and the lean it gives the face (in its own axes).
        engine::Vector3 jigglePosition{0.0f}, jiggleVelocity{0.0f};
        engine::Quaternion jiggle{1, 0, 0, 0};
        bool jiggleSetup = false;
    };
    // A face's place in the world without its wobble, at unit scale.
    engine::Matrix4x4 FaceWorld(const Face& face) const;
    void Jiggle(Face& face, float dt);
    void OnShapeStart(float girth, float twist, bool forceNotHollow);
    void OnShapeUpdate(float strength, float girth, float twist);
    void OnShapeEnd();
    void CreateFront(float girth, float twist);
    void CreateSide(float girth, float twist);
    void CreateBack(float girth);
    void PlaceFace(int index);
    // Poses the faces into the drawn mesh and shows it (the visual log only).
    void UpdateDrawnMesh();
    void ShowRenderer(bool shown);
    void RecomputeUV(Face& face);
    float Resolution() const;
    bool Peeled() const;
    engine::Vector2 CapUV(int j, float girth, bool clamp) const;
    engine::Vector2 CapPlace(int j, float girth, bool clamp) const;

    std::shared_ptr<Maroki::Shape> _shape;
    const FoodBlueprint* _foodBlueprint = nullptr;
    FoodInstance* _foodInstance = nullptr;
    std::vector<Face> _faces;
    std::vector<engine::Vector3> _verts, _normals;
    std::vector<engine::Vector2> _uvs;
    std::vector<int> _tris;
    float _extrudedLength = 0.0f;
    float _breath = 0.0f;
    float _maxExtrudableLength = 2.0f;
    bool _isShaping = false, _isHollowObject = false;
    engine::Matrix4x4 _repivotTRS{1.0f}, _lastRepivot{1.0f};
    bool _applyCustomRepivotTRS = false, _rotateMesh = false;
    int _extendAxis = 2;
    bool _isVisualShapeMesh = false;
    engine::Ref<engine::Material> _material;
    engine::Ref<engine::Mesh> _drawMesh;
    std::vector<FrontFacePart> _frontFace;
    std::vector<engine::Ref<engine::MeshRenderer>> _frontFaceRenderers;
    void PlaceRollFrontFace();
};

} // namespace Maroki

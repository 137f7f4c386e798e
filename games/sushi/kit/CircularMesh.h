// CircularMesh: a ring or a disc that shows a fraction of a circle, with one colour or a gradient
// in its vertex colours. The plating table's guides draw their circles with it, and the tray's
// highlight ring is one of its full rings (MakeRing).
//
// The circle lies in the object's x-y plane, starting at the top and running counter-clockwise;
// the amount's sign gives the direction (a negative one, with rotateOnNegative, turns the object to
// face the other way). The mesh is built at set-up and again only when a value changes; a small
// change of the amount rebuilds only the tail of the arc.
#pragma once

#include "games/sushi/Export.h"

#include "games/sushi/kit/Lifecycle.h"

#include "engine/core/Gradient.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <vector>

namespace engine {
class Material;
class Mesh;
class MeshFilter;
class MeshRenderer;
} // namespace engine

namespace Maroki {

class GAMES_SUSHI_API CircularMesh : public MasterBehaviour {
public:
    enum class CircularMeshType { Ring = 0, Disc = 1 };
    enum class CircularMeshColorType { Solid = 0, GradientLinear = 1, GradientFlower = 2 };
    static constexpr int kMinDetail = 5;
    static constexpr int kMaxDetail = 2000;

    CircularMesh() = default;
    CircularMesh(const CircularMesh& o)
        : MasterBehaviour(o), rotateOnNegative(o.rotateOnNegative), circleType(o.circleType),
          circleColorType(o.circleColorType), circleAmount(o.circleAmount), circleWidth(o.circleWidth),
          circleSize(o.circleSize), detail(o.detail), vertexSolidColor(o.vertexSolidColor),
          vertexGradientColor(o.vertexGradientColor), material(o.material) {}

    bool rotateOnNegative = false;
    CircularMeshType circleType = CircularMeshType::Ring;
    CircularMeshColorType circleColorType = CircularMeshColorType::Solid;
    float circleAmount = 1.0f; // fraction of the circle shown; its sign gives the direction
    float circleWidth = 0.1f;  // of the ring's band
    float circleSize = 1.0f;   // radius
    int detail = 32;           // points on the full circle, used within 5..2000
    engine::Color32 vertexSolidColor{255, 255, 255, 255};
    engine::Gradient vertexGradientColor;
    engine::Ref<engine::Material> material;
    // Found on the object when unset; the guides switch it on and off.
    engine::Ref<engine::MeshRenderer> ccMeshRenderer;

    void Setup() override;
    void Tick() override;

    void SetCircle(float amount, float width, float size, int detail);
    void SetCircle(float amount);
    void SetPoints(int detail);
    void SetColor(const engine::Color32& color);
    void SetColor(const engine::Gradient& gradient);
    // Every vertex of the mesh in one colour, the stored colours kept for the next build.
    void SetCircleWithColorOnly(const engine::Color32& color);
    const engine::Ref<engine::Mesh>& GetMesh() const { return _mesh; }

    // Points drawn by the last build, and the first of them it computed again.
    int drawnPoints() const { return _previousTotalPoints; }
    int lastBuildStart() const { return _lastBuildStart; }

    // A full ring between the two radii, `segments` long pieces round (3..512).
    static engine::Ref<engine::Mesh> MakeRing(float innerRadius, float outerRadius, int segments);

private:
    void Rebuild();

    engine::Ref<engine::MeshFilter> _meshFilter;
    engine::Ref<engine::Mesh> _mesh;
    std::vector<engine::Vector3> _points;
    std::vector<engine::Vector3> _verts;
    std::vector<engine::Vector2> _uvs;
    std::vector<int> _tris;
    std::vector<engine::Color32> _colors, _meshColors;
    float _previousCircleAmount = 0.0f, _previousCircleWidth = -1.0f, _previousCircleSize = -1.0f;
    int _previousDetail = -1, _previousTotalPoints = 0, _lastBuildStart = 0;
    CircularMeshType _previousCircleType = CircularMeshType::Ring;
    CircularMeshColorType _previousCircleColorType = CircularMeshColorType::Solid;
    bool _colorsUpdated = false;
    engine::Vector3 _initForward{0.0f, 0.0f, 1.0f};
};

} // namespace Maroki

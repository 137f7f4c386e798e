// The shape machine's shape selector: a drum on the panel whose faces (the children of sidesPivot)
// show the log's cross-sections of the catalogue. A finger slid up or down the drum turns it one
// face on (up: the next shape, down: the previous one), following the finger by up to a face while
// it is down; a tap below the drum's middle goes back a shape, one at or above it on. The face
// that comes to the front grows, the one that leaves shrinks back, and the machine shapes with the
// front face's cross-section from then on. A drum of fewer faces than shapes keeps every face
// showing the shape that will be under it when the drum turns there.
#pragma once

#include "games/sushi/Export.h"

#include "games/sushi/tools/ShapeToolGUI.h"
#include "games/sushi/tools/shaping/FoodExtrusionShapeInfo.h"

#include "engine/core/AnimationCurve.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <memory>
#include <vector>

namespace engine {
class MeshFilter;
class Transform;
} // namespace engine

namespace Maroki {

class ShaperTool;
class ShaperToolAudioController;

class GAMES_SUSHI_API ShapePanelShapeSelector : public ShapeToolGUI {
public:
    // A face of the drum and the shape it shows.
    struct ShapeFace {
        engine::Ref<engine::Transform> transform;
        // Shows the shape's cross-section (none: the face only turns and grows).
        engine::Ref<engine::MeshFilter> meshFilter;
        int shape = -1;
        engine::Vector3 originalScale{1.0f};
        float animationTime = -1.0f, animationDuration = 0.0f;
        engine::Vector3 startScale{1.0f}, targetScale{1.0f};
        const engine::AnimationCurve* curve = nullptr;
    };
    static constexpr float kSelectedFaceScale = 1.5f;

    ShapePanelShapeSelector() = default;
    ShapePanelShapeSelector(const ShapePanelShapeSelector& o)
        : ShapeToolGUI(o), rotationPivot(o.rotationPivot), sidesPivot(o.sidesPivot), startingShape(o.startingShape),
          shapes(o.shapes), selectCurve(o.selectCurve), unselectCurve(o.unselectCurve) {}

    // The drum, and the parent of its faces.
    engine::Ref<engine::Transform> rotationPivot, sidesPivot;
    FoodExtrusionFoodShapeType startingShape = FoodExtrusionFoodShapeType::Round;
    std::shared_ptr<FoodExtrusionShapeInfoHub> shapes;
    // A face's scale from its start to its target over time (0..1).
    engine::AnimationCurve selectCurve, unselectCurve;
    ShaperTool* shaperTool = nullptr;
    // The next and previous shape's sounds (none: silent).
    ShaperToolAudioController* audioController = nullptr;

    void Setup() override;
    void Tick() override;
    void OnTouchStart(STTouch& touch) override;
    void OnTouchUpdate(STTouch& touch) override;
    void OnTouchEnd(STTouch& touch) override;

    int shapeCount() const { return shapes ? static_cast<int>(shapes->blueprints.size()) : 0; }
    int faceCount() const { return static_cast<int>(_faces.size()); }
    // The selected shape's place in the catalogue.
    int selectedShape() const;
    int visibleFace() const { return _visibleFace; }
    const std::vector<ShapeFace>& faces() const { return _faces; }
    float touchRotation() const { return _touchRot; }
    float faceStep() const { return _deltaRotation; }

private:
    void SetupShapes();
    void ShowShape(ShapeFace& face, int shape);
    void UpdateShapeFace(int face, int shape, int direction);
    void Turn(int change);

    std::vector<ShapeFace> _faces;
    engine::Quaternion _originalLocalRotation{1.0f, 0.0f, 0.0f, 0.0f};
    int _shapeIndex = 0, _startShapeIndex = 0, _visibleFace = 0, _prevVisibleFace = -1;
    float _touchRot = 0.0f, _deltaRotation = 0.0f;
};

} // namespace Maroki

// The pieces the chart scene arranges on its wall chart:
//   TintAnimationInfo      a timed blend of a tint amount along a curve (one per picture, one for the chart)
//   ChartBetweenScenesData what the lab and the chart tell each other across a scene load
//   ChartPlant             a picture of one plant type (the cross-breed picture shows type None): its
//                          own materials, silhouette and fade materials, its hit area, the paths of the
//                          lines leaving it, its selection bob and its return to rest
//   ChartLine              a line that draws itself along a path, an arrow at its head
//   ChartCareIcon          one care icon of the information box
//   ChartInfoBox           the box with the plant's two names (each shrunk to fit) and its care icons
// The chart's controller (scenes/ChartScene.h) drives the pictures and lines; the box ticks itself.
#pragma once

#include "games/plant_lab/Export.h"

#include "games/plant_lab/base/ReusePool.h"
#include "games/plant_lab/catalogue/CatalogueEnums.h"

#include "engine/core/AnimationCurve.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <string>
#include <vector>

namespace engine {
class Collider2D;
class GameObject;
class LineRenderer;
class Material;
class Renderer;
class TextMesh;
class Transform;
} // namespace engine

namespace Gruvio {

class PlantBlueprint;

// The care icons of the chart's information box.
enum class PlantCareIconType : int { None = 0, Nutrition = 1, Water = 2, Light = 4, CrossBreed = 8 };

struct GAMES_PLANT_LAB_API TintAnimationInfo {
    engine::AnimationCurve tintFadeInCurve;
    bool hasCurve = false;
    float startTintAmount = 0.0f, targetTintAmount = 0.0f;
    float tintStartTime = 0.0f;
    float tintAmount = 1.0f;
    bool isActive = false;

    // A negative start carries on from the current amount; no curve: the caller drives the amount.
    void StartTintTo(float target, float start, const engine::AnimationCurve* curve, float now);
    void Update(float now);
    // The first curve's length, measured once and kept for the life of the record.
    float GetTintDuration();

private:
    float _tintDuration = -1.0f;
};

struct GAMES_PLANT_LAB_API ChartBetweenScenesData {
    // The chart opens zoomed in on a plant that has just evolved.
    static bool openWithEvolvedPlant;
    // The lab's chart starts lowered and rises back into place.
    static bool shouldMoveUpCurtain;
    static void Clear() { openWithEvolvedPlant = shouldMoveUpCurtain = false; }
};

// A spline of the chart: a cubic Bezier from its control points (world space), sampled by t.
struct GAMES_PLANT_LAB_API ChartPath {
    engine::Vector3 p0{0.0f}, p1{0.0f}, p2{0.0f}, p3{0.0f};
    // The kind whose picture the path leads to (None: the cross-breed picture).
    PlantTypeID leadsTo = PlantTypeID::None;
    engine::Vector3 GetPoint(float t) const;
};

class GAMES_PLANT_LAB_API ChartPlant : public engine::Component {
public:
    TintAnimationInfo tintAnimationInfo;
    engine::Ref<engine::Material> evolvableMaterial;
    engine::Ref<engine::Collider2D> plantCollider;
    PlantTypeID id = PlantTypeID::None;
    engine::Ref<engine::Renderer> renderer;
    std::vector<ChartPath> connectionSplines;
    bool isCrossBred = false;
    // When the picture's fade began (the controller scales it by that).
    float fadeStartTime = 0.0f;

    // The rest pose, own materials and colours. The cross-breed picture takes the newest saved
    // cross-breed's colours; a save without one leaves it inactive and its colours untouched.
    void Setup();
    bool HasOwnMaterials() const { return !_originalMaterials.empty(); }
    // 0 shows the picture in its colours, 1 as a dark silhouette (and the amounts between).
    void SetTintAmount(float amount);
    // The colour of a picture not yet found.
    static constexpr engine::Color kSilhouette{0.24f, 0.17f, 0.24f, 1.0f};
    engine::Color mainColor{1.0f, 1.0f, 1.0f, 1.0f};
    void SetUniformMaterial(const engine::Ref<engine::Material>& material);
    void SetNormalMaterial();
    void UpdateSelectionWobble(float heightOffset, float targetScale, const engine::Quaternion& rotation, float dt);
    void Release() { _returnLerp = 0.0f; }
    void ReturnOriginalValues(float dt);
    bool IsAtOriginalPosition() const { return _returnLerp >= 1.0f; }
    bool colorsSet() const { return _colorsSet; }

private:
    std::vector<engine::Ref<engine::Material>> _originalMaterials;
    engine::Ref<engine::Transform> _transform;
    engine::Vector3 _originalPosition{0.0f};
    engine::Quaternion _originalRotation = engine::Quat::identity;
    float _returnLerp = 1.0f;
    bool _colorsSet = false;
};

class GAMES_PLANT_LAB_API ChartLine : public engine::Component, public IReusable {
public:
    static constexpr float STEP_SIZE = 0.1f;
    engine::Ref<engine::LineRenderer> lineRenderer;
    engine::Ref<engine::Transform> arrow;
    // How the line grows over time (its length is the draw's duration).
    engine::AnimationCurve appearCurve = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 0.6f, 1.0f);

    void Setup();
    void SetPositionsFromSpline(const ChartPath& path, float now);
    void Tick(float now);
    engine::Vector3 PositionAtProgress(float p) const;
    const std::vector<engine::Vector3>& points() const { return _points; }
    float totalDistance() const { return _totalDistance; }

    void Retain() override { ++_retainCount; }
    void Unretain() override { --_retainCount; }
    int GetRetainCount() const override { return _retainCount; }
    void PrepareForRecycle() override;

private:
    engine::Ref<engine::Material> _material;
    std::vector<engine::Vector3> _points;
    std::vector<float> _distanceAtPosition;
    float _totalDistance = 0.0f, _startTime = 0.0f, _duration = 0.0f;
    int _retainCount = 0;
};

class GAMES_PLANT_LAB_API ChartCareIcon : public engine::Component {
public:
    PlantCareIconType iconType = PlantCareIconType::Water;
    engine::Ref<engine::Renderer> renderer;
    // Its width across (world units), taken at set-up from its renderer.
    float width = 1.0f;
    void Setup();
};

class GAMES_PLANT_LAB_API ChartInfoBox : public engine::Component {
public:
    struct TextBox {
        engine::Ref<engine::TextMesh> textMesh;
        float maxFontSize = 0.3f, minFontSize = 0.1f, size = 2.0f;
    };
    struct AnimateInOutStateInfo {
        float duration = 0.4f;
        engine::AnimationCurve curve = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
        float animationStartTime = 0.0f, start = 0.0f, target = 0.0f;
        bool isAnimating = false;
    };
    static constexpr float kIconsStartX = -3.05f;

    TextBox latinTextBox, localizedTextBox;
    std::vector<engine::Ref<ChartCareIcon>> careIcons;
    AnimateInOutStateInfo animationInStateInfo, animationOutStateInfo;
    float offsetY = 2.0f;

    // The character size a text of that width (at the largest size) is shown at.
    static float FittedCharacterSize(const TextBox& box, float widthAtMax);
    // The gap after the icon of a slot.
    static float GapAfterSlot(size_t slot) { return slot == 1 || slot == 2 ? -0.1f : -0.2f; }
    // Which care icons a blueprint shows.
    static bool ShowsIcon(PlantCareIconType type, const PlantBlueprint& blueprint);

    void Setup();
    void Update() override;
    void AnimateIn();
    void AnimateOut();
    bool IsShowing() const { return _isShowing; }
    void PopulateWithPlantBlueprint(const PlantBlueprint& blueprint, bool crossBreed);
    void SetTextInTextBox(const std::string& text, TextBox& box);
    // Lays the shown icons out left to right from kIconsStartX (hidden ones take no room).
    void LayOutIcons();
    void Empty();

private:
    bool Step(AnimateInOutStateInfo& info, float now);
    float _originalY = 0.0f;
    bool _isShowing = false;
    bool _setUp = false;
};

} // namespace Gruvio

// The shape machine as a tool: the machine's body (ShapeMachine, the box and the hole), its
// extruder, its touchable parts (shapeToolGUIs, tried in order: a new touch goes to the first free
// one that wants it, and stays with it to its end), the shape properties its controls set (girth,
// twist, extrusion speed, and switches a button flips), its shape catalogue (insideShapesInfoHub),
// its outline maker (shapeCreator) and the off-screen log it shapes finished meshes on
// (rollingShapeMesh).
//
// An extrusion step (the lever held, or a finger dragging on the body) consumes a frame's share of
// the fed food: half the frame time times the step's strength (the extrusion speed's value for the
// lever, 1 for a drag). Without food the step reports it, and the body asks for some. What the
// steps consume grows the log; the lever's release (or the body drag's, which works like it), a
// cut, a new outline, leaving the station, or half a second with the food used
// up make the log a piece: the consumed length swept from the current outline with the girth and
// twist, lying along the counter, flying from the machine's mouth onto it. A food used up by it
// goes; a similar one in the box carries a log on when the food runs out.
//
// The log shows as it grows: the visual log at the mouth (shapeMesh) takes each step's consumed
// length with the step's outline, girth and twist (a face keeps the girth and twist it was made
// with), and its end bakes what it shows into the piece. At its full length it waits half a
// second and ends as at a used-up food.
//
// The full-shape button presses the selected catalogue shape's whole 3-D model out of the fed
// food instead: held, each frame presses some of the food; past half a second of pressing the
// whole shape comes out of the mouth (turned by the twist, a quarter turn at most, and 0.8 to 1
// times its size by the girth). A press let go before that goes on by itself, twice as fast, until
// it makes its shape or the food runs out. The button does nothing while a log is shaped.
//
// The rice button squeezes the rice hose every frame it is held; each squeeze long enough spits a
// rice piece from the hose's end onto the station. Let go before the hose spat, the press goes on
// by itself until it does.
//
// CreateExtrudedShape makes one extruded mesh in one go: the cross-section swept over the length,
// from girth at the start to endGirth at the end (girth when endGirth is negative), with the twist,
// placed by the repivot matrix. The roll mat builds the pieces inside its rolls with it. A call
// without a food, without a shape, or with a length or girth that is not a number (or out of
// range) makes nothing and answers none.
#pragma once

#include "games/sushi/Export.h"

#include "games/sushi/food/Food.h"
#include "games/sushi/tools/Tool.h"
#include "games/sushi/tools/shaping/ShapeMachine.h"

#include "engine/core/AnimationCurve.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine {
class Mesh;
}

namespace Maroki {

class FoodExtrusionShapeInfo;
class ShaperToolAudioController;
class FoodExtrusionShapeInfoHub;
class FoodInstance;
struct FoodBlueprint;
class Shape;
class ShapeCreator;
class ShapeMesh;
class ShapeMachineHose;

// The machine's uses the play statistics count, numbered as they keep them.
enum class ShapeMachineUse { Ricer = 0, Shaper = 1, Sizer = 2, Twister = 3, Extruder = 4, Unique = 5, Maki = 6 };

enum class ShapeProperty {
    None = 0,
    Girth = 1,
    Twist = 2,
    SpawnFullShape = 3,
    ShapingMode = 4,
    SpawnRice = 5,
    ExtrudeShape = 6,
    ExtrusionSpeed = 7,
};

// One configurable property: the control's value (0..1) and what the machine makes of it.
struct GAMES_SUSHI_API ShapePropertyInfo {
    ShapeProperty shapeProperty = ShapeProperty::None;
    engine::AnimationCurve valueMappingCurve;
    float initialValue = 0.5f;
    float value = 0.5f;
    float finalValue = 0.5f;

    void Init() { Set(initialValue); }
    // The value, clamped to 0..1 (not a number: 0), and its mapped value.
    void Set(float v);
};

class GAMES_SUSHI_API ShaperTool : public ToolEmpty {
public:
    static constexpr float INSIDE_ROLL_EXTRUDED_FOOD_GIRTH_SCALE = 0.25f;
    // The longest log and the thickest girth a caller may ask for.
    static constexpr float kMaxLength = 20.0f;
    static constexpr float kMaxGirth = 20.0f;

    // A step within this long of the last one counts as shaping still.
    static constexpr float kShapingWindow = 0.05f;
    // A full-shape press longer than this makes the full shape.
    static constexpr float kFullShapePressTime = 0.5f;

    // Every finger is a gesture of its own: two fingers can work two of the machine's parts at once.
    ShaperTool() {
        type = ToolType::ShaperTool;
        multiTouchTool = true;
    }
    ShaperTool(const ShaperTool& o)
        : ToolEmpty(o), insideShapesInfoHub(o.insideShapesInfoHub), shapeProperties(o.shapeProperties),
          shapeCreator(o.shapeCreator), shapeMesh(o.shapeMesh), rollingShapeMesh(o.rollingShapeMesh),
          shapeMachine(o.shapeMachine), shapeMachineExtruder(o.shapeMachineExtruder), shapeToolGUIs(o.shapeToolGUIs),
          shapeMachineHose(o.shapeMachineHose), stationTransitioning(o.stationTransitioning),
          audioController(o.audioController) {}

    std::shared_ptr<FoodExtrusionShapeInfoHub> insideShapesInfoHub;
    std::vector<ShapePropertyInfo> shapeProperties;
    engine::Ref<ShapeCreator> shapeCreator;
    // The visual log at the mouth (none: steps consume the food unseen).
    engine::Ref<ShapeMesh> shapeMesh;
    engine::Ref<ShapeMesh> rollingShapeMesh;
    engine::Ref<ShapeMachine> shapeMachine;
    engine::Ref<ShapeMachineExtruder> shapeMachineExtruder;
    // Every part that takes touches, in the order they are offered one.
    std::vector<engine::Ref<ShapeToolGUI>> shapeToolGUIs;
    // The rice hose on the machine's panel (none: the rice button does nothing).
    engine::Ref<ShapeMachineHose> shapeMachineHose;
    // Whether the restaurant's view is moving between stations (no rice then).
    std::function<bool()> stationTransitioning;
    // The machine's sounds (none: silent).
    ShaperToolAudioController* audioController = nullptr;
    // The fed food as the last shaping saw it.
    FoodInstance* foodInstance = nullptr;
    // Told of every use the play statistics count (none: nothing counts).
    std::function<void(ShapeMachineUse)> onUse;
    void CountUse(ShapeMachineUse use) const {
        if (onUse) onUse(use);
    }
    std::shared_ptr<const FoodBlueprint> foodBlueprint;

    void Init() override;
    void LateSetup() override;
    bool IsInterestedInReceivingTouchFromStation(const STTouch& touch) override;
    void OnTouchStart(STTouch& touch) override;
    void OnTouchUpdate(STTouch& touch) override;
    void OnTouchEnd(STTouch& touch) override;
    void Select() override;
    void Deselect() override;
    void SelectedTick() override;

    ShapePropertyInfo* GetShapePropertyInfo(ShapeProperty property);
    void SetShapeProperty(ShapeProperty property, float value);
    const ShapePropertyInfo* GetGirthInfo() const { return Info(_girthInfo); }
    const ShapePropertyInfo* GetTwistInfo() const { return Info(_twistInfo); }
    // A panel control's action in its touch state (press, hold, release).
    void PerformAction(ShapeProperty property, STTouchState touchState);
    // One extrusion step; false when the machine has no food.
    bool Shape(float strengthFactor);
    bool IsShaping() const;
    // The body works and the food it holds is used up.
    bool HasFullyExtruded() const;
    bool CanCreateFullFoodInstance() const { return _pressedShapeTime > kFullShapePressTime; }
    // One full-shape press step (strengthFactor times the frame's share of the food); false
    // without food.
    bool PressShape(float strengthFactor);
    // A press step that makes the full shape once the press has lasted long enough.
    void PressShapeAction(float strengthFactor);
    // Makes the full shape when the press has lasted long enough.
    void UnpressShape();
    // The selected catalogue shape's whole model pressed out of the fed food onto the station
    // (none without food or without a model); a food used up by it goes. The press is spent.
    std::shared_ptr<FoodInstance> CreateFullFoodInstance();
    float pressedShapeTime() const { return _pressedShapeTime; }
    bool keepsPressingFullShape() const { return _keepPressingFullShape; }
    // One rice squeeze step: the hose is squeezed; once it has been squeezed long enough it spits.
    void PressRice();
    // One rice piece spat from the hose's end onto the station (not while the view moves between
    // stations); the hose kicks back.
    void SpawnFoodThroughHose(const std::shared_ptr<const FoodBlueprint>& blueprint);
    // The rice press stops going on by itself.
    void CancelRiceSpawn();
    bool keepsPressingRiceSpawn() const { return _keepPressingRiceSpawn; }
    // Ends the log in progress (a piece when it has length).
    void CutShape();
    // Ends the log in progress, then shapes with the catalogue's outline.
    void SetSelectedShape(FoodExtrusionShapeInfo* info);
    FoodExtrusionShapeInfo* GetSelectedShape() const { return _currentVolume; }
    // The log in progress becomes a piece on the station (none without length); a fed food used
    // up by it goes. The piece, or none.
    std::shared_ptr<FoodInstance> CreateFoodInstanceFromLog();
    // Finishes what is in progress and makes the machine give its food back.
    void ReleaseSuctionedFood();

    engine::Ref<engine::Mesh> CreateExtrudedShape(const FoodBlueprint* foodBlueprint, FoodInstance* food,
                                                  const std::shared_ptr<Maroki::Shape>& shape, float length,
                                                  const engine::Matrix4x4& repivot, float girth, float twist,
                                                  float endGirth, bool forceNotHollow, bool forceNotRotateMesh,
                                                  bool createSides);

    float fullyExtrudedTime() const { return _fullyExtrudedTime; }
    float logLength() const { return _logLength; }

private:
    const ShapePropertyInfo* Info(int index) const {
        return index >= 0 && index < static_cast<int>(shapeProperties.size()) ? &shapeProperties[index] : nullptr;
    }
    // The log in progress ends: a piece when it has length.
    void EndLog() { CreateFoodInstanceFromLog(); }
    // Grows the visual log by what a step consumed.
    void GrowVisualLog(FoodInstance& fed, float grew);
    // A roll's log shows its filling at its tip; other logs show none.
    void SetRollFrontFace(FoodInstance& fed, float girth);
    // A push on a log whose food is used up: it breathes at the length it has.
    void BreatheVisualLog(FoodInstance& fed, float strength);
    bool VisualLogShaping() const;

    int _girthInfo = -1, _twistInfo = -1, _extrusionSpeedInfo = -1;
    float _fullyExtrudedTime = 0.0f;
    float _shapingTime = -1.0e9f;
    float _pressedShapeTime = -1.0f;
    unsigned long long _lastPressedShapeFrame = 0;
    bool _keepPressingFullShape = false, _generatedFullShapeFromAction = false;
    bool _suctionedFoodWantsTouch = false;
    // A rice press let go before the hose spat goes on until it spits.
    bool _keepPressingRiceSpawn = false, _generatedRiceFromButton = false;
    // The length the steps consumed since the last piece, and the food they consumed it of.
    float _logLength = 0.0f;
    std::shared_ptr<FoodInstance> _logFood;
    std::shared_ptr<Maroki::Shape> _currentShape;
    FoodExtrusionFoodShapeType _currentShapeType = FoodExtrusionFoodShapeType::None;
    FoodExtrusionShapeInfo* _currentVolume = nullptr;
};

} // namespace Maroki

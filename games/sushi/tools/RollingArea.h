// RollingArea: the roll mat's stack of roll layers, as far as the sheet dispenser and the rice
// button need it: they add sheets and rice on top (a second sheet of the kind on top grows that
// sheet's object instead of placing a new one), the bottom gives way when the stack would pass its
// height limit, layers sink onto the stack, and the area runs the jump wave across the table's foods
// and the hints (the dispenser's corner prompt and the rice button's rattle, in turn). Heights are
// measured along the roll root's up direction from the roll root.
//
// While the mat's station is current the area keeps the table's foods on the mat: a food that has
// left the mat's box altogether (not held, not flying into place, with its body on) goes to the
// tray on a temporary plate; one whose centre has strayed past where the whole food still lies on
// the mat is pushed back by the roll-tool curve `ingredientLimitForce` (by how far it strayed); and
// while the table's foods cover more than `ingredientsAreaLimit` of outline area, the one left
// alone longest goes to the tray (a single food always stays).
//
// The area also holds what the roll mat's tool works with: the mat's box and touch box, where the
// smoke of a finished roll plays and where the roll comes to rest, and the start hint (the
// dispenser's corner prompt a second after the first visit begins, the rice button's rattle a
// second later).
#pragma once

#include "games/sushi/Export.h"

#include "games/sushi/kit/Lifecycle.h"
#include "games/sushi/tools/RollToolIngredientsJumpWave.h"

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine {
class Collider;
class MeshFilter;
class MeshRenderer;
class Renderer;
class Transform;
} // namespace engine

namespace Maroki {

class Food;
class FoodManager;
class RollLayerBlueprint;
class RollLayerObject;
class RollingStation;
class RollingTool;
class RollingToolRiceButton;
class RollingToolSheetDispenser;

class GAMES_SUSHI_API RollingArea : public MasterBehaviour {
public:
    static constexpr float LAYER_FALL_SPEED = 0.01f;
    // Height units per second at which the table's physics plane follows the stack.
    static constexpr float PHYSICS_PLANE_SPEED = 0.05f;

    RollingArea() = default;
    RollingArea(const RollingArea& o)
        : MasterBehaviour(o), rollRoot(o.rollRoot), rollAreaPivot(o.rollAreaPivot), rollEndRotation(o.rollEndRotation),
          maxHeight(o.maxHeight), rollBounds(o.rollBounds), rollHidingFoodQuad(o.rollHidingFoodQuad),
          rollHidingFoodRollParent(o.rollHidingFoodRollParent), rollHidingFoodRoll(o.rollHidingFoodRoll),
          rollHidingFoodRollRenderer(o.rollHidingFoodRollRenderer), rollRenderer(o.rollRenderer),
          touchCollider(o.touchCollider), waveStartPos(o.waveStartPos), waveEndPos(o.waveEndPos),
          ingredientsAreaLimit(o.ingredientsAreaLimit) {}

    engine::Ref<engine::Transform> rollRoot;
    // Where the smoke of a finished roll plays, and the finished roll's resting pose.
    engine::Ref<engine::Transform> rollAreaPivot, rollEndRotation;
    float maxHeight = 0.05f;
    engine::Ref<engine::Collider> rollBounds;
    // The quad that hides the foods behind the growing roll: switched on half a second after the
    // first sheet lands on an empty mat (the roll tool sizes and places it), off when the mat is
    // cleared.
    engine::Ref<engine::Transform> rollHidingFoodQuad;
    static constexpr float HIDING_QUAD_DELAY = 0.5f;
    // The hidden roll: the first sheet drawn again by its own renderer with its own material
    // (HiddenRollMaterial), stretched along the roll's axis. Its parent follows the roll's pivot and
    // the renderer stands on the roll root; the roll tool shows it while a roll is under way.
    engine::Ref<engine::Transform> rollHidingFoodRollParent;
    engine::Ref<engine::MeshFilter> rollHidingFoodRoll;
    engine::Ref<engine::MeshRenderer> rollHidingFoodRollRenderer;
    // The mat's own renderer, of the mat's shader (RollMatMaterials): at setup its own material
    // takes the mat's stencil, so the mat draws only where no sheet has drawn.
    engine::Ref<engine::Renderer> rollRenderer;
    // Where a finger works the mat (the roll tool takes its box once and switches it off).
    engine::Ref<engine::Collider> touchCollider;
    engine::Ref<engine::Transform> waveStartPos, waveEndPos;
    // The summed outline area the table's foods may cover; 0 or less: no limit.
    float ingredientsAreaLimit = 1.0f;
    RollingToolRiceButton* riceButton = nullptr;
    RollingToolSheetDispenser* sheetDispenser = nullptr;
    RollingTool* rollingTool = nullptr;
    FoodManager* foodManager = nullptr;
    // The mat's station, and whether it is the current one: while it is, the table's physics plane
    // rises and sinks with the stack.
    RollingStation* rollingStation = nullptr;
    std::function<bool()> isStationCurrent;

    // The roll tool's wave curves.
    void SetWave(RollToolIngredientsJumpWave wave) { _jumpWave = std::move(wave); }

    // The world box of rollBounds (an empty box at the root without one).
    engine::Bounds GetRollBounds() const;
    // Where the centre of the food's look may be for the whole food to lie on the mat: the mat's
    // box, shrunk on each axis by half the look's size (the size's difference taken as positive).
    engine::Bounds GetFoodMoveBounds(const Food& food) const;
    static float GetTotalAreaOfFoods(const std::vector<engine::Ref<Food>>& foods);
    // The finishing smoke at the position (nothing without the game's effects).
    void PlaySmoke(const engine::Vector3& position);
    void TriggerStartHint();
    bool startHintRunning() const { return _startHintTime >= 0.0f; }
    // Seconds into the start hint; -1 when none runs.
    float startHintTime() const { return _startHintTime; }
    // How many layer hints were given (corner prompts and rattles, in turn).
    int layerHints() const { return _layerHints; }

    bool HaveLayers() const { return !_activeRollLayers.empty(); }
    engine::Vector3 GetLayersTopPos() const;
    float GetCurrentTopHeight() const;
    float GetCurrentHeight() const { return _currentHeight; }
    float GetHeightInStack(const RollLayerObject& layer) const;
    float physicsPlaneTargetHeight() const { return _newHeight; }
    float physicsPlaneHeight() const { return _currentFakePhysicsHeight; }
    // The dispenser or the rice button is at work.
    bool IsUsing() const;
    void StartWave();
    const RollToolIngredientsJumpWave& jumpWave() const { return _jumpWave; }
    void TriggerLayerHint();
    bool LayersChanged() const { return _layersChanged; }
    const std::vector<engine::Ref<RollLayerObject>>& GetRollLayers();
    const std::vector<engine::Ref<RollLayerObject>>& layers() const { return _activeRollLayers; }

    void ClearLayers();
    void ActivateRollLayer(const std::shared_ptr<RollLayerBlueprint>& blueprint, const engine::Vector3& position,
                           const engine::Quaternion& rotation, bool animate);
    void AddRollLayer(const std::shared_ptr<RollLayerBlueprint>& blueprint, bool animate);
    void RemoveLayerAt(int index);
    void GoingToAddLayer(const std::shared_ptr<RollLayerBlueprint>& blueprint);
    void TriggerPhysicsPlaneShift(const std::shared_ptr<RollLayerBlueprint>& blueprint);

    void Setup() override;
    void Tick() override;
    // Each frame while the mat's station is the current one.
    void OnStationUpdate(float deltaTime);

private:
    engine::Vector3 Up() const;
    // The upkeep of the table's foods (see the top of this file), each frame at the station.
    void KeepFoodsOnMat();
    engine::Ref<RollLayerObject> TakeLayerObject();

    std::vector<engine::Ref<RollLayerObject>> _activeRollLayers, _deSpawningRollLayers, _availableRollLayers;
    bool _layersChanged = true;
    float _currentHeight = 0.0f;
    float _newHeight = 0.0f;
    float _currentFakePhysicsHeight = 0.0f;
    float _activateFoodHiderTimer = -1.0f;
    RollToolIngredientsJumpWave _jumpWave;
    bool _hintToggle = true;
    int _layerHints = 0;
    float _startHintTime = -1.0f;
};

} // namespace Maroki

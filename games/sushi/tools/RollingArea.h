// RollingArea: the roll mat's stack of roll layers, as far as the sheet dispenser and the rice
// button need it: they add sheets and rice on top (a second sheet of the kind on top grows that
// sheet's object instead of placing a new one), the bottom gives way when the stack would pass its
// height limit, layers sink onto the stack, and the area runs the jump wave across the table's foods
// and the hints (the dispenser's corner prompt and the rice button's rattle, in turn). Heights are
// measured along the roll root's up direction from the roll root.
//
// The mat's own work (rolling the stack, sending foods that leave it to the tray, the table's physics
// plane following the stack) comes with the roll itself; until then the stack stays on the mat.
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
class Transform;
} // namespace engine

namespace Maroki {

class FoodManager;
class RollLayerBlueprint;
class RollLayerObject;
class RollingTool;
class RollingToolRiceButton;
class RollingToolSheetDispenser;

class GAMES_SUSHI_API RollingArea : public MasterBehaviour {
public:
    static constexpr float LAYER_FALL_SPEED = 0.01f;

    RollingArea() = default;
    RollingArea(const RollingArea& o)
        : MasterBehaviour(o), rollRoot(o.rollRoot), maxHeight(o.maxHeight), rollBounds(o.rollBounds),
          waveStartPos(o.waveStartPos), waveEndPos(o.waveEndPos) {}

    engine::Ref<engine::Transform> rollRoot;
    float maxHeight = 0.05f;
    engine::Ref<engine::Collider> rollBounds;
    engine::Ref<engine::Transform> waveStartPos, waveEndPos;
    RollingToolRiceButton* riceButton = nullptr;
    RollingToolSheetDispenser* sheetDispenser = nullptr;
    RollingTool* rollingTool = nullptr;
    FoodManager* foodManager = nullptr;

    // The roll tool's wave curves.
    void SetWave(RollToolIngredientsJumpWave wave) { _jumpWave = std::move(wave); }

    bool HaveLayers() const { return !_activeRollLayers.empty(); }
    engine::Vector3 GetLayersTopPos() const;
    float GetCurrentTopHeight() const;
    float GetCurrentHeight() const { return _currentHeight; }
    float GetHeightInStack(const RollLayerObject& layer) const;
    float physicsPlaneTargetHeight() const { return _newHeight; }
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

    void Tick() override;

private:
    engine::Vector3 Up() const;
    engine::Ref<RollLayerObject> TakeLayerObject();

    std::vector<engine::Ref<RollLayerObject>> _activeRollLayers, _deSpawningRollLayers, _availableRollLayers;
    bool _layersChanged = true;
    float _currentHeight = 0.0f;
    float _newHeight = 0.0f;
    RollToolIngredientsJumpWave _jumpWave;
    bool _hintToggle = true;
};

} // namespace Maroki

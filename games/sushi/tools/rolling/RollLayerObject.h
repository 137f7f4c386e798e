// The scene object that shows sheets of one kind lying on the roll mat (pooled under the roll
// root): it takes a kind's mesh and material, grows in along the kind's spawn curve, stacks more
// sheets of the same kind by growing in height, and shrinks away along the de-spawn curve before
// the mat gives it back to the pool.
#pragma once

#include "games/sushi/Export.h"

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <iosfwd>
#include <memory>

namespace engine {
class Mesh;
class MeshFilter;
class MeshRenderer;
} // namespace engine

namespace Maroki {

class RollLayerBlueprint;

class GAMES_SUSHI_API RollLayerObject : public engine::Component {
public:
    enum class RollLayerStatus {
        None = 0,
        Active = 1,
        Deactive = 2,
        Spawning = 3,
        DeSpawning = 4,
        ReadyForDeactivation = 5
    };
    // Scale units per second at which a stack grows toward its height.
    static constexpr float GROW_SPEED = 10.0f;

    RollLayerObject() = default;
    RollLayerObject(const RollLayerObject& o)
        : engine::Component(o), layerFilter(o.layerFilter), layerRenderer(o.layerRenderer) {}

    std::shared_ptr<RollLayerBlueprint> rollLayerBlueprint;
    engine::Ref<engine::MeshFilter> layerFilter;
    engine::Ref<engine::MeshRenderer> layerRenderer;

    void Activate(const std::shared_ptr<RollLayerBlueprint>& blueprint, bool animate);
    void Activate(const std::shared_ptr<RollLayerBlueprint>& blueprint, const engine::Vector3& position,
                  const engine::Quaternion& rotation, bool animate);
    void Deactivate();
    void DeSpawn();
    void AddAnotherLayer(bool animate);
    void RemoveLayer(bool animate);
    void SetPositionAndRotation(const engine::Vector3& position, const engine::Quaternion& rotation);
    void SetPosition(const engine::Vector3& position);
    void SetScale(const engine::Vector3& scale);
    // The filter's own mesh instance (none without a filter).
    engine::Ref<engine::Mesh> GetMesh() const;
    // One sheet's thickness times the stack's height (0 without a kind).
    float GetLayerHeight() const;
    bool IsReadyForDeactivation() const { return _status == RollLayerStatus::ReadyForDeactivation; }

    // Each frame while the object is an active layer, and while it goes away.
    void ActiveTick(float deltaTime);
    void DeSpawnTick(float deltaTime);

    int numberOfLayers() const { return _numberOfLayers; }
    RollLayerStatus status() const { return _status; }

private:
    void SetTargetHeight(bool animate);

    int _numberOfLayers = 1;
    float _activeTime = 0.0f;
    float _deSpawnTime = 0.0f;
    engine::Vector3 _targetScale{1.0f};
    RollLayerStatus _status = RollLayerStatus::None;
};

GAMES_SUSHI_API const char* ToString(RollLayerObject::RollLayerStatus s);
GAMES_SUSHI_API void PrintTo(RollLayerObject::RollLayerStatus s, std::ostream* os);

} // namespace Maroki

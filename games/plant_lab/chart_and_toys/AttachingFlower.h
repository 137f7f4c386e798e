// AttachingFlower: a decoration toy lying on the lab floor, bobbing. When the plant steps within 2
// of it, it lifts off (up 4 and back 4 over the first half of a 1.4 s flight), then swings onto a
// place on the plant: a free branch point, else a free blob point, else the plant's picked-accessory
// place. There it stays as an accessory, squashing as it lands; a flower landing where another
// one sits pushes the old one off (it shrinks and is freed). A flower with no place drops 2 and
// shrinks away. All flowers hand out their meshes in one shuffled order, starting at a random index;
// a branch place shows the branch mesh standing up, a blob place the paired blob mesh.
#pragma once

#include "games/plant_lab/Export.h"

#include "games/plant_lab/base/IUpdateManaged.h"
#include "games/plant_lab/character/Accessory.h"

#include "engine/core/AnimationCurve.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <functional>
#include <vector>

namespace engine {
class Material;
class Mesh;
class MeshFilter;
class Renderer;
class Transform;
} // namespace engine

namespace Gruvio {

class AttachmentPoint;
class BopAnimation;
class CharacterPlant;

class GAMES_PLANT_LAB_API AttachingFlower : public Accessory, public ITickable {
public:
    enum class State { Idle = 0, Attaching = 1, Attached = 2 };
    // A footstep closer than this (squared) picks the flower.
    static constexpr float SQR_TRIGGER_DISTANCE = 4.0f;
    // The flight's length (seconds).
    static constexpr float ATTACHMENT_TIMER = 1.4f;

    // Plays the appear animation (the scene's toy pop); empty without one.
    std::function<void()> playAppear;
    // The lift-off blend over the first half (0..1), the timing and the sideways swing of the second
    // half, and the landing squash over seconds.
    engine::AnimationCurve floatingCurve, attachingCurveTiming, attachingPointX, hitScaleXZ, hitScaleY;
    // The looks on a blob place and on a branch place, paired by index (same length).
    std::vector<engine::Ref<engine::Mesh>> blobMeshes, branchMeshes;
    engine::Ref<engine::Material> attachedMaterial;
    // The flower's size (its bounds' diagonal) on a new kind of place.
    engine::Vector2 minMaxSize{0.4f, 0.48f};
    // A footstep closer than this (squared) picks this flower (the lab's small room sets its own).
    float sqrTriggerDistance = SQR_TRIGGER_DISTANCE;
    // Where the lift-off takes the flower from where it lay.
    engine::Vector3 liftOffset{0.0f, 4.0f, 4.0f};
    // The lab hub's named sound (pan 0); empty in a bare scene.
    std::function<void(const char*)> playSound;
    // Where a freed flower goes back to (the scene root); its parent at its first set-up otherwise.
    engine::WeakRef<engine::Transform> homeParent;

    // The next mesh index handed out (-1 before the first flower) and the shuffled order all flowers
    // share; both forgotten when the game is left.
    static int _meshIterator;
    static std::vector<int> _meshRandomIndices;

    // Lays the flower on the floor where it stands now (called by the toy manager each time).
    void Setup();
    void Tick() override;
    bool CheckForTrigger(engine::Vector3 position) const;
    // Picks a place on the plant and starts the flight.
    void TryAttachToPlant(const engine::Ref<CharacterPlant>& character);
    // Back to the pool: under the scene root, scale 1, inactive, idle; the toy manager forgets it.
    void Free();
    void StartDettaching() { _isDettaching = true; }
    void Appear();
    bool Available() const { return _state == State::Idle; }
    // A coconut tree or a flytrap takes the flower on its middle point, as a blob flower.
    static bool IsProblematicPlantToAttachFlower(const engine::Ref<CharacterPlant>& plant);
    // Shows entry index of the branch or the blob looks, sized for a new kind of place.
    void SetMesh(int index, AttachmentPointType attachmentType);

    // The plant's points let go of the flower held as their picked accessory.
    void ReleasePicked() override { Free(); }

    State state() const { return _state; }
    float attachmentLerp() const { return _attachmentLerp; }
    int meshIndex() const { return _meshIndex; }
    AttachmentPointType meshType() const { return _meshType; }
    AttachmentPointType targetType() const { return _targetAttachmentPointType; }
    engine::Ref<engine::Transform> targetTransform() const { return _targetAttachmentPointTransform.Lock(); }
    engine::Vector3 restPosition() const { return _originalPosition; }
    bool isDettaching() const { return _isDettaching; }
    engine::Ref<engine::Renderer> renderer() const { return _renderer; }

protected:
    void Destroy() override;

private:
    void AttachingTick(float dt);
    void Land();

    engine::Ref<engine::Material> _notAttachedMaterial;
    int _meshIndex = 0;
    AttachmentPointType _meshType = AttachmentPointType::None;
    engine::Vector3 _originalPosition{0.0f};
    engine::Vector3 _topPosition{0.0f};
    State _state = State::Idle;
    float _attachmentLerp = 0.0f;
    engine::Ref<engine::Renderer> _renderer;
    engine::Ref<engine::MeshFilter> _meshFilter;
    bool _isDettaching = false;
    engine::WeakRef<AttachmentPoint> _targetAttachmentPoint;
    engine::WeakRef<engine::Transform> _targetAttachmentPointTransform;
    AttachmentPointType _targetAttachmentPointType = AttachmentPointType::None;
    engine::WeakRef<AttachingFlower> _oldAttachingFlower;
    engine::WeakRef<CharacterPlant> _targetCharacter;
    engine::Vector3 _originalRendererScale{0.0f};
    engine::Vector3 _originalRendererLocalPos{0.0f};
    engine::Quaternion _originalRendererLocalRotation{1.0f, 0.0f, 0.0f, 0.0f};
    // The authored looks before the shared order was applied (kept so a reused flower is not
    // shuffled again).
    std::vector<engine::Ref<engine::Mesh>> _authoredBlobMeshes, _authoredBranchMeshes;
    bool _hasAuthoredMeshes = false;
};

} // namespace Gruvio

// DragDropObject: the treatment tool the child picks up with one finger and lays on a goal (the
// cat's patch, the canary's ice bag). It flies in to its resting place (cubic ease-out), follows
// the finger lifted 2 units towards the camera, turns towards the goal's rotation as it nears it,
// and on release glides onto the goal (a goal point within distToHitGoal in x and y, or a drop
// area) or back to its resting place, or stays in the air. Settled, it shows its correct look,
// plays its sound and reports through CorrectCallback how long the scene should wait; FinishThis
// makes it leave (cubic ease-in) and go.
//
// A tool with neither a drop area nor a goal point cannot be laid anywhere: it is logged once and
// stays inert (it takes no touches).
#pragma once

#include "games/animal_doctor/Export.h"

#include "games/animal_doctor/kit/SpriteAnimsHelper.h"
#include "games/animal_doctor/kit/Touchable_Abstract.h"

#include "engine/anim/Animation.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Math.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"

#include <functional>
#include <string>
#include <vector>

namespace Pawlo {

class GAMES_ANIMAL_DOCTOR_API DragDropObject : public Touchable_Abstract {
public:
    // A tool's report: the seconds the scene should wait before going on.
    using Correct = std::function<void(float)>;

    engine::Ref<engine::Transform> MoveToTransform, FinishTransform, InTransform, OutTransform;
    engine::Ref<engine::Mesh> PickMesh, CorrectMesh;
    std::string IdleSpriteAnim, PickSpriteAnim, CorrectSpriteAnim;
    engine::Ref<engine::AudioClip> InAudioClip;
    std::vector<engine::Ref<engine::AudioClip>> PickAudioClips;
    engine::Ref<engine::AudioClip> CorrectAudioClip, FinishAudioClip, CancelAudioClip;
    std::string StartAnimClip, FinishAnimClip;
    float inAudioDelay = 0.0f;
    float sizeToPick = 1.5f;
    float distToHitGoal = 0.75f;
    float correctDelay = 0.5f;
    float inTime = 1.5f;
    float outTime = 0.75f;
    float followSpeed = 10.0f;
    bool shouldSnap = false;
    bool shouldHangInAir = false;
    engine::Ref<engine::BoxCollider> dropSurface;

    bool isPicked = false;
    bool busy = false;
    bool hasBeenPicked = false;
    std::vector<Correct> CorrectCallback;
    engine::Ref<engine::Mesh> StartMesh;
    engine::Ref<engine::AudioSource> MyAudio;
    engine::Ref<engine::Animation> MyAnim;
    engine::Ref<SpriteAnimsHelper> MySpriteAnim;
    engine::Ref<engine::MeshFilter> MyMF;
    engine::Ref<engine::Transform> MyTransform;
    engine::Vector3 saveLoc{0.0f};
    engine::Quaternion saveRot{1, 0, 0, 0};
    engine::Vector3 dropSurfaceExtents{0.0f}; // the drop area's half size about its local origin
    engine::Ref<engine::Transform> dropSurfaceTransform;
    engine::Vector2 saveTouchPos{0.0f};

    void Awake() override;
    void Start() override;
    void Update() override;

    void OnTouchBegin(const VTouchPtr& touch) override;
    void OnTouchMove(const VTouchPtr& touch) override;
    void OnTouchHold(const VTouchPtr& touch) override;
    void OnTouchFinish(const VTouchPtr& touch) override;
    void MyTouchTest(const VTouchPtr& touch) override;

    // One step of following the finger (no touch: towards the last one).
    void MoveObj(const VTouchPtr& touch);
    // Makes the tool leave and go; the seconds the scene should allow for that.
    float FinishThis();
    // Whether the tool was authored with somewhere to go (a drop area or a goal point).
    bool hasGoal() const { return dropSurfaceTransform || MoveToTransform; }

private:
    void StartGoal();
    engine::Routine MoveToGoalPos();
    engine::Routine ObjOut();
    void ShowMesh(const engine::Ref<engine::Mesh>& mesh);
    bool m_NoGoalLogged = false;
};

} // namespace Pawlo

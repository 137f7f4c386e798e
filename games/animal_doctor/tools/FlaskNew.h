// FlaskNew: the squeeze bottle medicine drips from (the cat's and the spider's). A moment after the
// scene starts it flies in (cubic ease-out); while held it follows the finger lifted 2 units
// towards the camera, tilts with the finger's sideways movement (at most 15 degrees either way),
// and lets a drop fall at the pick and every liquidDelay seconds after while held; let go, it stays
// where it was released and its tilt relaxes to upright. A finish asked for while it is held is
// carried out at its release; finishing, it flies out (cubic ease-in) and reports its flight time
// (to the scene's DropScene when there is one, else through CorrectCallback).
//
// Drop: one drop of medicine under the engine's 2-D physics. It leaves the spout pushed along the
// spawn rotation's down axis, turns its sprite along its fall, and at its first contact splashes
// where it landed: it heals the DropTarget it hit (the wound, an eye) and plays a splash, or the
// last spot's sound at lastSoundVolume when its hit healed the scene's last spot. A drop that
// lands nowhere goes after 6 s.
#pragma once

#include "games/animal_doctor/Export.h"

#include "games/animal_doctor/kit/SpriteAnimsHelper.h"
#include "games/animal_doctor/kit/Touchable_Abstract.h"
#include "games/animal_doctor/tools/DropTargets.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"

#include <functional>
#include <vector>

namespace Pawlo {

class GAMES_ANIMAL_DOCTOR_API FlaskNew : public Touchable_Abstract {
public:
    using Grab = std::function<void(bool)>;
    using Correct = std::function<void(float)>;
    static constexpr float kMaxTilt = 15.0f;

    engine::Ref<engine::Transform> InTransform, OutTransform;
    engine::Ref<engine::Mesh> PickedMesh;
    engine::Ref<engine::AudioClip> InAudioClip;
    std::vector<engine::Ref<engine::AudioClip>> PickAudioClips;
    engine::Ref<engine::AudioClip> FinishAudioClip, CancelAudioClip;
    float startDelay = 2.0f;
    float inAudioDelay = 0.0f;
    float sizeToPick = 1.5f;
    float liquidDelay = 0.25f;
    float inTime = 1.5f, outTime = 0.75f;
    float followSpeed = 10.0f;
    engine::Ref<engine::Transform> spawnDropsTransform;
    engine::Ref<engine::GameObject> drop; // the drop template
    engine::Ref<engine::AudioSource> MainAudioSource, DripAudioSource;

    bool isPicked = false;
    engine::Ref<engine::Mesh> StartMesh;
    bool busy = false;
    bool hasBeenPicked = false;
    bool isFinished = false;
    engine::Ref<engine::Transform> MyTransform;
    engine::Ref<engine::MeshFilter> MyMF;
    engine::Ref<SpriteAnimsHelper> LiquidSpriteAnim;
    engine::Ref<DropScene> myScene; // the scene that counts its own spots, when there is one
    std::vector<Grab> GrabCallback;
    std::vector<Correct> CorrectCallback;
    engine::Vector3 prevPos{0.0f};
    engine::Vector2 saveTouchPos{0.0f};
    float saveDiff = 0.0f;
    bool decreased = false;
    // Drops made so far (for the scene's counting and the tests).
    int dropsMade = 0;

    void Start() override;
    void Update() override;
    void OnTouchBegin(const VTouchPtr& touch) override;
    void OnTouchMove(const VTouchPtr& touch) override;
    void OnTouchHold(const VTouchPtr& touch) override;
    void OnTouchFinish(const VTouchPtr& touch) override;
    void MyTouchTest(const VTouchPtr& touch) override;

    void MoveIt(const VTouchPtr& touch);
    // Asks the flask to finish: its flight time, or 0 when only recorded (held, or leaving).
    float FinishThis();

private:
    engine::Routine DropSome();
    engine::Routine ObjOut();
};

class GAMES_ANIMAL_DOCTOR_API Drop : public engine::Component {
public:
    static constexpr float kLifetime = 6.0f;

    float outForce = 250.0f;
    std::vector<engine::Ref<engine::AudioClip>> dropSounds;
    engine::Ref<engine::AudioClip> lastDropSound;
    float lastSoundVolume = 0.75f;

    engine::Ref<SpriteAnimsHelper> dropAnim;
    engine::Ref<engine::Transform> dropAnimTransform;
    engine::Ref<engine::Rigidbody2D> myRB2D;
    bool splashed = false;

    void Start() override;
    void Update() override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
    // The splash on what was hit (the contact calls it).
    void Splash(const engine::Ref<engine::GameObject>& hit);
};

} // namespace Pawlo

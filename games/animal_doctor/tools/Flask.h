// Flask: the older pouring bottle, which empties its whole content in one go when carried to its
// goal (no scene of the game builds one; it stays usable for a scene that wants it). It flies in at
// once (cubic ease-out) and sits exactly under the finger while held. Carried towards the goal it
// turns from its resting rotation to the goal's and its liquid tips over ("Turn", one frame per
// step of nearness); within sizeToPick of the goal it pours: it glides onto its pouring place
// (cubic ease-in-out, 0.25 s) while "Turn" runs to its end, then the liquid shows "Empty", the
// drop falls ("Drop" on DropSpriteAnim), the correct look shows and the wound goes, and the scene
// hears how long to wait (correctDelay and the drop's length). Let go short of the goal, it glides
// back to its resting place. FinishThis makes it fly out (cubic ease-in) and go.
//
// A flask without a goal cannot pour anywhere: it is logged once and takes no touches.
#pragma once

#include "games/animal_doctor/Export.h"

#include "games/animal_doctor/kit/SpriteAnimsHelper.h"
#include "games/animal_doctor/kit/Touchable_Abstract.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Math.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"

#include <functional>
#include <vector>

namespace Pawlo {

class GAMES_ANIMAL_DOCTOR_API Flask : public Touchable_Abstract {
public:
    // The flask's report: the seconds the scene should wait before going on.
    using Correct = std::function<void(float)>;
    static constexpr float kInVolume = 0.25f;
    static constexpr float kGlideTime = 0.25f;
    static constexpr float kCorrectSoundDelay = 0.6f;
    static constexpr float kFinishSoundDelay = 0.2f;
    static constexpr float kCorrectMeshDelay = 0.15f;

    engine::Ref<engine::Transform> MoveToTransform, FinishTransform, InTransform, OutTransform;
    engine::Ref<SpriteAnimsHelper> LiquidSpriteAnim, DropSpriteAnim;
    engine::Ref<engine::Mesh> CorrectMesh;
    engine::Ref<engine::AudioClip> InAudioClip;
    std::vector<engine::Ref<engine::AudioClip>> PickAudioClips;
    engine::Ref<engine::AudioClip> CorrectAudioClip, FinishAudioClip, CancelAudioClip;
    float inAudioDelay = 0.0f;
    float sizeToPick = 1.5f;
    float correctDelay = 0.5f;
    float inTime = 1.5f;
    float outTime = 0.75f;
    engine::Ref<engine::GameObject> wound; // hidden once the drop has fallen

    bool isPicked = false;
    std::vector<Correct> CorrectCallback;
    engine::Ref<engine::Mesh> StartMesh;
    bool busy = false;
    engine::Ref<engine::AudioSource> MyAudio; // the first found; none is added
    engine::Ref<engine::Transform> MyTransform;
    engine::Ref<engine::MeshFilter> MyMF;
    engine::Vector3 saveLoc{0.0f};
    engine::Quaternion saveRot{1, 0, 0, 0};
    bool turnAnim = false;       // the liquid shows "Turn"
    float saveRotAnimPos = 1.0f; // last distance fraction: 1 far from the goal, 0 on it
    bool finishing = false;      // FinishThis has run

    void Awake() override;
    void Start() override;
    void OnTouchBegin(const VTouchPtr& touch) override;
    void OnTouchMove(const VTouchPtr& touch) override;
    void OnTouchHold(const VTouchPtr& touch) override;
    void OnTouchFinish(const VTouchPtr& touch) override;
    void MyTouchTest(const VTouchPtr& touch) override;

    // Makes the flask fly out and go: the seconds that takes (0 without OutTransform, or when it is
    // already leaving).
    float FinishThis();
    // The distance fraction of a point `distSqr` (squared, x-y) from the goal: squared distance
    // over the squared world x of the screen's origin, at most 1 (1 when that x is 0).
    static float DistanceFraction(float distSqr, float originWorldX);

private:
    void PlaceAtTouch(const VTouchPtr& touch);
    void ShowMesh(const engine::Ref<engine::Mesh>& mesh);
    void PlayAt(const engine::Ref<engine::AudioClip>& clip, float volume, float delay = 0.0f);
    engine::Routine MoveToGoalPos();
    engine::Routine WoundRemove(float dropLength);
    engine::Routine ObjOut();
    bool m_NoGoalLogged = false;
};

} // namespace Pawlo

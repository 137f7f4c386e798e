// CharacterEyesController: the eater's gaze. After each frame's animation it turns the eyes, neck
// and head towards the finger held longer than 0.1 s, or a food or thing the eater was told to look
// at, with bounded turns so that the head follows smoothly, and it works out the mouth's centre
// (the mean of the drink targets; the head bone without them) that the straw and the particles aim
// at. The eater switches it off during some reactions; it then finishes a look already running but
// takes no new finger or look.
#pragma once

#include "games/cooking/Export.h"

#include "games/cooking/kit/TouchManager.h"

#include "games/kit/behaviour/SingleBehaviour.h"

#include "engine/anim/AnimationCurve.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Transform;
}

namespace Brasko {

class CharacterController;
class FoodGameObject;

class GAMES_COOKING_API CharacterEyesController : public GamesKit::Zuduze::SingleBehaviour<CharacterEyesController> {
public:
    // Scene data: the model's bones and the look weight over look progress 0..1.
    engine::Ref<engine::Transform> RightEye, LeftEye, NeckBone, HeadBone;
    engine::AnimationCurve EyeLookCurve;

    STTouchRef touch;
    engine::Quaternion lr{1, 0, 0, 0}, rr{1, 0, 0, 0}, nr{1, 0, 0, 0}, hr{1, 0, 0, 0};
    float touchTimer = 0.0f;
    engine::Vector3 lookTarget{0.0f};
    float lookBackDelay = 1.0f;
    engine::Vector3 neckTarget{0.0f};
    bool isActive = true;
    bool ReverseBending = false;
    engine::Vector3 MouthCenter{0.0f};
    engine::Ref<CharacterController> cc;
    float ExtraRotation = 0.0f;
    // Rest-pose corrections: each bone's turn at rest, seen looking straight at the camera.
    engine::Quaternion li{1, 0, 0, 0}, ri{1, 0, 0, 0}, ni{1, 0, 0, 0}, hi{1, 0, 0, 0};
    FoodGameObject* lookFood = nullptr;
    float lookAtFoodTimer = 0.0f;
    engine::Ref<engine::Transform> lookTransform;
    float lookAtTransformTime = 0.0f;
    bool lookFoodOverRide = false;
    float touchTime = 0.0f;

    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

    void LookAtFood(FoodGameObject* fgo, float time, bool overRide);
    void LookAtTransform(const engine::Ref<engine::Transform>& t, float time);
    bool GotLookAtTransform() const { return static_cast<bool>(lookTransform); }
    void Reverse() { ReverseBending = true; }
    void Unreverse() { ReverseBending = false; }
    void Disable();
    void Enable() { isActive = true; }
    // The gaze is following a finger, a food or a thing now.
    bool IsLooking() const;

    // The mouth's centre now (the drink targets' mean; the head bone without them).
    engine::Vector3 ComputeMouthCenter() const;
    // The touch manager's call.
    void OnTouch(const STTouchList& touches);
    // The after-animation step with a given frame time (LateUpdate passes the frame's).
    void Gaze(float dt);

private:
    bool registered_ = false;
};

} // namespace Brasko

// The pan's butter, its warm-up visuals and its sizzle loops.
//
// Butter: a knob of butter on its own physics body that a finger (touch priority FOOD) drags on a
// mouse joint; it melts over ButterMeltDuration seconds (its knob shrinking by MeltingCurve, its
// trail thinning and fading, its bubbles slowing from 25 to 5 a second), then goes, taking knob
// and trail along. Frames of 0.8 s or more do not melt it. On devices that limit particles it
// removes itself at once. Its gravity is on until the first drag and off from then on.
//
// AnimateButterColor tints a particle system with the butter clock and thins it until the clock is
// half way; AnimateHeat grows an object with the clock; CookingPanBlender blends the pan's
// material from cold to hot ("_Blend") over WarmupDuration. FryinPanSoundFX plays the pan's three
// loops while the touch manager runs: the frying bed (swelling in over introLoopCrescendoDuration),
// the sizzle of the food (by how much food there is) and the sizzle of a finger shaking the pan.
//
// The scene's pan lies in the camera's plane: the knob and its trail are drawn where the body is,
// a little in front of the pan (toward the camera).
#pragma once

#include "games/cooking/Export.h"

#include "games/cooking/kit/SoundPlayer.h"
#include "games/cooking/kit/TouchManager.h"
#include "games/cooking/physics/Physics.h"
#include "games/cooking/stations/internal/StationMath.h"

#include "engine/core/AnimationCurve.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <vector>

namespace engine {
class GameObject;
class Material;
class ParticleSystem;
class Transform;
} // namespace engine

namespace Brasko {

class ButterColor;
class FryingPanController;
class PanBubbles;
class TimeTrailRenderer;

class GAMES_COOKING_API Butter : public engine::Component {
public:
    engine::Ref<B2DBody> body;
    engine::Ref<B2DShape> shape;
    B2Handle mouseBody = nullptr;
    B2Handle jointPtr = nullptr;
    STTouchRef touch;
    engine::Ref<engine::Transform> trans;
    engine::Ref<engine::GameObject> trailObject, butterObject;
    engine::Ref<engine::Transform> butterLookAtPos;
    engine::Ref<engine::ParticleSystem> bubblesParticleSystem;
    engine::Ref<TimeTrailRenderer> trailLineRenderer;
    float butterTime = 0.0f;
    engine::AnimationCurve MeltingCurve = engine::AnimationCurve::Linear(0, 1, 1, 0);
    float ButterMeltDuration = 3.0f;
    float butterTimeMultiplier = 0.0f;
    engine::Vector3 initialScale{1.0f};
    std::vector<float> initialTrailWidths;
    engine::Color initialColor{1, 1, 1, 1};
    engine::Vector3 prevPos{0.0f};
    float fryingVolume = 1.0f;
    engine::Ref<SALoop> fryingFoodLoop;
    engine::Ref<SASource> fryingFoodLoopSource;
    engine::Ref<PanBubbles> BubbleMovement;
    // Drawn this far in front of the pan, toward the camera.
    float DrawDepth = -0.5f;

    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnTouch(const STTouchList& touches);
    void CreateJoint(bool connectToCenter);
    void DestroyJoint();
    // One frame: drag, visuals, melting.
    void Step(float dt);
    bool Melted() const { return melted_; }

private:
    engine::Vector3 FingerPoint(const STTouch& t) const;
    engine::Vector2 BodyPosition() const;
    void Melt(float dt);
    bool registered_ = false;
    bool melted_ = false;
    B2Handle world_ = nullptr;
    Stations::Duration meltGuard_;
};

class GAMES_COOKING_API AnimateButterColor : public engine::Component {
public:
    engine::Ref<engine::ParticleSystem> ParticleSystem;
    engine::Ref<ButterColor> butterColor;
    float initialEmissionRate = 0.0f;
    void Start() override;
    void Update() override;
};

class GAMES_COOKING_API AnimateHeat : public engine::Component {
public:
    engine::Vector3 initialScale{1.0f};
    engine::Ref<engine::Transform> trans;
    engine::AnimationCurve ScaleCurve = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
    bool hasCurve = true; // cleared when done
    engine::Ref<ButterColor> butterColor;
    void Start() override;
    void Update() override;
};

class GAMES_COOKING_API CookingPanBlender : public engine::Component {
public:
    engine::Ref<engine::Material> mat;
    float startTime = 0.0f;
    float WarmupDuration = 2.0f;
    engine::AnimationCurve WarmupCurve = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
    float Blend = 0.0f; // the last "_Blend" set
    void Start() override;
    void Update() override;

private:
    Stations::Duration warmupGuard_;
};

class GAMES_COOKING_API FryinPanSoundFX : public engine::Component {
public:
    engine::Ref<SALoop> fryingLoop, fryingFoodLoop;
    engine::Ref<SASource> fryingLoopSource, fryingFoodLoopSource, fryingTouchLoopSource;
    float initialFryingVolume = 1.0f;
    float fryingFoodVolume = 0.0f, fryingTouchVolume = 0.0f;
    engine::AnimationCurve FryingLoopCrescendoCurve = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
    float introLoopCrescendoDuration = 2.0f;
    float starTime = 0.0f;
    engine::Ref<FryingPanController> fryingPan;
    engine::Vector3 prevTouchPos{0.0f};
    // The volume the frying bed was last asked for.
    float FryingVolume = 0.0f;

    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void Step(float dt);

private:
    Stations::Duration introGuard_;
};

} // namespace Brasko

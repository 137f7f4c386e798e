// The knife of the cutting board, the board itself and the splash a cut makes.
//
// NinjaSwordController (one per board) follows one finger, the swish object with it. A stroke cuts
// when the finger moved more than 0.2 in a frame and has either been down for the controller's
// board lifting delay (0.1 s) or moves downward, and at most once per 0.3 s: it cuts the food under
// the stroke (stretched 5 back for a downward stroke, else 3, and 4 ahead) and pushes both halves
// apart. A finger that picked a food up is shared with the food's drag until its stroke turns fast
// (the food is dropped and cut) or it has stayed slow past the lifting delay (the food is dragged).
//
// CuttingBoardController sizes the food brought onto the board to fit between its Min and Max
// corners and places the first body made there on the board's middle when it would overhang;
// while the board is loaded, picked-up food lifts only after the board's delay.
//
// Each cut fires the kitchen's particle hub twice, in the cut food's colour: its slice burst where
// the stroke entered the food, and its splash (SliceSplashEffect, at once, on the interface layer,
// until its clip has played) over the cut.
#pragma once

#include "games/cooking/Export.h"

#include "games/cooking/kit/ParticleHub.h"
#include "games/cooking/kit/SoundPlayer.h"

#include "games/cooking/food/FoodGameObject.h"
#include "games/cooking/food/FoodSlicer.h"

#include "games/kit/behaviour/SingleBehaviour.h"
#include "games/kit/touch/STTouch.h"

#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <functional>
#include <string>

namespace engine {
class Animation;
class Camera;
class CloneMap;
class Material;
class Transform;
} // namespace engine

namespace Brasko {

class FoodController;

// The stroke rules, apart for the tests and the tuning.
struct GAMES_COOKING_API KnifeStroke {
    static constexpr float kMinMovement = 0.2f;
    static constexpr float kCutInterval = 0.3f;
    static constexpr float kFastCutMovement = 0.8f;
    // A movement of m in a frame by a finger held `held` seconds, moving dy upward, is a cutting
    // stroke (with the board's lifting delay).
    static bool IsFast(float m, float held, float dy, float liftingDelay);
    // Enough time since the last cut.
    static bool MayCut(float now, float lastCutTime) { return now - lastCutTime > kCutInterval; }
    // How far back the hit test starts: 5 for a downward stroke, else 3.
    static float Reach(float dy) { return dy < 0.0f ? 5.0f : 3.0f; }
    // The push a cut half gets for its hull area.
    static float PushForce(float hullArea) { return hullArea / 35.0f * 300.0f + 20.0f; }
    // The food's texture sound on a cut: FoodCut for squishy food, FoodRoughness for the rest, none
    // at squishiness 0 (name empty).
    static void CutSound(float squishiness, std::string& name, float& volume);
};

class GAMES_COOKING_API NinjaSwordController : public GamesKit::Zuduze::SingleBehaviour<NinjaSwordController> {
public:
    using STTouchRef = GamesKit::Zuduze::STTouchRef;

    NinjaSwordController() = default;
    NinjaSwordController(const NinjaSwordController& o)
        : SingleBehaviour<NinjaSwordController>(o), SwishEffect(o.SwishEffect), foodSound(o.foodSound) {}

    STTouchRef touch;
    engine::Ref<engine::Transform> SwishEffect;
    // The swish (knife and trail) shows while a stroke moves and hides between strokes.
    bool hideSwishBetweenStrokes = true;
    engine::Vector3 lastTouchP{0.0f};
    float lastCutTime = 0.0f;
    bool validData = false;
    float timeAtTouch = 0.0f;
    bool foodSound = true;
    float swishPitchLerp = 1.0f;
    // The playing swipe loop ("NinjaSwordSwipeLoop"): renewed with the swipe's pitch each frame of
    // a fast stroke, it fades out by itself once the strokes stop.
    engine::Ref<SASource> loopSource;
    bool playedFastCut = false;
    float lastFastCutTime = 0.0f;
    // The camera the swish follows on screen and the interface camera of the splash (scene data).
    engine::Ref<engine::Camera> GameCamera, InterfaceCamera;
    // The number of cuts made (for tools and tests).
    int cuts = 0;

    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnTouch(const GamesKit::Zuduze::STTouchList& touches);

    // Cuts a food along a ray from the stroke; true when two pieces came out.
    bool SliceFoodGameObject(FoodGameObject* fgo, const engine::Vector3& p, const engine::Ray& r);

private:
    void LetGo();
    // The fast stroke's sounds: the fast-cut sound, and the swipe loop at a pitch rising with
    // the stroke's speed `m` (world units this frame).
    void SwipeSound(float m, float now);
    bool registered_ = false;
};

class GAMES_COOKING_API CuttingBoardController : public GamesKit::Zuduze::SingleBehaviour<CuttingBoardController> {
public:
    CuttingBoardController() = default;
    CuttingBoardController(const CuttingBoardController& o)
        : SingleBehaviour<CuttingBoardController>(o), Max(o.Max), Min(o.Min),
          FoodSpawnerTransform(o.FoodSpawnerTransform) {}

    float prevLifting = 0.0f;
    float startTime = 0.0f;
    engine::Ref<engine::Transform> Max, Min, FoodSpawnerTransform;
    float foodWidth = 0.0f;
    float scale = 1.0f;

    void Start() override;
    void OnDestroy() override;
    float ComputeFoodSpawnScale(FoodInstance& foodInstance);
    engine::Vector3 ComputeSpawnPosition(FoodGameObject& fgo);

private:
    bool hooked_ = false;
    bool positionHooked_ = false;
};

class GAMES_COOKING_API SliceSplashEffect : public ParticleEffect {
public:
    engine::Ref<engine::Transform> SliceRoot;
    // The splash model's animation and its clip, played at double speed; without them the splash
    // shows for ClipLength seconds of double-speed time.
    engine::Ref<engine::Animation> animation;
    std::string AnimationClip = "Splash";
    float ClipLength = 0.5f;
    // The splash's distance in front of the interface camera's plane (world z).
    float Depth = 5.0f;
    // The splash's material, tinted with the cut food's colour on each fire (opaque).
    engine::Ref<engine::Material> tintMaterial;
    bool listenToChanges = false;

    void Start() override;
    void Update() override;
    void OnAfterInstantiate(const engine::CloneMap& map) override;
    // Moves the splash to pos with rotation rot and plays it from its start, at once.
    engine::Routine Fire(engine::Vector3 pos, engine::Color startColor, engine::Quaternion rot) override;
    using ParticleEffect::Fire;
    int fired = 0;

private:
    void Show(const engine::Vector3& pos, const engine::Color& startColor, const engine::Quaternion& rot);
    float playedFor_ = 0.0f;
};

} // namespace Brasko

// The juicer, tool scene "Tools/Juicer": a blender jar over a glass. Food put in drops into the jar;
// a press on its button closes the lid and blends: the jar shakes, the floor sinks so the food falls
// into the blades, the food scanner there turns each food it meets into drink, and a coloured
// stream pours from the spout into the glass while the juice swirls in the jar. Once the pile is
// below the mix line (or after 6 s, the rest back to the tray) the lid opens and the food left is
// gone; the juiced foods stay as taste in the food controller's liquid food.
//
// JuicerController (one) runs the states: Default (open), PreMixing (settling an overfull jar by
// swinging its walls, given up after FailSafeTime with the food back to the tray), ClosingLid,
// Mixing and EmptyMixing (a press with nothing in: 0.5 s of empty blending, a puff at 0.6 s). A
// food put in while blending stops it: the lid pops open fast and the other food goes. Food
// arriving less than 0.1 s after another from a different food goes back to the tray, as does food
// it would land inside. Food is fitted to the jar, a watermelon always at 0.95.
//
// FoodScaner sweeps a sphere from the blades through the jar while the juicer mixes, along -x for
// SweepLength (scene data covering the jar), on the food layer only (mask 1 << FoodLayer); a food
// already touching the sphere where the sweep starts (pressed into the blades, as a jar-wide
// watermelon always is) is met too, though a cast alone skips what it starts inside. Each
// food it meets counts once per sweep however many of its colliders were hit; a tree with no juice
// colour (nothing but trash) is skipped and stays solid; the others become liquid food, and the
// stream gets their mean colour (alpha within 0..1) and their total area.
//
// LiquidStream pours for as long as the scanner reports food (a small pile, under SmallStreamArea,
// only for the first 0.5 s), fading its colour toward the report's, one pouring step a frame into
// the glass below (a JuiceSink); JuicerSplash is the swirl in the jar.
//
// JuicerDrink is the glass under the spout: the kitchen's one drink, filled step by step (its
// colour blending toward the juice's by hue, saturation and brightness), which goes back to the
// table as the glass there when the juicer's scene goes.
#pragma once

#include "games/cooking/Export.h"

#include "games/cooking/food/FoodGameObject.h"
#include "games/cooking/food/Liquids.h"
#include "games/cooking/kit/SoundPlayer.h"
#include "games/cooking/kit/TouchManager.h"
#include "games/cooking/physics/Physics.h"
#include "games/cooking/stations/StationTime.h"

#include "games/kit/behaviour/SingleBehaviour.h"

#include "engine/core/AnimationCurve.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace engine {
class Animation;
class Collider;
class Material;
class ParticleSystem;
class Renderer;
class Transform;
} // namespace engine

namespace Brasko {

// The scale a food gets in the jar: the square-area fit of its root bounds into the jar, 0.95 for
// a watermelon whatever its size.
GAMES_COOKING_API float JuicerSpawnScale(FoodType kind, float width, float height, float jarWidth, float jarHeight,
                                         bool turnAllowed);

// One sweep's result: the mean juice colour (alpha in 0..1), the total hull area and the foods.
struct JuiceMix {
    engine::Color color{0.0f, 0.0f, 0.0f, 0.0f};
    float totalArea = 0.0f;
    std::vector<std::shared_ptr<FoodInstance>> foods;
};
// The foods' roots as hit by one sweep (a root may come more than once): none when no food with a
// juice colour was hit.
GAMES_COOKING_API std::optional<JuiceMix> MixSweep(const std::vector<std::shared_ptr<FoodInstance>>& hitRoots);

// What the stream pours into.
class GAMES_COOKING_API JuiceSink {
public:
    virtual ~JuiceSink() = default;
    virtual void Fill(const engine::Color& color) = 0;
    // The world y of the liquid's surface (the stream ends there).
    virtual float SurfaceY() const = 0;
};

// The glass under the spout: the kitchen's drink (a Liquid surface, food/Liquids.h) takes each
// pouring step as its own Fill (0.16 at the first pour, a step after), so the juice poured here is
// the drink the glass brings back to the table; the stream ends at the drink's surface.
class GAMES_COOKING_API JuicerDrink : public engine::Component, public JuiceSink {
public:
    engine::Ref<Liquid> drink;

    void Fill(const engine::Color& color) override;
    float SurfaceY() const override;
};

class GAMES_COOKING_API JuicerSplash : public engine::Component {
public:
    engine::Ref<engine::Renderer> GlassLiquid;
    float glassLiquidY = 0.25f, glassLiquidInitialY = 0.25f, glassLiquidX = 0.0f, glassLiquidSpeed = 0.0f;
    float glassLiquidUpMaxSpeed = 2.0f;
    float UpDuration = 1.0f, DownDuration = 1.0f;
    engine::AnimationCurve LiquidUpSpeedCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    engine::AnimationCurve LiquidDownSpeedCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    const engine::AnimationCurve* currentHorizontalCurve = nullptr;
    float liquidGlassAnimationTime = 0.0f, liquidDurationMultiplier = 1.0f;
    engine::Color currentColor{1.0f, 1.0f, 1.0f, 1.0f};

    void Start() override;
    void Update() override;
    void StartRotation();
    void StopRotation();
    void UpdateColor(const engine::Color& c) { currentColor = c; }

private:
    engine::Ref<engine::Material> mat_;
    DurationGuard upGuard_, downGuard_;
};

class GAMES_COOKING_API LiquidStream : public GamesKit::Zuduze::SingleBehaviour<LiquidStream> {
public:
    engine::Ref<engine::ParticleSystem> ImpactPS, StreamPS, MixPS, PuffPS;
    engine::Ref<engine::Renderer> render;
    engine::Ref<engine::Transform> StreamEnd;
    JuiceSink* liquid = nullptr;
    engine::Ref<JuicerSplash> juicerLiquid;
    engine::Ref<engine::Animation> anim;
    engine::Color colorTarget{1.0f, 1.0f, 1.0f, 1.0f}, currentColor{1.0f, 1.0f, 1.0f, 1.0f};
    float lastStreamTime = -1000.0f, firstRunTime = -1000.0f;
    bool running = false, firstRun = true, smallStream = false;
    engine::Ref<SASource> waterStreamLoopSource;
    int pourSteps = 0;

    void Start() override;
    void Update() override;
    void StreamFood(const engine::Color& color, float totalArea);
    void StopRotation();
    void Puff();

private:
    engine::Ref<engine::Material> mat_;
};

class GAMES_COOKING_API JuicerController : public GamesKit::Zuduze::SingleBehaviour<JuicerController> {
public:
    enum class State { Default = 0, PreMixing = 1, Mixing = 2, EmptyMixing = 3, ClosingLid = 4 };
    static constexpr float BUTTON_START_Z = 0.0f;
    static constexpr float BUTTON_PUSHED_Z = -0.8999999761581421f;
    static constexpr const char* LID_OPEN_ANIMATION = "LidOpenAnimation";
    static constexpr const char* LID_CLOSE_ANIMATION = "LidCloseAnimation";

    float SmallStreamArea = 5.0f;
    engine::Ref<engine::Transform> Min, Max, FoodSpawnerTransform, BottomColliderTransform, JuiceColliderTransform,
        MixLimit, FullLimit, HighestY, JuiceMachineShakePart, JuiceMachineTopShakePart, ButtonTransform;
    engine::Ref<engine::Collider> ButtonCollider, BlockFoodCollider;
    engine::Ref<engine::Animation> LidAnimator;
    engine::Ref<engine::ParticleSystem> PuffPS;
    float StartMixingDelay = 0.2f;
    float FailSafeTime = 3.0f;
    float ShakeFrequency = 0.02f;
    float ShakeRotationAmount = 1.5f;
    float colliderRotationValue = 0.1f;
    // Whether the tray is open (the tray fills it; none: closed).
    static inline std::function<bool()> TrayIsOpen;

    State state = State::Default;
    float startTime = 0.0f;
    float timeSinceLastSpawn = 5.0f;
    int lastSpawnedFoodOriginId = 0;
    int foodPieceIndex = 0;
    float scale = 1.0f, foodWidth = 0.0f, foodHeight = 0.0f;
    STTouchRef touch;
    bool touchLocked = false;
    float preparingTime = 0.0f, mixingTime = 0.0f;
    float highestY = -3.4028235e38f;
    FoodInstance* highestFoodInstance = nullptr;
    float buttonTargetZ = 0.0f;
    engine::Vector2 fallSpeed{0.0f};
    bool playBlendFoodLoop = false;
    engine::Ref<SASource> blendFoodSource;
    int puffs = 0, mixesFinished = 0;

    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnTouch(const STTouchList& touches);
    // The start button pressed (the touch path after its hit test).
    void PressButton();
    float ComputeFoodSpawnScale(FoodInstance& food);
    engine::Vector3 ComputeSpawnPosition(FoodGameObject& fgo);
    void OnFoodGameObjectSpawned(FoodGameObject& fgo);
    void OnMixFinished(FoodGameObject* fgo, bool animate);
    engine::Vector3 GetHighestPoint(const FoodInstance& food) const;
    engine::Vector3 ConvertToWorldSpace(const FoodInstance& food, const engine::Vector3& p) const;

private:
    struct Timer {
        float at;
        std::function<void()> run;
        int tag;
    };
    enum Tags { kAny = 0, kCloseLid = 1, kPrepare = 2 };
    void After(float seconds, std::function<void()> run, int tag = kAny);
    void CancelTimers(int tag);
    void CloseLid();
    void PrepareForMixing();
    void SettleStep(float dt);
    void TakeBodies();
    void ResetFloor();
    void SendAllToTray();
    void Shake(engine::Transform& part, const engine::Quaternion& original, engine::Quaternion& target, bool timed);
    std::vector<Timer> timers_;
    bool registered_ = false, bodiesTaken_ = false, settling_ = false;
    B2Handle ground_ = nullptr;
    engine::Vector2 groundPos_{0.0f};
    float groundAngle_ = 0.0f;
    std::vector<B2Handle> walls_;
    std::vector<engine::Vector2> wallPos_;
    std::vector<float> wallAngle_, lerpFromAngle_;
    float swing_ = 0.0f;
    engine::Vector3 mixLimitPos_{0.0f};
    engine::Quaternion machineRot_{1, 0, 0, 0}, topRot_{1, 0, 0, 0}, machineTarget_{1, 0, 0, 0}, topTarget_{1, 0, 0, 0};
    float lastShakeTime_ = 0.0f;
};

class GAMES_COOKING_API FoodScaner : public engine::Component {
public:
    float rayCastRadius = 0.5f;
    // How far the sweep runs along -x (scene data: across the whole jar).
    float SweepLength = 12.0f;
    int sweeps = 0, foodsJuiced = 0;

    void Start() override;
    void Update() override;
    // One sweep now (Update's body while the juicer mixes); the number of foods juiced.
    int Sweep();

private:
    DurationGuard guard_;
    bool radiusLogged_ = false;
};

} // namespace Brasko

// FryingPan: the pan on the hot plate. Turned on, its flame lights and the foods lying in it hop now
// and then as the butter sizzles, and brown slowly; a food landing in it squashes the pan a little,
// harder for a heavier food, with the light or heavy drop sound (which follows the food as it
// bounces) and a splash of hot butter bubbles; while it is on, steam rises off the foods in it.
// Its floor and rims are 2-D bodies, so dropped foods stay in it.
//
// A finger drags the pan about the stove: the touch point is followed by one spring and the pan by
// another, kept within 0.9 of panMaxMovementRadius of its centre; the pan tilts with its speed and
// where the finger holds it, and lifting it makes the foods in it jump. Each physics step the foods
// are pushed along with the pan and slide down its tilt. A food lying outside the pan for four
// checks in a row (checks at least 0.1 s apart, one inside counts back down) goes to the tray on a
// temporary plate. Foods fry at 0.2 of their fried look per second on the hot plate; the fire level
// (0..1) sets how warm they get.
//
// Its motions follow the curve hub's frying-pan group: a press eases it down and tips it toward the
// finger, the release sets it back; a food landing in it (or knocking against its floor or rims,
// told by FryingPanCollisionInterceptor) tips it about the line toward the food, one impact at a
// time; on a flame it trembles, less the farther it is pulled off the flame. Its renderers' copies
// of their materials hear of the fire: "_FireStrength", "_FirePos" and "_FireOffset" on the pan,
// "_FlameLength", "_FlameWidth", "_WobbleStrength" and "_DeformPos" (the flame swaying after the
// pan as it moves) on the flame, whose tongues also stretch with its length and width.
#pragma once

#include "games/sushi/Export.h"

#include "games/sushi/food/Food.h"
#include "games/sushi/food/FryingPanButter.h"
#include "games/sushi/food/FryingPanOil.h"
#include "games/sushi/food/FryingPanParticles.h"
#include "games/sushi/kit/Lifecycle.h"

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace engine {
class Collider2D;
class Collision2D;
class GameObject;
class Material;
class Renderer;
class Transform;
} // namespace engine

namespace Maroki {

class MaterialCache;

class GAMES_SUSHI_API FryingPanAudioController {
public:
    // The pan's one-shot sounds: lifted and put down by a finger, the knob touched and let go, and
    // the gas lighting as the child arrives at the hot plate.
    enum class Sound { LiftPan = 0, DropPan = 1, KnobTouchStart = 2, KnobTouchEnd = 3, GasStart = 4 };
    std::function<void(Sound sound, float panX)> playEffect;
    // The pan's loop over the flame, played each frame while lit, at a volume that follows the gas
    // (at least 0.2); empty: silent.
    std::function<void(float volume)> playPanLoop;
    void Play(Sound sound, float panX = 0.0f) {
        if (playEffect) playEffect(sound, panX);
    }
    // One frame of the lit pan's loop.
    void PanLoop(float deltaTime);
    // The stove's other loops, each kept sounding by a play every frame: the gas of a step, the
    // pan sliding about, the oil sizzling after a pour and the foods sizzling after they come in
    // or are moved (both dying away slower on a low flame); empty: silent.
    enum class Loop { Gas = 0, PanMove = 1, OilInPan = 2, FoodInPan = 3 };
    std::function<void(Loop loop, int index, float volume)> playLoop;
    // Seconds a sizzle takes to die away with no flame and at full flame.
    float foodInPanSizzleTimeSlowest = 20.0f, foodInPanSizzleTimeFastest = 10.0f;
    float oilSizzleTimeSlowest = 12.0f, oilSizzleTimeFastest = 5.0f;
    void AddOil() { _addOilT = 1.0f; }
    void MoveFood() { _addOrMoveFoodT = 1.0f; }
    // One frame of the lit stove's loops, with the foods in the pan and where its look is.
    void StoveLoops(float deltaTime, int foodsInPan, const engine::Vector3& panPosition);
    float oilVolume() const { return _oilVolume; }
    float foodVolume() const { return _foodVolume; }
    float panMoveVolume() const { return _panMoveVolume; }
    float panLoopVolume() const { return _panLoopVolume; }
    // The sound of a landing, following the food that landed; the id of its play, -1 when nothing
    // plays.
    std::function<int(bool heavy, const engine::Ref<engine::Transform>& food, float volume)> play;
    // Stops a play by its id (a source handed out since to another sound keeps playing that one).
    std::function<void(int playId)> stopByPlayId;
    // The knob's click as the gas crosses a step (pitch two semitones a step); empty: silent.
    std::function<void(float pitch)> playKnobClick;
    // The gas step of a level: the nearest integer to level x 3, halves to the even one.
    static int GasStep(float level);
    static float GasStepPitch(int step);
    // Clicks when the level's step differs from the last one set.
    void SetGasLevel(float level);
    int gasStep() const { return _gasStep; }
    float gasLevel() const { return _gasLevel; }
    int knobClicks() const { return _knobClicks; }
    // Heavy when mass / 0.4 is above 0.2; volume clamp(mass / 0.4 * 1.5, 0.2, 1).
    static bool IsHeavy(float mass) { return mass / 0.4f > 0.2f; }
    static float Volume(float mass);
    // A landing's sound stops the previous landing's sound of the same kind first.
    void AddFoodImpact(SceneFood& food);
    int lastPlayId(bool heavy) const { return heavy ? _heavyPlayId : _lightPlayId; }

private:
    int _heavyPlayId = -1;
    int _lightPlayId = -1;
    int _gasStep = 0;
    float _gasLevel = 0.0f;
    float _panLoopVolume = 0.0f;
    int _knobClicks = 0;
    float _panMoveVolume = 0.0f, _oilVolume = 0.0f, _foodVolume = 0.0f;
    float _addOilT = 0.0f, _addOrMoveFoodT = 0.0f, _delayedAddFoodT = -1.0f;
    int _currentFoodsInScene = 0, _delayedCurrentFoodsInScene = 0;
    engine::Vector3 _previousFryingPanPosition{0.0f};
    bool _hasPanPosition = false;
};

class GAMES_SUSHI_API FryingPan : public MasterBehaviour {
public:
    FryingPan() = default;
    FryingPan(const FryingPan& o) : MasterBehaviour(o) {}

    engine::Ref<engine::GameObject> flame;      // shown while on; its renderers are the flame's
    engine::Ref<engine::Transform> panGraphics; // squashed by impacts
    // The pan at rest, the flat area where the bodies of the foods in it move, and the pan's pose
    // now, kept on its look each frame: a food's look is shown where its body's place in the
    // first lies on the second. Both unscaled.
    engine::Ref<engine::Transform> fryingPanWorldPivot;
    engine::Ref<engine::Transform> fryingPanGraphicsPivot;
    engine::Ref<engine::Collider2D> floor; // a food hitting it is an impact
    std::shared_ptr<FryingPanAudioController> audioController = std::make_shared<FryingPanAudioController>();
    // Seconds between the sizzle's hops, and their push.
    float hopInterval = 0.7f;
    float hopImpulse = 0.9f;
    float fryRate = 0.2f;       // of friedFactor per second
    float warmRate = 3.0f;      // of the foods' warmth per second (up to the most a food holds)
    float steamInterval = 0.2f; // seconds between the puffs of steam off each frying food
    // The station's heat: steam rises off the frying foods, hot butter bubbles up as they land.
    bool steamEnabled = true;
    bool bubblesEnabled = true;
    // The fire knob's level while the pan is on (0..1), and who hears the knob set it: once each
    // time the pan is lit, not again while it stays on.
    float fireLevel = 1.0f;
    std::function<void(float level)> onFireLevelSet;
    // The fire knob turned with the pan: back up to its remembered level as the pan is lit, down
    // to off as it goes out (before the lighting is told to onFireLevelSet).
    std::function<void(bool on)> turnFire;

    // The dragged pan: radius of its bottom (foods farther out are outside it), its springs
    // (damping, stiffness, speed cap) and how far it may leave its centre.
    float panRadius = 1.45f;
    float panDamp = 50.0f, panToTarget = 1000.0f, panMaxSpeed = 50.0f;
    float panMovementDamp = 50.0f, panMovementToTarget = 1000.0f, panMovementMaxSpeed = 50.0f;
    float panMaxMovementRadius = 1.0f;
    // Degrees of tilt per unit of the pan's speed (at most maxTilt), and of the finger's offset
    // from the middle while it holds the pan.
    float tiltPerSpeed = 6.0f, tiltPerOffset = 4.0f, maxTilt = 12.0f;
    // The downhill push of a tilt: units per second squared per unit of the tilt's slope.
    float slopeToSpeed = 25.0f;
    // A touch on the pan (a point in its plane), while it is held, and when it lets go.
    void OnTouchStart(const engine::Vector3& point);
    void OnTouchUpdate(const engine::Vector3& point);
    void OnTouchEnd();
    bool IsHeld() const { return _held; }
    // Every table food not being moved jumps, by the strength.
    void JumpFoods(float strength);
    // The pan's position on the stove (its centre at rest) and its tilt about the view axis (degrees).
    engine::Vector3 panPosition() const { return _panPos; }
    engine::Vector3 panCenter() const { return _pancenter; }
    float tilt() const { return _tilt; }
    int jumps() const { return _jumps; }
    // The out-of-pan check of one food (see above); true when it sent the food to the tray.
    bool CheckOutOfPan(Food& food, float time);
    // The hot plate's own steps, driven by its tool button (FryingPanToolGUI) while the hot plate
    // is the started station. As it starts, every food already lying in the pan lands in it again
    // (the last first), so a pan the view comes back to answers the foods it holds. Each frame
    // there, the table foods (the last first) lying in it and not held by a finger fry, the ones
    // at rest are checked for lying outside the pan, and one a finger moves stirs the sizzle.
    void OnStationStart();
    void OnStationUpdate();
    // Leaving the hot plate, the foods' looks are back on their bodies.
    void OnStationEnd();
    int stationStarts() const { return _stationStarts; }
    // Browns a food by amount (0.2 a second on the hot plate, whatever the flame) and warms it by
    // the fire level.
    std::function<void(Food& food, float amount)> fry;
    static float InclinationToSpeed(float slope, float factor) { return factor * slope; }

    // The oil (FryingPanOil, stepped by the pan): each condiment drop poured into the pan adds to
    // it; it slides to the low side of a tipped pan. Its object is oilGraphics, whose renderer is
    // the oil's when the oil has none of its own.
    std::shared_ptr<FryingPanOil> oil = std::make_shared<FryingPanOil>();
    // The pan's own bubbles, boiling and steam (FryingPanParticles, stepped by the pan).
    std::shared_ptr<FryingPanParticles> particles = std::make_shared<FryingPanParticles>();
    engine::Ref<engine::GameObject> oilGraphics;
    engine::Color oilStartColor{0.93f, 0.78f, 0.3f, 0.85f};
    void OnCondimentParticleEnter(const Condiment& condiment, const engine::Vector3& position);
    float oilAmount() const { return oil ? oil->liquidAmount() : 0.0f; }
    float oilAmountTarget() const { return oil ? oil->liquidAmountTarget() : 0.0f; }
    engine::Color oilColor() const { return oil ? oil->oilColor() : oilStartColor; }
    bool oilShows() const { return oil && oil->shows() && oil->liquidAmount() > 0.01f; }
    // The pan's look at rest, as it was first placed.
    engine::Quaternion graphicsRestRotation() const { return _graphicsRestRot; }
    // The butter (FryingPanButter, stepped by the pan): a fresh pat each time the pan is lit,
    // melting in butterLifeTime seconds at full fire (slower on a lower flame, not at all with it
    // out), shrinking as it goes, sliding about the pan. butterGraphics is its look's pivot, the
    // butter's when it has none of its own.
    std::shared_ptr<FryingPanButter> panButter = std::make_shared<FryingPanButter>();
    // Whether the view is on its way between stations (empty: never); the butter keeps meanwhile.
    std::function<bool()> viewTransitioning;
    engine::Ref<engine::Transform> butterGraphics;
    float butterLifeTime = 2.0f;

    bool isOn() const { return _on; }
    // The butter left, 1 fresh to 0 melted.
    float butter() const {
        return panButter && panButter->lifeTime > 0.0f ? std::max(panButter->life(), 0.0f) / panButter->lifeTime : 0.0f;
    }
    float impact() const { return _impact; }
    int hops() const { return _hops; }
    void TurnOn();
    void TurnOff();
    void OnFoodImpactOnFloor(SceneFood& food, float strengthMultiplier);
    // Whether the food lies in the pan (over its floor, not far above it).
    bool Holds(const Food& food) const;

    // A knock on the pan at pos (world) with a strength: it tips about the line toward pos (from
    // the pan where it is now when relative, else with a fifth of the turn, no sinking and about
    // the line across the offset from its centre). Ignored while an impact runs.
    void Impact(const engine::Vector3& pos, float strength, bool relativeToPanDynamicPos);
    // A collision begun on the pan's floor or a rim: an impact at its first contact.
    void OnFoodCollision(const engine::Collision2D& collision);
    bool impactRunning() const { return _impactAnimationTime >= 0.0f; }
    engine::Vector3 impactAxis() const { return _impactAxis; }
    float impactRotationStrength() const { return _impactRotationStrength; }
    float impactOffsetStrength() const { return _impactOffsetStrength; }
    int impacts() const { return _impactCount; }
    bool pressRunning() const { return _pressPanAnimationTime >= 0.0f; }
    // Touches that came to the pan.
    int touchStarts() const { return _touchStarts; }

    // The pan heat glow (none: not shown) and every renderer whose material copy hears of the fire
    // (the pan's and the flame's are added at set-up); their copies, once made.
    engine::Ref<engine::Renderer> panHeatRenderer;
    // Our glow has no fire shader of its own: its colour runs from cold to hot with the flame's
    // strength.
    engine::Color heatColdColor{0.3f, 0.28f, 0.33f, 1.0f}, heatHotColor{1.0f, 0.42f, 0.16f, 1.0f};
    engine::Ref<engine::Material> panHeatMaterial() const { return _panHeatMaterial; }
    std::vector<engine::Ref<engine::Renderer>> fireRenderers;
    engine::Ref<engine::Material> panMaterial() const { return _panMaterial; }
    const std::vector<engine::Ref<engine::Material>>& flamesMaterials() const { return _flamesMaterials; }
    const std::vector<engine::Ref<engine::Material>>& fireMaterials() const { return _fireMaterials; }
    // The flame's sway: stiffness and damping of its spring toward the pan's offset.
    float flameToTarget = 100.0f, flameDamp = 30.0f;
    float flameStrength() const { return _flameStrength; }

    void Init() override;
    void Tick() override;
    void FixedTick() override;

private:
    void SetupFire();
    void TickAnimations(float dt, engine::Quaternion& rot, float& z);
    void TickFire(float dt, float sdt, float z, engine::Vector3& offset, engine::Vector3& angles);
    void Spring(const engine::Vector3& target, float k, float c, float cap, engine::Vector3& pos, engine::Vector3& vel,
                float dt) const;
    bool _on = false;
    bool _held = false;
    bool _centred = false;
    engine::Vector3 _pancenter{0.0f}, _panPos{0.0f}, _panTarget{0.0f}, _panVelocity{0.0f};
    engine::Vector3 _touchTarget{0.0f}, _touchPos{0.0f}, _touchSpeed{0.0f}, _touchStartPos{0.0f};
    engine::Vector3 _panPosAtStartTouch{0.0f}, _graphicsRestPos{0.0f};
    engine::Quaternion _graphicsRestRot{1.0f, 0.0f, 0.0f, 0.0f};
    float _tilt = 0.0f;
    int _jumps = 0;
    float _impact = 0.0f;
    float _hopTimer = 0.0f;
    float _steamTimer = 0.0f;
    int _hops = 0;
    engine::Vector3 _restScale{1.0f};
    // Press, release and impact: -1 when idle.
    float _pressPanAnimationTime = -1.0f, _releasePanAnimationTime = -1.0f, _impactAnimationTime = -1.0f;
    engine::Vector3 _pressRotation{0.0f}, _pressOffset{0.0f}, _impactOffset{0.0f}, _impactAxis{0.0f, 0.0f, 1.0f};
    float _impactOffsetStrength = 0.0f, _impactRotationStrength = 0.0f;
    int _impactCount = 0;
    int _touchStarts = 0;
    int _stationStarts = 0;
    // The fire's tremble and values, and the flame's sway.
    float _fireTime = 0.0f, _fireOffset = 0.0f, _lerpedFireValue = 0.0f, _flameStrength = 0.0f;
    engine::Vector3 _flameDeformPos{0.0f}, _flameDeformVelocity{0.0f};
    float _flameWobleStrength = 1.0f;
    engine::Vector3 _flameRestScale{1.0f};
    bool _fireReady = false;
    std::shared_ptr<MaterialCache> _materialCache;
    engine::Ref<engine::Material> _panMaterial, _panHeatMaterial;
    std::vector<engine::Ref<engine::Material>> _flamesMaterials, _fireMaterials;
};

// On the pan's floor and rims: a 2-D collision begun there is told to the pan.
class GAMES_SUSHI_API FryingPanCollisionInterceptor : public engine::Component {
public:
    FryingPan* fryingPan = nullptr;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
};

} // namespace Maroki

// FryingPan: the pan on the hot plate. Turned on, its flame lights and the foods lying in it hop now
// and then as the butter sizzles, and brown slowly; a food landing in it squashes the pan a little,
// harder for a heavier food, with the light or heavy drop sound (which follows the food as it
// bounces) and a splash of hot butter bubbles; while it is on, steam rises off the foods in it.
// Its floor and rims are 2-D bodies, so dropped foods stay in it.
#pragma once

#include "games/sushi/Export.h"

#include "games/sushi/food/Food.h"
#include "games/sushi/kit/Lifecycle.h"

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <functional>
#include <memory>

namespace engine {
class Collider2D;
class GameObject;
class Transform;
} // namespace engine

namespace Maroki {

class GAMES_SUSHI_API FryingPanAudioController {
public:
    // The sound of a landing, following the food that landed; the id of its play, -1 when nothing
    // plays.
    std::function<int(bool heavy, const engine::Ref<engine::Transform>& food, float volume)> play;
    // Stops a play by its id (a source handed out since to another sound keeps playing that one).
    std::function<void(int playId)> stopByPlayId;
    // Heavy when mass / 0.4 is above 0.2; volume clamp(mass / 0.4 * 1.5, 0.2, 1).
    static bool IsHeavy(float mass) { return mass / 0.4f > 0.2f; }
    static float Volume(float mass);
    // A landing's sound stops the previous landing's sound of the same kind first.
    void AddFoodImpact(SceneFood& food);
    int lastPlayId(bool heavy) const { return heavy ? _heavyPlayId : _lightPlayId; }

private:
    int _heavyPlayId = -1;
    int _lightPlayId = -1;
};

class GAMES_SUSHI_API FryingPan : public MasterBehaviour {
public:
    FryingPan() = default;
    FryingPan(const FryingPan& o) : MasterBehaviour(o) {}

    engine::Ref<engine::GameObject> flame;      // shown while on
    engine::Ref<engine::Transform> panGraphics; // squashed by impacts
    engine::Ref<engine::Collider2D> floor;      // a food hitting it is an impact
    std::shared_ptr<FryingPanAudioController> audioController = std::make_shared<FryingPanAudioController>();
    // Seconds between the sizzle's hops, and their push.
    float hopInterval = 0.7f;
    float hopImpulse = 0.9f;
    float fryRate = 0.06f;      // of friedFactor per second
    float warmRate = 3.0f;      // of the foods' warmth per second (up to the most a food holds)
    float steamInterval = 0.2f; // seconds between the puffs of steam off each frying food
    // The station's heat: steam rises off the frying foods, hot butter bubbles up as they land.
    bool steamEnabled = true;
    bool bubblesEnabled = true;
    // The fire knob's level while the pan is on (0..1), and who hears the knob set it: once each
    // time the pan is lit, not again while it stays on.
    float fireLevel = 1.0f;
    std::function<void(float level)> onFireLevelSet;

    bool isOn() const { return _on; }
    float butter() const { return _butter; }
    float impact() const { return _impact; }
    int hops() const { return _hops; }
    void TurnOn();
    void TurnOff();
    void OnFoodImpactOnFloor(SceneFood& food, float strengthMultiplier);
    // Whether the food lies in the pan (over its floor, not far above it).
    bool Holds(const Food& food) const;

    void Init() override;
    void Tick() override;
    void FixedTick() override;

private:
    bool _on = false;
    float _butter = 0.0f;
    float _impact = 0.0f;
    float _hopTimer = 0.0f;
    float _steamTimer = 0.0f;
    int _hops = 0;
    engine::Vector3 _restScale{1.0f};
};

} // namespace Maroki

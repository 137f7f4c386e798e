// The counter's small furniture that moves by itself:
//   ServingChair     one visible chair whose joints follow the chair rig of the customer on it,
//                    cross-fading over a second when a new customer sits down
//   ChopStickHolder  rattles (plays its clip) when the customer's animation asks
//   Daruma           changes its eyes only while nobody looks: every second time it leaves the view
// The chair and the holder are masters the game's root steps; the daruma runs on its own.
#pragma once

#include "games/sushi/Export.h"

#include "games/sushi/counter/CounterHooks.h"
#include "games/sushi/kit/Lifecycle.h"

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace engine {
class Animation;
class Animator;
class GameObject;
class Transform;
} // namespace engine

namespace Maroki {

class GAMES_SUSHI_API ServingChair : public MasterBehaviour {
public:
    static constexpr std::array<const char*, 3> kSyncingTransforms = {"chairBase_JNT", "chairSeat_JNT", "chairTop_CTR"};

    ServingChair() = default;
    ServingChair(const ServingChair& o)
        : MasterBehaviour(o), renderedChair(o.renderedChair), chairCharachter_a(o.chairCharachter_a),
          chairCharachter_b(o.chairCharachter_b), chairCharachter_c(o.chairCharachter_c) {}

    engine::Ref<engine::Transform> renderedChair;
    // One animated chair rig per customer (its animator on the rig's object).
    engine::Ref<engine::Transform> chairCharachter_a, chairCharachter_b, chairCharachter_c;

    // The chair rig's animator for that customer; none for another id.
    engine::Ref<engine::Animator> GetAnimator(CounterCharacterId id) const;
    engine::Ref<engine::Transform> GetRig(CounterCharacterId id) const;
    void SwitchChair(const CounterCustomer* character, bool crossFade);
    void RemoveFromChair(const CounterCustomer* character);
    bool IsSyncedToCharacter() const { return _usingCharacter != nullptr; }
    float transition() const { return _transition; }
    // One late tick with the frame time dt.
    void Step(float dt);

protected:
    void LateTick() override;

private:
    const CounterCustomer* _usingCharacter = nullptr;
    engine::Ref<engine::Transform> _oldChair, _activeChair;
    float _transition = 1.0f;
};

class GAMES_SUSHI_API ChopStickHolder : public MasterBehaviour {
public:
    ChopStickHolder() = default;
    ChopStickHolder(const ChopStickHolder& o) : MasterBehaviour(o) {}
    void Rattle();
    int rattles() const { return _rattles; }

protected:
    void Setup() override;

private:
    engine::Ref<engine::Animation> _animation;
    int _rattles = 0;
};

class GAMES_SUSHI_API Daruma : public engine::Component {
public:
    Daruma() = default;
    Daruma(const Daruma& o)
        : engine::Component(o), frequency(o.frequency), startingEye(o.startingEye), eyes(o.eyes) {}

    float frequency = 0.5f;
    engine::Ref<engine::GameObject> startingEye;
    std::vector<engine::Ref<engine::GameObject>> eyes;
    // Whether the figurine is off screen (tests give their own); empty: the main camera decides.
    std::function<bool()> outOfView;

    void Start() override;
    void Update() override;
    // The routine's step with the frame time dt.
    void Step(float dt);
    int shownEye() const { return _selectedEyeIndex / 2; }

private:
    bool IsOutOfView() const;
    void ShowEyes();
    int _selectedEyeIndex = 0;
    bool _prevOutOfView = false;
    float _wait = 0.2f;
    bool _started = false, _firstShown = false;
};

} // namespace Maroki

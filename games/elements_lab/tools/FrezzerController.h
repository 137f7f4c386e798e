// FrezzerController: the freezer scene's logic. The room's cold, counted per frame, grows by a net
// 0.005 while the nozzle sprays and falls by coldCooling while it does not; the frost plate and the
// floor show it, and the creature's Coldness moves towards cold x 100 by at most 30 a second. At a
// Coldness of 80 a creature that can freeze turns into its ice block with the freezing effect and
// "elementFreezes" (a gas, or an element that evolves by cold, never does). Snow that hits anything
// keeps a creature with nothing to become by cold ticklish for a second, and snow that hits the
// creature pushes it. The spray's loop starts with "showerOn", rises in pitch as the nozzle comes
// down, and fades out within a third of a second after "showerOff".
#pragma once

#include "games/elements_lab/Export.h"

#include "games/elements_lab/kit/ParticleDelegate.h"
#include "games/elements_lab/kit/SingleBehaviour.h"
#include "games/elements_lab/tools/ToolVisit.h"

#include "engine/core/Ref.h"
#include "engine/render/ParticleSystem.h"

#include <vector>

namespace engine {
class AudioSource;
class GameObject;
} // namespace engine

namespace Zintra {

class BlobController;
class BlobDescription;
class FrezzFloor;
class FrezzNozzle;
class Frost;

class GAMES_ELEMENTS_LAB_API FrezzerController : public SingleBehaviour<FrezzerController> {
public:
    static constexpr const char* kShowerOn = "showerOn";
    static constexpr const char* kShowerOff = "showerOff";
    static constexpr const char* kFreezes = "elementFreezes";
    // The cold a held nozzle adds each frame on top of what the room loses.
    static constexpr float kSprayCold = 0.005f;
    static constexpr float kColdnessRate = 30.0f;
    static constexpr float kTickleSeconds = 1.0f;
    static constexpr float kFadeOutRate = 3.0f;

    int BlobLayer = 0;
    engine::Ref<Frost> FrostPlate;
    float cold = 0.0f;
    float coldCooling = 0.0012f;
    engine::Ref<FrezzFloor> frezzFloor;
    engine::Ref<FrezzNozzle> frezzNozzle;
    engine::Ref<BlobController> bc;
    bool isSoundFadingOut = false;
    engine::Ref<engine::GameObject> SpawnEffectPrefab;
    engine::Ref<engine::GameObject> spawnEffect;
    engine::Ref<engine::AudioSource> mAudio;
    float tickelColdown = 0.0f;
    ToolVisit visit;
    // The snow systems' hit relays, set in the scene; the controller listens while it lives.
    std::vector<engine::Ref<ParticleDelegate>> SnowSystems;
    // Freezes the controller made happen (each played the effect).
    int freezes = 0;

    // One frame's cold: held or not, from `cold`, with the room's loss `cooling`.
    static float NextCold(float cold, bool held, float cooling);

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // A snow particle's hit on `hit`'s object.
    void OnParticleHit(const engine::ParticleCollisionEvent& collision, const engine::GameObject* hit);
    // A hit one of SnowSystems passes on (the object hit is the hit collider's).
    void OnSnowHit(ParticleDelegate& sender, const engine::ParticleCollisionEvent& collision);
    void OnBlobEvo(const engine::Ref<BlobDescription>& description);
    void OnBackButton();

private:
    void UpdateSound(float dt);
    bool m_Subscribed = false;
};

GAMES_ELEMENTS_LAB_API void RegisterFrezzerController();

} // namespace Zintra

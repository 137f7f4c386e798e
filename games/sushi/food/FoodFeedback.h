// What a child sees and hears of a food besides the food itself.
//
// ShadowManager: a soft round shadow under each table food, on the surface below it (found by a
// 2-D ray downwards), smaller and fainter the higher the food is. Shadows come from a pool; after
// each frame every active shadow is ticked, the last first, and one whose food has gone goes back
// to the pool.
//
// FoodAudioController: the food's sounds. A hit plays its collision sound when it is hard enough
// and not too soon after the last; a grab plays the picked-up sound, louder and lower for bigger
// foods. The sounds themselves are the game's sound sets, reached through `play`. It is one of the
// game's audio controllers: the root calls its Setup and UnSetup while the restaurant runs.
#pragma once

#include "games/sushi/Export.h"

#include "games/sushi/food/Food.h"
#include "games/sushi/kit/AudioController.h"
#include "games/sushi/kit/Lifecycle.h"

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine {
class Camera;
class GameObject;
class Material;
class Mesh;
class Transform;
} // namespace engine

namespace Maroki {

class GAMES_SUSHI_API ShadowOfFood {
public:
    engine::Ref<engine::Transform> transform;
    engine::WeakRef<Food> food;
    float yRotationFactor = 0.0f;
    float baseScale = 1.0f;
    bool freeing = false;
    engine::Vector3 destroyTarget{0.0f};
    bool hasDestroyTarget = false;
    engine::Ref<engine::Transform> dynamicPlane;

    void SetDestroyTarget(engine::Vector3 target) {
        destroyTarget = target;
        hasDestroyTarget = true;
    }
    void SetDynamicShadowPlane(const engine::Ref<engine::Transform>& plane) { dynamicPlane = plane; }
    // Follows its food; false once the food has gone (or its freeing has ended).
    bool Tick(float deltaTime);
};

class GAMES_SUSHI_API ShadowManager : public MasterBehaviour {
public:
    using Shadow = ShadowOfFood;
    ShadowManager() = default;
    ShadowManager(const ShadowManager& o) : MasterBehaviour(o) {}

    static ShadowManager* Instance() { return s_instance; }
    // Farther above its surface than this a food casts no shadow.
    static constexpr float kMaxHeight = 3.0f;

    bool shadowRendering = true;

    // A shadow from the pool for the food.
    Shadow* AddShadow(Food& food);
    void ToggleShadowRendering();
    void FinishFreeingAnimations();
    // The after-frame update (also called directly before a photo).
    void UpdateShadows();
    const std::vector<std::unique_ptr<Shadow>>& activeShadows() const { return _active; }
    size_t pooled() const { return _pool.size(); }

    void Init() override;
    void LateTick() override;
    void Unsetup() override;

private:
    void Free(size_t index);
    std::vector<std::unique_ptr<Shadow>> _active;
    std::vector<std::unique_ptr<Shadow>> _pool;
    engine::Ref<engine::Mesh> _mesh;
    engine::Ref<engine::Material> _material;
    static inline ShadowManager* s_instance = nullptr;
};

enum class FoodSound { Collision, PickedUp, PutBack, PanDropLight, PanDropHeavy };

class GAMES_SUSHI_API FoodAudioController : public AudioController {
public:
    FoodAudioController() = default;
    FoodAudioController(const FoodAudioController& o)
        : AudioController(o), minCollisionInterval(o.minCollisionInterval) {}

    // The shortest time between two collision sounds.
    float minCollisionInterval = 0.08f;
    // The camera whose screen gives a sound its pan.
    engine::Ref<engine::Camera> camera;
    // Plays one sound (pan -1..1, volume, pitch, delay in seconds); set by the scene's assembly.
    std::function<void(FoodSound, float pan, float volume, float pitch, float delay)> play;
    // A log line when a grab comes without a food (tests read the count).
    int nullGrabs = 0;

    // The root's calls: the pan follows `camera` from Setup until UnSetup.
    void Setup() override;
    void UnSetup() override;
    void Setup(const engine::Ref<engine::Camera>& panCamera);
    // `currentTime` in seconds of game time.
    bool PlayCollisionEffect(const FoodInstance* instance, float currentTime, float relativeVelocity, float delay);
    bool PlayFoodGrab(const FoodInstance* instance, engine::Vector3 worldPosition);
    // Volume and pitch of a grab of a food of this size (its combined bounds' size length).
    static float GrabVolume(float size, float settingsVolume);
    static float GrabPitch(float size, float settingsPitch);

    void OnDestroy() override;

private:
    float Pan(engine::Vector3 world) const;
    engine::Ref<engine::Camera> _camera;
    float _lastCollision = -1.0e9f;
};

} // namespace Maroki

// Small components the room and base scenes place on objects:
//   ClockBehaviour       a wall clock whose hands follow the device's time of day, ticking each second
//   ShadowHandler        a skewed, mirrored copy of the parent's mesh that follows its animation, shown
//                        while the parent's renderer is
//   Walker               moves at a constant velocity; sets the game's time scale when it starts
//   CStretchPosition     spreads an x laid out for a 4:3 screen over a wider one
//   CUpdatePolyColliderFromAnimation  a 2D trigger that follows the animation's collider outline
// (The path graphs' PathPoint is with the path finder.)
#pragma once

#include "games/ghost_house/Export.h"

#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <functional>

namespace engine {
class AudioSource;
class Material;
class MeshFilter;
class PolygonCollider2D;
class Renderer;
} // namespace engine

namespace Wispen {

class MeshAnimator;

class GAMES_GHOST_HOUSE_API ClockBehaviour : public engine::Component {
public:
    static constexpr float hoursToDegrees = 30, minutesToDegrees = 6, secondsToDegrees = 6;
    engine::Transform* hours = nullptr;
    engine::Transform* minutes = nullptr;
    engine::Transform* seconds = nullptr;
    // Seconds since local midnight; the device's clock unless replaced.
    std::function<double()> timeOfDay;

    struct HandAngles {
        float hour, minute, second;
    };
    static HandAngles AnglesAt(double secondsOfDay);
    static double LocalTimeOfDay();
    int ticks() const { return m_Ticks; }

    void Start() override;
    void Update() override;

private:
    engine::AudioSource* MyAudio = nullptr;
    float curSecond = -1;
    int m_Ticks = 0;
};

class GAMES_GHOST_HOUSE_API ShadowHandler : public engine::Component {
public:
    engine::Ref<engine::Material> ShadowMat;
    float HorizontalSkew = 0.5f;

    void Start() override;
    void LateUpdate() override;
    engine::MeshFilter* shadowFilter() const { return MyMF; }
    engine::Renderer* shadowRenderer() const { return MyRenderer; }

private:
    engine::MeshFilter* ParentMF = nullptr;
    engine::MeshFilter* MyMF = nullptr;
    engine::Renderer* ParentRenderer = nullptr;
    engine::Renderer* MyRenderer = nullptr;
};

class GAMES_GHOST_HOUSE_API Walker : public engine::Component {
public:
    engine::Vector3 moveDir{0.0f};
    float moveSpeed = 0;
    float timeScale = 1;
    // False for a walker that runs at whatever pace the game has and leaves it alone.
    bool setsTimeScale = true;
    void Start() override;
    void Update() override;
};

class GAMES_GHOST_HOUSE_API CStretchPosition : public engine::Component {
public:
    static float Stretched(float x, float screenWidth, float screenHeight);
    void Awake() override;
};

class GAMES_GHOST_HOUSE_API CUpdatePolyColliderFromAnimation : public engine::Component {
public:
    bool isTrigger = true;
    void Start() override;
    void LateUpdate() override;
    engine::PolygonCollider2D* collider() const { return myPolyCollider; }

private:
    MeshAnimator* myMeshAnimator = nullptr;
    engine::PolygonCollider2D* myPolyCollider = nullptr;
    // The outline shown last (the collider is rebuilt only when it changes).
    const void* m_ShownAnimation = nullptr;
    int m_ShownIndex = -2; // nothing shown yet: the first update always sets the collider
};

} // namespace Wispen

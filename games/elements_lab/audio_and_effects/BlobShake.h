// A lab object that jumps when a heavy creature lands: it pops up by an amount that falls off with
// the distance of the landing (nothing from 35 units on) and falls back with diminishing bounces.
// The lab intro shakes objects by hand (GenericShake); the minis' final pop silences every shaker
// for a moment (DontShakeFor / ChangeCanShake). Every enabled shaker is in Instances().
#pragma once

#include "games/elements_lab/Export.h"

#include "games/kit/behaviour/MultiBehaviour.h"

#include "engine/core/Math.h"

namespace Zintra {

class GAMES_ELEMENTS_LAB_API BlobShake : public GamesKit::Zuduze::MultiBehaviour<BlobShake> {
public:
    // Landings this far away or farther shake nothing.
    static constexpr float kReach = 35.0f;

    float ShakeLifeTime = 0.2f;
    float ShakeScale = 0.75f;
    bool canShake = true;

    // A standard small shake at the object itself, also while canShake is off.
    void GenericShake();
    // Starts a shake unless one runs; a landing out of reach starts none.
    void Shake(float strength, engine::Vector2 normal, engine::Vector3 pos);
    // Heavy landings are ignored for the given seconds.
    void DontShakeFor(float seconds);
    // After the given seconds canShake flips.
    void ChangeCanShake(float seconds);

    // The heavy-landing handler (gated by canShake).
    void OnHeavyCollision(float strength, engine::Vector2 normal, engine::Vector3 pos);

    // A shake runs while it has time left (a rest height of 0 cannot mark it, nor a lift of 0).
    bool IsShaking() const { return m_ShakeLife > 0.0f; }
    float RestHeight() const { return m_OrgY; }
    float StartHeight() const { return m_StartY; }
    float Duration() const { return m_Duration; }
    float LifeLeft() const { return m_ShakeLife; }

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    float m_ShakeLife = 0.0f;
    float m_OrgY = 0.0f;
    float m_StartY = 0.0f;
    float m_Duration = 0.0f;
    int m_Subscription = 0;
    bool m_Awoken = false;
};

} // namespace Zintra

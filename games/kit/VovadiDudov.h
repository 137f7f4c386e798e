// VovadiDudov: a game's sound player. One-shot effects are worked out (clip, volume, pitch) on a
// pooled source of its own and, by the game's policy, played through the framework's audio manager
// or on that source; loops play on a small pool of its own sources (SASource), which fade in when
// started and fade out by themselves once their caller stops renewing them (PlayLoop each frame).
// Placed sounds farther from the listener than their set's maximum distance are not played, once a
// listener is set.
#pragma once

#include "games/kit/Export.h"

#include "games/kit/SABase.h"
#include "games/kit/SingleBehaviour.h"
#include "games/kit/ZuduzePolicy.h"

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

#include <vector>

namespace engine {
class AudioSource;
class Transform;
} // namespace engine

namespace GamesKit::Zuduze {

class VovadiDudov;

// A pooled source of the player: effect sources hand their settings on, loop sources play.
class GAMES_KIT_API SASource : public engine::Component {
public:
    engine::Ref<engine::AudioSource> Source; // added to its object when it first starts
    engine::Ref<engine::Transform> Trans;
    bool PlayingLoop = false;
    float FirstLoopTime = 0.0f; // game time of the loop's start
    float LastLoopTime = 0.0f;  // game time of its last renewal
    float LoopBaseVolume = 1.0f;
    engine::Ref<SALoop> CurrentLoop;
    bool started = false;

    // Adds the audio source once.
    void StartSource();
    void Start() override { StartSource(); }
    // The loop's fade; returns the source to its player once the fade is over.
    void Update() override;
};

class GAMES_KIT_API VovadiDudov : public SingleBehaviour<VovadiDudov> {
public:
    VovadiDudov() = default;
    // A copy (Instantiate) takes the settings and makes pools of its own when it starts.
    VovadiDudov(const VovadiDudov& o)
        : SingleBehaviour<VovadiDudov>(o), policy(o.policy), EffectSrcCount(o.EffectSrcCount),
          LoopSrcCount(o.LoopSrcCount), listener(o.listener) {}

    // Set before the component starts.
    ZuduzePolicy policy;
    int EffectSrcCount = 10;
    int LoopSrcCount = 5;

    void PlayEffect(const engine::Ref<SAEffect>& effect);
    void PlayEffect(const engine::Ref<SAEffect>& effect, const engine::Vector3& position);
    // Starts or renews a loop; keep the result and pass it back on the next call. Null for no loop,
    // a position beyond the loop's reach from the listener, or an exhausted pool.
    engine::Ref<SASource> PlayLoop(const engine::Ref<SALoop>& loop, const engine::Vector3& position,
                                   const engine::Ref<SASource>& currentSource);
    // Stops a loop source and returns it to the pool (the source calls it at the end of its fade).
    void ReturnLoopSource(const engine::Ref<SASource>& loopSrc);
    void SetListener(const engine::Ref<engine::Transform>& t) { listener = t; }
    const engine::Ref<engine::Transform>& Listener() const { return listener; }

    // Applies a set's settings to a source (a clip drawn from the set).
    static void ConfigSource(engine::AudioSource& src, const SABase& effect, bool Loop);

    // The next effect source by the policy's rotation; null when the pool is empty.
    engine::Ref<SASource> GetSrc();
    int EffectSourceIndex() const { return effectSrcPoolI; }
    const std::vector<engine::Ref<SASource>>& EffectSources() const { return effectSrcPool; }
    size_t FreeLoopSources() const { return loopSrcPool.size(); }

    void Start() override;

private:
    void MakePools();
    bool Culled(const SABase& set, const engine::Vector3& position) const;
    void PlayNow(const SAEffect& effect, const engine::Vector3* position);
    void PlayWithVumoAudioManager(SASource& s, const engine::Vector3* position);
    engine::Routine DelayedPlayEffect(engine::Ref<SAEffect> effect, bool placed, engine::Vector3 position);

    int effectSrcPoolI = 0;
    std::vector<engine::Ref<SASource>> effectSrcPool;
    std::vector<engine::Ref<SASource>> loopSrcPool; // a stack of free loop sources
    engine::Ref<engine::Transform> listener;
    bool pooled = false;
};

} // namespace GamesKit::Zuduze

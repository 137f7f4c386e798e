// VovadiDudov: a game's sound player. One-shot effects are worked out (clip, volume, pitch) on a
// pooled source of its own and, by the game's policy, played through the framework's audio manager
// or on that source; loops play on a small pool of its own sources (SASource), which fade in when
// started and fade out by themselves once their caller stops renewing them (PlayLoop each frame).
// Placed sounds farther from the listener than their set's maximum distance are not played, once a
// listener is set. Every play gets a play id (1, 2, ..., 99999, 0, 1, ...), by which its effect
// sources can be stopped or faded later.
//
// A sound may follow an object: while it plays (or waits out its delay), its source sets its
// stereo pan each frame from where the object is on the player's main camera's screen ((x / screen
// width - 0.5) x 0.8, x mirrored behind the camera). The source holds the object weakly: once the
// object is destroyed, or the sound ends, the source stops following and keeps its last pan.
#pragma once

#include "games/kit/sound/Export.h"

#include "games/kit/behaviour/SingleBehaviour.h"
#include "games/kit/sound/SABase.h"
#include "games/kit/touch/ZuduzePolicy.h"

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

#include <vector>

namespace engine {
class AudioSource;
class Camera;
class Transform;
} // namespace engine

namespace GamesKit::Zuduze {

class VovadiDudov;

// A pooled source of the player: effect sources hand their settings on or play, loop sources play.
class GAMES_KIT_SOUND_API SASource : public engine::Component {
public:
    engine::Ref<engine::AudioSource> Source; // added to its object when it first starts
    engine::Ref<engine::Transform> Trans;
    bool PlayingLoop = false;
    float FirstLoopTime = 0.0f; // game time of the loop's start
    float LastLoopTime = 0.0f;  // game time of its last renewal
    float LoopBaseVolume = 1.0f;
    float LoopBasePitch = 1.0f; // the pitch the loop's set gave at its start
    // Spares the source from StopAllEffects; every volume-and-pitch one-shot clears it.
    bool KeepPlaying = false;
    bool DontOverride = false;             // from the effect played on it
    bool ContinueFromLastPosition = false; // from the loop played on it
    engine::Ref<SALoop> CurrentLoop;
    bool started = false;
    int PlayID = -1;               // of the current play; -1 before the first
    float VolumeMultiplier = 1.0f; // the caller's multiplier on a loop's volume
    // The loop's fade drives the volume. A volume-and-pitch request under the SetWithoutFade policy
    // clears it; the source gets it back when it returns to the free loop sources, so the next loop
    // on it fades in and out again.
    bool UseFallOff = true;

    // Adds the audio source once.
    void StartSource();
    void Start() override { StartSource(); }
    // The loop's fade; returns the source to its player once the fade is over.
    void Update() override;

    // Plays from the start, or from where the source last stopped for a loop that continues;
    // cancels a pending delayed play or fade.
    void Play();
    // Silences the source at once (the clip runs on unheard until its end) and remembers where it was.
    void Stop();
    // Brings the volume down to 0 over `duration` seconds of game time, then stops and clears the clip.
    void FadeOut(float duration);
    // Plays after `delay` seconds of game time (a later play or stop on the source cancels it).
    void PlayDelayed(float delay);
    // No clip, or the clip has run to its end, or it has not started.
    bool IsDone() const;
    // The playback time remembered at the last stop or loop end, in seconds.
    float LastEndingPosition() const { return m_LastEndingPosition; }

    // Follows `target` for the pan from now on (none: stops following); the pan is set at once.
    void TrackPan(const engine::Ref<engine::Transform>& target);
    // The object whose screen position sets the pan; none when nothing is followed (never set,
    // the sound ended, or the object was destroyed).
    engine::Ref<engine::Transform> PanTrackingTransform() const { return m_PanTracking.Lock(); }
    bool IsTrackingPan() const { return m_Tracking; }

private:
    friend class VovadiDudov;
    void StartPlayback();
    void RememberPosition();
    engine::Routine PlayDelayedCO(float delay);
    engine::Routine FadeOutCO(float duration);
    void UpdatePanTracking();
    void StopTracking();

    float m_LastEndingPosition = 0.0f;
    engine::WeakRef<engine::Transform> m_PanTracking;
    bool m_Tracking = false;
    bool m_DelayPending = false; // a delayed play is waiting: a followed object is kept meanwhile
};

class GAMES_KIT_SOUND_API VovadiDudov : public SingleBehaviour<VovadiDudov> {
public:
    VovadiDudov() = default;
    // A copy (Instantiate) takes the settings and makes pools of its own when it starts.
    VovadiDudov(const VovadiDudov& o)
        : SingleBehaviour<VovadiDudov>(o), policy(o.policy), instancePolicy(o.instancePolicy),
          EffectSrcCount(o.EffectSrcCount), LoopSrcCount(o.LoopSrcCount), mainCamera(o.mainCamera),
          listener(o.listener) {}

    // Set before the component starts.
    ZuduzePolicy policy;
    // How a second enabled player takes the slot from the first (set before it is enabled): the last
    // enabled takes it and any disable clears it, or the earlier one is destroyed and only the
    // published one's disable clears it (so a scene that goes after the next one has come leaves
    // the new player published).
    SinglePolicy instancePolicy = SinglePolicy::LastEnabled;
    int EffectSrcCount = 10;
    int LoopSrcCount = 5;
    // The camera the followed sounds are panned through; the scene's main camera when none.
    engine::WeakRef<engine::Camera> mainCamera;

    void PlayEffect(const engine::Ref<SAEffect>& effect);
    void PlayEffect(const engine::Ref<SAEffect>& effect, const engine::Vector3& position);
    // A one-shot on the next pooled source, which it returns (null for no effect or no source):
    // the set's volume times `volume`, and `pitch`, or the set's own pitch rules for -1. An effect
    // with a delay waits on its source; another play on that source before then cancels it. These
    // sound on the pooled source whatever the policy's output, so that the caller can stop them.
    engine::Ref<SASource> PlayEffect(const engine::Ref<SAEffect>& effect, float volume, float pitch);
    // The same, then the source's stereo pan is `pan`.
    engine::Ref<SASource> PlayEffectSetPan(const engine::Ref<SAEffect>& effect, float volume, float pan, float pitch);
    // The same after `delay` seconds of game time (instead of the set's own delay); the pan is set at once.
    engine::Ref<SASource> PlayEffectDelayed(const engine::Ref<SAEffect>& effect, float volume, float pan, float pitch,
                                            float delay);
    // A one-shot whose pan follows `target` while it plays (see the header), now or after `delay`.
    engine::Ref<SASource> PlayEffectSetTrackingTransform(const engine::Ref<SAEffect>& effect,
                                                         const engine::Ref<engine::Transform>& target, float volume,
                                                         float pitch);
    engine::Ref<SASource> PlayEffectDelayedSetTrackingTransform(const engine::Ref<SAEffect>& effect,
                                                                const engine::Ref<engine::Transform>& target,
                                                                float volume, float pitch, float delay);

    // Starts or renews a loop; keep the result and pass it back on the next call. Null for no loop,
    // a position beyond the loop's reach from the listener, or an exhausted pool.
    engine::Ref<SASource> PlayLoop(const engine::Ref<SALoop>& loop, const engine::Vector3& position,
                                   const engine::Ref<SASource>& currentSource);
    // A loop where it is: null whenever a listener is set.
    engine::Ref<SASource> PlayLoop(const engine::Ref<SALoop>& loop, const engine::Ref<SASource>& currentSource);
    // A loop with the caller's volume and pitch, set on every request: by the policy's
    // loopVolumeCall, a multiplier on the fade, or the volume itself with the fade off. A pitch of
    // -1 is the set's own (the pitch the loop started with), never a backward play. No listener
    // rule. The second moves the source to `position`.
    engine::Ref<SASource> PlayLoop(const engine::Ref<SALoop>& loop, const engine::Ref<SASource>& currentSource,
                                   float volumeMultiplier, float pitch);
    engine::Ref<SASource> PlayLoop(const engine::Ref<SALoop>& loop, const engine::Ref<SASource>& currentSource,
                                   const engine::Vector3& position, float volumeMultiplier, float pitch);
    // The level form, its pan following `target` (set at once) until the loop ends.
    engine::Ref<SASource> PlayLoop(const engine::Ref<SALoop>& loop, const engine::Ref<SASource>& currentSource,
                                   const engine::Ref<engine::Transform>& target, float volumeMultiplier, float pitch);
    // Stops a loop source and returns it to the pool (the source calls it at the end of its fade).
    void ReturnLoopSource(const engine::Ref<SASource>& loopSrc);

    // Stop() or FadeOut(duration) on every effect source of that play.
    void StopEffectByPlayId(int playID);
    void FadeOutEffectByPlayId(int playID, float duration);
    // Stop() on every effect source not marked KeepPlaying.
    void StopAllEffects();
    // Stops the source's engine source at once (`rollOff` is not used).
    void StopSource(const engine::Ref<SASource>& effectSource, float rollOff);
    // Issues the next play id: one more than the last, modulo 100000.
    int getPlayID();
    int PlayIDCount() const { return playIDCount; }
    void SetListener(const engine::Ref<engine::Transform>& t) { listener = t; }
    const engine::Ref<engine::Transform>& Listener() const { return listener; }

    // The pan of a world position on the main camera's screen, x mirrored behind the camera; 0
    // without a camera or a screen.
    float TrackedPan(const engine::Vector3& worldPosition) const;

    // Applies a set's settings to a source (a clip drawn from the set by the policy's choice): its
    // volume times `volume`, and `pitch`, or for -1 the set's pitch rules.
    static void ConfigSource(engine::AudioSource& src, const SABase& effect, bool Loop, float volume = 1.0f,
                             float pitch = -1.0f, const ZuduzePolicy& policy = {});

    // The next effect source by the policy's rotation, passing over a source still sounding an
    // effect that must not be overridden unless all are; null when the pool is empty.
    engine::Ref<SASource> GetSrc();
    int EffectSourceIndex() const { return effectSrcPoolI; }
    const std::vector<engine::Ref<SASource>>& EffectSources() const { return effectSrcPool; }
    size_t FreeLoopSources() const { return loopSrcPool.size(); }

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void MakePools();
    bool Culled(const SABase& set, const engine::Vector3& position) const;
    void PlayNow(const SAEffect& effect, const engine::Vector3* position);
    void PlayWithVumoAudioManager(SASource& s, const engine::Vector3* position);
    engine::Routine DelayedPlayEffect(engine::Ref<SAEffect> effect, bool placed, engine::Vector3 position);
    engine::Ref<SASource> PlayEffectAfter(const engine::Ref<SAEffect>& effect, float volume, float pitch, float delay);
    engine::Ref<SASource> StartOrRenewLoop(const engine::Ref<SALoop>& loop, const engine::Ref<SASource>& currentSource);

    int effectSrcPoolI = 0;
    int playIDCount = 0;
    std::vector<engine::Ref<SASource>> effectSrcPool;
    std::vector<engine::Ref<SASource>> loopSrcPool; // a stack of free loop sources
    engine::Ref<engine::Transform> listener;
    bool pooled = false;
};

} // namespace GamesKit::Zuduze

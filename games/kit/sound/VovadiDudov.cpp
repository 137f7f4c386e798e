// VovadiDudov and SASource bodies: the two pools, the effect rotation of the game's policy (a pool
// of one source always hands out that one, so no modulo by zero), delayed and placed effects, play
// ids, the sources' own play, stop and fade, the pan of followed objects, and the loops' fade in,
// fade out and return to their pool.
#include "games/kit/sound/VovadiDudov.h"

#include "framework/presentation/Audio/AudioManager.h"
#include "framework/presentation/Navigation/SceneObjectUtil.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

namespace GamesKit::Zuduze {

// ---- SASource

void SASource::StartSource() {
    // Pool building, handing out, playback and the component's own Start all come through here, in
    // whatever order they happen; the flag makes the later calls do nothing.
    if (started) return;
    started = true;
    Trans = transform();
    if (auto go = gameObject()) {
        Source = go->GetComponent<engine::AudioSource>();
        if (!Source) Source = go->AddComponent<engine::AudioSource>();
        Source->SetPlayOnAwake(false);
    }
}

void SASource::TrackPan(const engine::Ref<engine::Transform>& target) {
    m_PanTracking = target;
    // Kept apart from the weak reference, which empties by itself when the object is destroyed:
    // the flag still says that something was followed, so the next update can end it.
    m_Tracking = static_cast<bool>(target);
    // This call already drops the target if the source neither plays nor waits out a delay, so a
    // sound has to be started before TrackPan is called.
    UpdatePanTracking();
}

void SASource::StopTracking() {
    m_PanTracking = {};
    m_Tracking = false;
}

void SASource::UpdatePanTracking() {
    if (!m_Tracking) return;
    auto target = m_PanTracking.Lock();
    // A destroyed object, or a sound that has ended, is followed no more.
    if (!target || !Source || (!Source->isPlaying() && !m_DelayPending)) {
        StopTracking();
        return;
    }
    auto player = VovadiDudov::Instance();
    if (player) Source->SetPanStereo(player->TrackedPan(target->position()));
}

void SASource::Update() {
    // Comes before the loop test because one-shot sources follow objects too and would otherwise
    // leave at the return below.
    UpdatePanTracking();
    if (!PlayingLoop || !CurrentLoop) return;
    const float now = engine::Time::time();
    const float fallIn = CurrentLoop->LoopFallIn, fallOff = CurrentLoop->LoopFallOff;
    // A zero fade time is a cut: full at once, gone as soon as a renewal is missed.
    const float a = fallIn > 0.0f ? std::clamp((now - FirstLoopTime) / fallIn, 0.0f, 1.0f) : 1.0f;
    // With a fall-in of 2 s and a fall-off of 0.5 s, one second after the start and 0.1 s after
    // the last renewal, a is 0.5 and b is 0.8, so the volume is 0.4 of its full value.
    const float since = now - LastLoopTime;
    const float b = fallOff > 0.0f ? 1.0f - since / fallOff : (since > 0.0f ? 0.0f : 1.0f);
    if (Source && UseFallOff) Source->SetVolume(VolumeMultiplier * LoopBaseVolume * a * std::max(b, 0.0f));
    // Returned the moment the fade reaches silence (within a hair of float time).
    if (since >= fallOff - 1e-4f || (fallOff <= 0.0f && since > 0.0f)) {
        // The position is read while the source still runs; both branches below stop it.
        RememberPosition();
        if (auto player = VovadiDudov::Instance()) player->ReturnLoopSource(SelfRef<SASource>());
        else {
            // Without a player there is no pool to go back to, so the source resets itself the way
            // ReturnLoopSource would.
            if (Source) Source->Stop();
            StopTracking();
            CurrentLoop = nullptr;
            PlayingLoop = false;
            UseFallOff = true;
        }
    }
}

void SASource::RememberPosition() {
    if (Source) m_LastEndingPosition = Source->time();
}

void SASource::StartPlayback() {
    // A play may be asked for before the component's own Start has run.
    StartSource();
    if (!Source) return;
    float at = 0.0f;
    if (ContinueFromLastPosition && Source->clip()) {
        const float length = Source->clip()->length();
        // The wrap keeps the position inside the current clip, which may be shorter than the one
        // it was noted on: 7.5 s in a 3 s clip resumes at 1.5 s. The length test keeps zero out of
        // fmod.
        if (length > 0.0f) at = std::fmod(std::max(m_LastEndingPosition, 0.0f), length);
    }
    // Playing restarts a voice that sounds; the time is set after, so that it holds either way.
    Source->Play();
    Source->SetTime(at);
}

void SASource::Play() {
    StopAllCoroutines();
    // The stopped coroutine can no longer clear this flag itself; left set, it would keep a
    // followed object tracked after the sound had ended.
    m_DelayPending = false;
    StartPlayback();
}

void SASource::Stop() {
    StopAllCoroutines();
    m_DelayPending = false;
    if (!Source) return;
    // Volume 0 lasts until the next ConfigSource on this source sets it again.
    Source->SetVolume(0.0f);
    RememberPosition();
}

void SASource::FadeOut(float duration) {
    StopAllCoroutines();
    m_DelayPending = false;
    StartCoroutine(FadeOutCO(duration));
}

void SASource::PlayDelayed(float delay) {
    StopAllCoroutines();
    // Set after the old coroutines are stopped. It keeps UpdatePanTracking from dropping the
    // followed object while nothing plays yet.
    m_DelayPending = true;
    StartCoroutine(PlayDelayedCO(delay));
}

engine::Routine SASource::PlayDelayedCO(float delay) {
    co_await engine::WaitForSeconds(delay);
    m_DelayPending = false;
    // Calls StartPlayback and not Play, because Play stops all coroutines of this source, this one
    // included.
    StartPlayback();
}

engine::Routine SASource::FadeOutCO(float duration) {
    // The fade starts from the present volume, so there is no jump: from 0.8 over 2 s, it stands
    // at 0.6 after 0.5 s. A duration of zero or less skips the loop, and with it the division, and
    // ends the sound at once.
    const float from = Source ? Source->volume() : 0.0f;
    float t = 0.0f;
    while (duration > t) {
        t += engine::Time::deltaTime();
        if (Source) Source->SetVolume(std::max(1.0f - t / duration, 0.0f) * from);
        co_await engine::NextFrame();
    }
    if (Source) {
        Source->SetVolume(0.0f);
        Source->Stop();
        // Without a clip IsDone is true, so GetSrc may hand the source out again even if its
        // effect was marked DontOverride.
        Source->SetClip(nullptr);
    }
}

bool SASource::IsDone() const {
    if (!Source || !Source->clip()) return true;
    const float t = Source->time();
    if (t >= Source->clip()->length()) return true;
    // Time 0 alone does not decide: a source that has just begun to play also stands there and is
    // not done.
    return t <= 0.0f && !Source->isPlaying();
}

// ---- VovadiDudov

void VovadiDudov::Start() { MakePools(); }

void VovadiDudov::OnEnable() {
    // The earlier player has to be looked up before the base call puts this one in its place.
    if (instancePolicy == SinglePolicy::DestroyEarlier)
        if (auto earlier = Instance(); earlier && earlier.get() != this) engine::Object::Destroy(earlier);
    SingleBehaviour<VovadiDudov>::OnEnable();
}

void VovadiDudov::OnDisable() {
    if (instancePolicy == SinglePolicy::DestroyEarlier && Instance().get() != this) return;
    SingleBehaviour<VovadiDudov>::OnDisable();
}

void VovadiDudov::MakePools() {
    // Also reached from the first effect or loop request, so sounds asked for before Start find
    // their sources. The pools are built once; changing the counts afterwards has no effect.
    if (pooled) return;
    pooled = true;
    auto own = transform();
    auto make = [&](const char* name) -> engine::Ref<SASource> {
        auto go = VumoNavigation::SceneObjectUtil::CreateGameObject(name);
        if (!go) return nullptr;
        go->transform()->SetParent(own, false);
        auto s = go->AddComponent<SASource>();
        s->StartSource(); // its engine source exists from the start
        return s;
    };
    for (int i = 0; i < EffectSrcCount; ++i) {
        // A source whose object could not be made is left out, so a pool can be smaller than its
        // count or empty, and the code that draws from it tests for that.
        if (auto s = make("Effect Source")) effectSrcPool.push_back(std::move(s));
    }
    for (int i = 0; i < LoopSrcCount; ++i) {
        if (auto s = make("Loop Source")) loopSrcPool.push_back(std::move(s));
    }
    effectSrcPoolI = 0;
}

engine::Ref<SASource> VovadiDudov::GetSrc() {
    MakePools();
    const int n = int(effectSrcPool.size());
    if (n == 0) return nullptr;
    // With ten sources AllButLast rotates over indices 0 to 8, and index 9 is never handed out.
    const int span = policy.effectRotation == ZuduzePolicy::EffectRotation::AllButLast ? n - 1 : n;
    // The index moves before it is used, so the first effect on a pool of ten gets index 1, not 0.
    const auto advance = [&] { effectSrcPoolI = span > 0 ? (effectSrcPoolI + 1) % span : 0; };
    // A source still sounding an effect that must not be overridden is passed over, unless all are.
    bool taken = false;
    for (int tries = 0; tries < std::max(span, 1) && !taken; ++tries) {
        advance();
        const auto& s = effectSrcPool[size_t(effectSrcPoolI)];
        // Only DontOverride protects a sounding source; any other is taken in the middle of its
        // sound. An empty entry also ends the search, and callers test the result for null.
        taken = !s || !s->DontOverride || s->IsDone();
    }
    // After a full round of misses the index is back where it began, so this step gives the source
    // that is next in turn: with a span of 9 and a start at 4, nine misses end at 4 and index 5 is
    // taken.
    if (!taken) advance();
    auto& s = effectSrcPool[size_t(effectSrcPoolI)];
    if (s) s->StartSource();
    return s;
}

int VovadiDudov::getPlayID() {
    // The ids run from 0 to 99999, so the -1 of a source that has not played yet never matches an
    // issued one.
    playIDCount = (playIDCount + 1) % 100000;
    return playIDCount;
}

void VovadiDudov::ConfigSource(engine::AudioSource& src, const SABase& effect, bool Loop, float volume, float pitch,
                               const ZuduzePolicy& policy) {
    // Each setting below is written on every call, since a pooled source still carries those of
    // its last sound.
    src.SetClip(effect.DrawClip(policy.clipChoice));
    src.SetLoop(Loop);
    src.SetPriority(effect.Priority);
    // Exactly -1 means that the caller gives no pitch; any other value is used as it is, without
    // the set's offset. With a range of 0.9 to 1.1 and an offset of 0.05 the set's own pitch falls
    // between 0.95 and 1.15, or is 1.05 when RandomPitch is off.
    if (pitch != -1.0f) src.SetPitch(pitch);
    else if (effect.RandomPitch)
        src.SetPitch(engine::Random::Range(effect.PitchRange.x, effect.PitchRange.y) + effect.PitchOffset);
    else src.SetPitch(1.0f + effect.PitchOffset);
    float v = effect.BaseVolume;
    if (effect.RandomVolume) v *= engine::Random::Range(effect.VolumeRange.x, effect.VolumeRange.y);
    // The factors multiply: a base of 0.8, a drawn 0.5 and a caller's 0.5 give 0.2.
    src.SetVolume(v * volume);
    src.SetRolloffMode(effect.VolumeRooloffMode);
    src.SetMinDistance(effect.Distance.x);
    src.SetMaxDistance(effect.Distance.y);
    // FlatUnless3d ignores the set's Doppler level and blends into space only for sets marked 3D;
    // otherwise PanLevel is the blend, whatever Is3dSound says.
    if (policy.sourceSpace == ZuduzePolicy::SourceSpace::FlatUnless3d) {
        src.SetDopplerLevel(0.0f);
        src.SetSpatialBlend(effect.Is3dSound ? effect.SpatialBlend : 0.0f);
    } else {
        src.SetDopplerLevel(effect.DopplerLevel);
        src.SetSpatialBlend(effect.PanLevel);
    }
    src.SetSpread(effect.Spread);
    src.SetPanStereo(effect.Pan);
}

bool VovadiDudov::Culled(const SABase& set, const engine::Vector3& position) const {
    // Without a listener nothing is culled. The limit itself still plays: with a maximum distance
    // of 40, a sound at 40 is heard and one at 40.1 is not.
    return listener && glm::distance(listener->position(), position) > set.Distance.y;
}

void VovadiDudov::PlayEffect(const engine::Ref<SAEffect>& effect) {
    if (!effect) return;
    if (effect->Delay != 0.0f) {
        // No pooled source is held during the wait; one is chosen when the delay is over.
        StartCoroutine(DelayedPlayEffect(effect, false, engine::Vector3(0.0f)));
        return;
    }
    PlayNow(*effect, nullptr);
}

void VovadiDudov::PlayEffect(const engine::Ref<SAEffect>& effect, const engine::Vector3& position) {
    // The distance is tested at the time of the request and not again after a delay.
    if (!effect || Culled(*effect, position)) return;
    if (effect->Delay != 0.0f) {
        StartCoroutine(DelayedPlayEffect(effect, true, position));
        return;
    }
    PlayNow(*effect, &position);
}

engine::Routine VovadiDudov::DelayedPlayEffect(engine::Ref<SAEffect> effect, bool placed, engine::Vector3 position) {
    // The effect and position are taken by value because the caller's own may be gone when the
    // coroutine resumes.
    co_await engine::WaitForSeconds(effect->Delay);
    PlayNow(*effect, placed ? &position : nullptr);
}

void VovadiDudov::PlayNow(const SAEffect& effect, const engine::Vector3* position) {
    auto s = GetSrc();
    if (!s || !s->Source) return;
    ConfigSource(*s->Source, effect, false, 1.0f, -1.0f, policy);
    s->PlayID = getPlayID();
    if (policy.effectOutput == ZuduzePolicy::EffectOutput::FrameworkAudioManager) {
        PlayWithVumoAudioManager(*s, position);
        return;
    }
    if (!s->Source->clip()) return;
    // The source is moved before it plays, so the sound begins at its place.
    if (position && s->Trans) s->Trans->SetPosition(*position);
    s->Play();
}

engine::Ref<SASource> VovadiDudov::PlayEffect(const engine::Ref<SAEffect>& effect, float volume, float pitch) {
    return effect ? PlayEffectAfter(effect, volume, pitch, effect->Delay) : nullptr;
}

engine::Ref<SASource> VovadiDudov::PlayEffectAfter(const engine::Ref<SAEffect>& effect, float volume, float pitch,
                                                   float delay) {
    if (!effect) return nullptr;
    auto s = GetSrc();
    if (!s || !s->Source) return nullptr;
    // What the source followed for its last sound is not this one's.
    s->StopTracking();
    s->KeepPlaying = false;
    // Marks the source for GetSrc, which then passes it over until the sound is done.
    s->DontOverride = effect->DontOverride;
    s->PlayID = getPlayID();
    ConfigSource(*s->Source, *effect, false, volume, pitch, policy);
    // Either start cancels a fade still running on this source, which would otherwise go on
    // lowering the volume just set.
    if (delay > 0.0f) s->PlayDelayed(delay);
    else s->Play();
    return s;
}

engine::Ref<SASource> VovadiDudov::PlayEffectDelayed(const engine::Ref<SAEffect>& effect, float volume, float pan,
                                                     float pitch, float delay) {
    auto s = PlayEffectAfter(effect, volume, pitch, delay);
    // Has to follow the configuration, which writes the set's own pan.
    if (s && s->Source) s->Source->SetPanStereo(pan);
    return s;
}

engine::Ref<SASource> VovadiDudov::PlayEffectSetTrackingTransform(const engine::Ref<SAEffect>& effect,
                                                                  const engine::Ref<engine::Transform>& target,
                                                                  float volume, float pitch) {
    auto s = PlayEffectAfter(effect, volume, pitch, 0.0f);
    // Comes after the start, because TrackPan lets go of a target whose source is silent.
    if (s) s->TrackPan(target);
    return s;
}

engine::Ref<SASource> VovadiDudov::PlayEffectDelayedSetTrackingTransform(const engine::Ref<SAEffect>& effect,
                                                                         const engine::Ref<engine::Transform>& target,
                                                                         float volume, float pitch, float delay) {
    auto s = PlayEffectAfter(effect, volume, pitch, delay);
    if (!s) return s;
    // Panned from where the object is now; it is followed from the sound's start.
    if (target && s->Source) s->Source->SetPanStereo(TrackedPan(target->position()));
    s->m_PanTracking = target;
    s->m_Tracking = static_cast<bool>(target);
    return s;
}

float VovadiDudov::TrackedPan(const engine::Vector3& worldPosition) const {
    engine::Ref<engine::Camera> camera = mainCamera.Lock();
    if (!camera) camera = engine::Camera::main();
    const int width = engine::Screen::width();
    if (!camera || width <= 0) return 0.0f;
    const engine::Vector3 p = camera->WorldToScreenPoint(worldPosition);
    const float x = p.z < 0.0f ? -p.x : p.x;
    // On a screen 1000 wide, x = 0 gives -0.4, 500 gives 0 and 1000 gives 0.4; objects beyond the
    // edges go past these values.
    return (x / static_cast<float>(width) - 0.5f) * 0.8f;
}

engine::Ref<SASource> VovadiDudov::PlayEffectSetPan(const engine::Ref<SAEffect>& effect, float volume, float pan,
                                                    float pitch) {
    if (!effect) return nullptr;
    auto s = PlayEffect(effect, volume, pitch);
    // The pan also holds through the effect's own delay, since starting the playback does not
    // touch it.
    if (s && s->Source) s->Source->SetPanStereo(pan);
    return s;
}

void VovadiDudov::StopEffectByPlayId(int playID) {
    // Loops draw ids from the same counter but are not searched here. A source keeps its id until
    // its next play.
    for (auto& s : effectSrcPool)
        if (s && s->PlayID == playID) s->Stop();
}

void VovadiDudov::FadeOutEffectByPlayId(int playID, float duration) {
    // An effect still waiting out its delay is cancelled by this and does not sound.
    for (auto& s : effectSrcPool)
        if (s && s->PlayID == playID) s->FadeOut(duration);
}

void VovadiDudov::StopAllEffects() {
    for (auto& s : effectSrcPool)
        if (s && !s->KeepPlaying) s->Stop();
}

void VovadiDudov::StopSource(const engine::Ref<SASource>& effectSource, float /*rollOff*/) {
    // Acts on the engine source directly, so unlike SASource::Stop it leaves the volume and the
    // remembered position alone.
    if (effectSource && effectSource->Source) effectSource->Source->Stop();
}

void VovadiDudov::PlayWithVumoAudioManager(SASource& s, const engine::Vector3* position) {
    if (!s.Source || !s.Source->clip()) return;
    auto manager = VumoAudio::AudioManager::Instance();
    if (!manager) return; // the application quits
    auto player = manager->Play(s.Source->clip());
    if (!player) return;
    auto out = player->Source();
    if (!out) return;
    if (position) {
        if (auto t = out->transform()) t->SetPosition(*position);
    }
    // Volume, pitch and loop can be handed over only now, because the manager's source is known
    // only through the player that Play returns.
    out->SetVolume(s.Source->volume());
    out->SetPitch(s.Source->pitch());
    out->SetLoop(s.Source->loop());
}

engine::Ref<SASource> VovadiDudov::StartOrRenewLoop(const engine::Ref<SALoop>& loop,
                                                    const engine::Ref<SASource>& currentSource) {
    MakePools();
    engine::Ref<SASource> src = currentSource;
    // A kept handle counts only while its source still plays this very loop; after its fade the
    // source is back in the pool and may be playing another.
    if (!src || !src->PlayingLoop || src->CurrentLoop.get() != loop.get()) {
        // A source the caller held before is left to fade out.
        if (loopSrcPool.empty()) return nullptr;
        // The source returned last is taken first.
        src = loopSrcPool.back();
        loopSrcPool.pop_back();
        if (!src) return nullptr;
        src->StartSource();
        if (!src->Source) return nullptr;
        ConfigSource(*src->Source, *loop, true, 1.0f, -1.0f, policy);
        src->CurrentLoop = loop;
        src->PlayingLoop = true;
        // Read back from the source because the set may have drawn the volume and pitch at random,
        // and before the volume is set to 0 below.
        src->LoopBaseVolume = src->Source->volume();
        src->LoopBasePitch = src->Source->pitch();
        src->FirstLoopTime = engine::Time::time();
        src->VolumeMultiplier = 1.0f;
        src->PlayID = getPlayID();
        src->ContinueFromLastPosition = loop->ContinueFromLastPosition;
        // It starts silent and fades in (the source's own frame sets its volume).
        src->Source->SetVolume(0.0f);
        // Needs the clip and ContinueFromLastPosition in place, as these decide where playback
        // starts.
        src->Play();
    }
    // Update measures the fade-out from this stamp, so a renewal halfway through a fade-out brings
    // the fall-off factor straight back to full.
    src->LastLoopTime = engine::Time::time();
    return src;
}

engine::Ref<SASource> VovadiDudov::PlayLoop(const engine::Ref<SALoop>& loop, const engine::Vector3& position,
                                            const engine::Ref<SASource>& currentSource) {
    // Beyond the limit the loop is not renewed either, so the source the caller held fades out by
    // itself.
    if (!loop || Culled(*loop, position)) return nullptr;
    auto src = StartOrRenewLoop(loop, currentSource);
    if (src && src->Trans) src->Trans->SetPosition(position);
    return src;
}

engine::Ref<SASource> VovadiDudov::PlayLoop(const engine::Ref<SALoop>& loop,
                                            const engine::Ref<SASource>& currentSource) {
    if (!loop || listener) return nullptr;
    return StartOrRenewLoop(loop, currentSource);
}

engine::Ref<SASource> VovadiDudov::PlayLoop(const engine::Ref<SALoop>& loop, const engine::Ref<SASource>& currentSource,
                                            float volumeMultiplier, float pitch) {
    if (!loop) return nullptr;
    auto src = StartOrRenewLoop(loop, currentSource);
    if (!src) return nullptr;
    // Written on every request, so passing -1 after a pitch of one's own brings back the pitch the
    // loop started with.
    if (src->Source) src->Source->SetPitch(pitch == -1.0f ? src->LoopBasePitch : pitch);
    // With a base volume of 0.5 and a multiplier of 0.8, SetWithoutFade plays at 0.8, while the
    // other branch reaches 0.4 once the fade-in is complete.
    if (policy.loopVolumeCall == ZuduzePolicy::LoopVolumeCall::SetWithoutFade) {
        src->UseFallOff = false;
        if (src->Source) src->Source->SetVolume(volumeMultiplier);
    } else {
        src->VolumeMultiplier = volumeMultiplier;
    }
    return src;
}

engine::Ref<SASource> VovadiDudov::PlayLoop(const engine::Ref<SALoop>& loop, const engine::Ref<SASource>& currentSource,
                                            const engine::Vector3& position, float volumeMultiplier, float pitch) {
    auto src = PlayLoop(loop, currentSource, volumeMultiplier, pitch);
    if (src && src->Trans) src->Trans->SetPosition(position);
    return src;
}

engine::Ref<SASource> VovadiDudov::PlayLoop(const engine::Ref<SALoop>& loop, const engine::Ref<SASource>& currentSource,
                                            const engine::Ref<engine::Transform>& target, float volumeMultiplier,
                                            float pitch) {
    auto src = PlayLoop(loop, currentSource, volumeMultiplier, pitch);
    // A new target is taken up, and none ends the following; an unchanged one only has its pan
    // brought up to date.
    if (src && src->PanTrackingTransform() != target) src->TrackPan(target);
    else if (src) src->UpdatePanTracking();
    return src;
}

void VovadiDudov::ReturnLoopSource(const engine::Ref<SASource>& loopSrc) {
    if (!loopSrc) return;
    if (loopSrc->Source) loopSrc->Source->Stop();
    loopSrc->StopTracking();
    // Clearing the loop and its flag makes handles still kept by callers fail the test in
    // StartOrRenewLoop.
    loopSrc->CurrentLoop = nullptr;
    loopSrc->PlayingLoop = false;
    loopSrc->UseFallOff = true;
    // A source returned twice must not be in the pool twice, or two loops would be given the same
    // one.
    if (std::find(loopSrcPool.begin(), loopSrcPool.end(), loopSrc) == loopSrcPool.end()) loopSrcPool.push_back(loopSrc);
}

} // namespace GamesKit::Zuduze

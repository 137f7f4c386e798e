// VovadiDudov and SASource bodies: the two pools, the effect rotation of the game's policy (a pool
// of one source always hands out that one, so no modulo by zero), delayed and placed effects, and
// the loops' fade in, fade out and return to their pool.
#include "games/kit/VovadiDudov.h"

#include "framework/presentation/Audio/AudioManager.h"
#include "framework/presentation/Navigation/SceneObjectUtil.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

#include <algorithm>

namespace GamesKit::Zuduze {

// ---- SASource

void SASource::StartSource() {
    // The pool's users call this before the component's own Start may have run, so the flag lets
    // whichever call comes first do the work and turns the later one into a no-op.
    if (started) return;
    started = true;
    Trans = transform();
    if (auto go = gameObject()) {
        Source = go->GetComponent<engine::AudioSource>();
        if (!Source) Source = go->AddComponent<engine::AudioSource>();
        Source->SetPlayOnAwake(false);
    }
}

void SASource::Update() {
    // A free source idles here: ReturnLoopSource clears both fields.
    if (!PlayingLoop || !CurrentLoop) return;
    const float now = engine::Time::time();
    const float fallIn = CurrentLoop->LoopFallIn, fallOff = CurrentLoop->LoopFallOff;
    // A zero fade time is a cut: full at once, gone as soon as a renewal is missed.
    const float a = fallIn > 0.0f ? std::clamp((now - FirstLoopTime) / fallIn, 0.0f, 1.0f) : 1.0f;
    // The two fades multiply. With LoopFallIn 2 and LoopFallOff 1, one second after the start and
    // 0.25 s after the last renewal, a is 0.5 and b is 0.75, so the source plays at 0.375 of
    // LoopBaseVolume.
    const float since = now - LastLoopTime;
    const float b = fallOff > 0.0f ? 1.0f - since / fallOff : (since > 0.0f ? 0.0f : 1.0f);
    if (Source) Source->SetVolume(LoopBaseVolume * a * std::max(b, 0.0f));
    // Returned the moment the fade reaches silence (within a hair of float time).
    if (since >= fallOff - 1e-4f || (fallOff <= 0.0f && since > 0.0f)) {
        if (auto player = VovadiDudov::Instance()) player->ReturnLoopSource(SelfRef<SASource>());
        else {
            // With no player there is no pool to go back to, so the source only resets itself.
            if (Source) Source->Stop();
            CurrentLoop = nullptr;
            PlayingLoop = false;
        }
    }
}

// ---- VovadiDudov

void VovadiDudov::Start() { MakePools(); }

void VovadiDudov::MakePools() {
    // Start, GetSrc and PlayLoop all come through here, so a sound asked for before Start still
    // finds its pools. The counts are read on the first call only; changing them afterwards has no
    // effect.
    if (pooled) return;
    pooled = true;
    auto own = transform();
    auto make = [&](const char* name) -> engine::Ref<SASource> {
        auto go = VumoNavigation::SceneObjectUtil::CreateGameObject(name);
        if (!go) return nullptr;
        go->transform()->SetParent(own, false);
        return go->AddComponent<SASource>();
    };
    for (int i = 0; i < EffectSrcCount; ++i) {
        // A source that could not be made is left out, so a pool can be smaller than its count.
        // GetSrc therefore works from the vector's size.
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
    const int span = policy.effectRotation == ZuduzePolicy::EffectRotation::AllButLast ? n - 1 : n;
    // The index moves before it is used: with ten sources and WholePool the first call hands out
    // source 1, and source 0 comes tenth. Nothing checks whether the chosen source is still
    // sounding.
    effectSrcPoolI = span > 0 ? (effectSrcPoolI + 1) % span : 0;
    auto& s = effectSrcPool[size_t(effectSrcPoolI)];
    if (s) s->StartSource();
    return s;
}

void VovadiDudov::ConfigSource(engine::AudioSource& src, const SABase& effect, bool Loop) {
    // Clip, pitch and volume are drawn anew on each call, so this runs once per play and not on a
    // loop's renewal.
    src.SetClip(effect.GetRandomClip());
    src.SetLoop(Loop);
    src.SetPriority(effect.Priority);
    // PitchOffset is added in both cases: with a range of 0.9 to 1.1 and an offset of 0.1 the
    // pitch falls between 1.0 and 1.2, and without RandomPitch it is 1.1.
    if (effect.RandomPitch)
        src.SetPitch(engine::Random::Range(effect.PitchRange.x, effect.PitchRange.y) + effect.PitchOffset);
    else src.SetPitch(1.0f + effect.PitchOffset);
    float volume = effect.BaseVolume;
    // The random factor scales BaseVolume: 0.8 with a range of 0.5 to 1 gives 0.4 to 0.8.
    if (effect.RandomVolume) volume *= engine::Random::Range(effect.VolumeRange.x, effect.VolumeRange.y);
    src.SetVolume(volume);
    src.SetDopplerLevel(effect.DopplerLevel);
    src.SetRolloffMode(effect.VolumeRooloffMode);
    src.SetMinDistance(effect.Distance.x);
    src.SetMaxDistance(effect.Distance.y);
    src.SetSpatialBlend(effect.PanLevel);
    src.SetSpread(effect.Spread);
    src.SetPanStereo(effect.Pan);
}

bool VovadiDudov::Culled(const SABase& set, const engine::Vector3& position) const {
    // A sound exactly at the maximum distance still plays.
    return listener && glm::distance(listener->position(), position) > set.Distance.y;
}

void VovadiDudov::PlayEffect(const engine::Ref<SAEffect>& effect) {
    if (!effect) return;
    if (effect->Delay != 0.0f) {
        // The zero vector only fills the parameter; with placed false it is never read.
        StartCoroutine(DelayedPlayEffect(effect, false, engine::Vector3(0.0f)));
        return;
    }
    PlayNow(*effect, nullptr);
}

void VovadiDudov::PlayEffect(const engine::Ref<SAEffect>& effect, const engine::Vector3& position) {
    // Distance is judged when the effect is requested, not again after its delay, even if the
    // listener has moved meanwhile.
    if (!effect || Culled(*effect, position)) return;
    if (effect->Delay != 0.0f) {
        StartCoroutine(DelayedPlayEffect(effect, true, position));
        return;
    }
    PlayNow(*effect, &position);
}

// Effect and position are taken by value so that the coroutine keeps its own copies across the
// wait; the caller's references may be gone by then.
engine::Routine VovadiDudov::DelayedPlayEffect(engine::Ref<SAEffect> effect, bool placed, engine::Vector3 position) {
    co_await engine::WaitForSeconds(effect->Delay);
    PlayNow(*effect, placed ? &position : nullptr);
}

void VovadiDudov::PlayNow(const SAEffect& effect, const engine::Vector3* position) {
    auto s = GetSrc();
    if (!s || !s->Source) return;
    // This comes before the choice of output because the audio manager path reads the clip,
    // volume, pitch and looping back from the pooled source.
    ConfigSource(*s->Source, effect, false);
    if (policy.effectOutput == ZuduzePolicy::EffectOutput::FrameworkAudioManager) {
        PlayWithVumoAudioManager(*s, position);
        return;
    }
    if (!s->Source->clip()) return;
    if (position && s->Trans) s->Trans->SetPosition(*position);
    s->Source->Play();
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
    out->SetVolume(s.Source->volume());
    out->SetPitch(s.Source->pitch());
    out->SetLoop(s.Source->loop());
}

engine::Ref<SASource> VovadiDudov::PlayLoop(const engine::Ref<SALoop>& loop, const engine::Vector3& position,
                                            const engine::Ref<SASource>& currentSource) {
    // A null result leaves currentSource untouched: no longer renewed, it fades out by itself.
    if (!loop || Culled(*loop, position)) return nullptr;
    MakePools();
    engine::Ref<SASource> src = currentSource;
    // The held source may have finished and gone back to the pool, or been taken for another loop
    // since, so it is renewed only if it still plays this very loop.
    if (!src || !src->PlayingLoop || src->CurrentLoop.get() != loop.get()) {
        // A source the caller held before is left to fade out.
        if (loopSrcPool.empty()) return nullptr;
        src = loopSrcPool.back();
        loopSrcPool.pop_back();
        if (!src) return nullptr;
        src->StartSource();
        if (!src->Source) return nullptr;
        ConfigSource(*src->Source, *loop, true);
        src->CurrentLoop = loop;
        src->PlayingLoop = true;
        // The drawn volume must be saved before the source is silenced below, since Update scales
        // this value on every frame.
        src->LoopBaseVolume = src->Source->volume();
        src->FirstLoopTime = engine::Time::time();
        src->Source->SetVolume(0.0f);
        src->Source->Play();
    }
    if (src->Trans) src->Trans->SetPosition(position);
    // Renewal sets the fade-out back to its beginning, so a loop already fading returns to its
    // fade-in level at the next Update.
    src->LastLoopTime = engine::Time::time();
    return src;
}

void VovadiDudov::ReturnLoopSource(const engine::Ref<SASource>& loopSrc) {
    if (!loopSrc) return;
    if (loopSrc->Source) loopSrc->Source->Stop();
    loopSrc->CurrentLoop = nullptr;
    loopSrc->PlayingLoop = false;
    // The search keeps a source returned twice from being listed twice, which would let two loops
    // take the same one.
    if (std::find(loopSrcPool.begin(), loopSrcPool.end(), loopSrc) == loopSrcPool.end()) loopSrcPool.push_back(loopSrc);
}

} // namespace GamesKit::Zuduze

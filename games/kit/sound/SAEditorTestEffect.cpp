// The audition: a configured source on the object, and the wall-clock check that ends it.
#include "games/kit/sound/SAEditorTestEffect.h"

#include "games/kit/sound/SABase.h"
#include "games/kit/sound/VovadiDudov.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace GamesKit::Zuduze {

// Sets up one audio source, kept for later calls, and notes the clip's length and the start time,
// from which every callback reaches the same check. Until a clip has been played that check finds
// no source and returns, and the killed flag lets it destroy the object only once.
void SAEditorTestEffect::PlayEffect(const SABase* effect, bool loop) {
    if (!effect || effect->Clips.empty()) return;
    if (!src) src = gameObject()->AddComponent<engine::AudioSource>();
    VovadiDudov::ConfigSource(*src, *effect, loop, 1.0f, -1.0f, policy);
    if (!src->clip()) return;
    src->Play();
    const double length = src->clip()->length();
    duration = length * 1000.0;
    startTime = engine::Clock::Realtime();
    Invoke([this] { CheckKillMe(); }, static_cast<float>(length + 0.1), "CheckKillMe");
}

void SAEditorTestEffect::CheckKillMe() {
    if (m_Killed || !src || src->loop()) return;
    // A 2 s clip gives a duration of 2000: at exactly 2.0 s the object stays, at 2.05 s it goes.
    if ((engine::Clock::Realtime() - startTime) * 1000.0 <= duration) return;
    m_Killed = true;
    engine::Object::Destroy(gameObject());
}

} // namespace GamesKit::Zuduze

// The sound that outlives its scene: kept over loads, gone after its duration once played.
#include "games/plant_lab/kit/SoundOverScenes.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace Gruvio {

void SoundOverScenes::Start() {
    engine::Object::DontDestroyOnLoad(gameObject());
    if (!m_Played) SetEnabled(false);
}

void SoundOverScenes::Play() {
    m_Played = true;
    if (source) source->Play();
    SetEnabled(true);
}

void SoundOverScenes::Update() {
    timer += engine::Time::deltaTime();
    if (timer > duration) engine::Object::Destroy(gameObject());
}

} // namespace Gruvio

// The voice's groups, its plays through the sound player, the element's name and the mini name.
#include "games/elements_lab/creature/BlobVoice.h"

#include "games/elements_lab/kit/AudioManager.h"

#include "games/kit/sound/NamedClipCache.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"

#include <algorithm>

namespace Zintra {

using engine::Ref;

// Speaks for the creature through two outlets: group sounds and mini names go to the shared
// AudioManager, the full name to the voice's own source. Awake turns the authored names into full
// keys and preloads them, and SetSymbol finds the name clip ahead of its use. Play records the
// sound and its player in lastSound and lastSource, which KillLastSoruce needs to tell whether
// that player still holds this voice's sound.
bool BlobVoice::IsPlainSymbol(const std::string& sym) {
    return !sym.empty() && sym.find('/') == std::string::npos && sym.find('\\') == std::string::npos &&
           sym.find("..") == std::string::npos;
}

// The fade spans two units: at 32, d is 0.5 and the volume 0.25; at 33, d reaches 1 and the volume
// 0.
float BlobVoice::MiniNameVolume(float distanceFromCamera) {
    const float d = (distanceFromCamera - 31.0f) * 0.5f;
    return d < 0.0f ? kVolume : kVolume * (1.0f - std::min(d, 1.0f));
}

void BlobVoice::Awake() {
    if (auto go = gameObject()) {
        go->SetName("Voice " + go->name());
        symbolSource = go->GetComponent<engine::AudioSource>();
        if (!symbolSource) symbolSource = go->AddComponent<engine::AudioSource>();
        symbolSource->SetPlayOnAwake(false);
    }
    // This has to come before SetSymbol is called with noNameSound, which takes the first pickedUp
    // entry as a finished key.
    for (auto* group : {&happy, &hit, &pickedUp, &anticipation, &tickle}) ConvertToPathAndPreload(*group);
}

void BlobVoice::OnDestroy() { KillLastSoruce(); }

// Rewrites the list in place: with the default folder, "laugh" becomes "voices/name/laugh", and a
// second call finds the prefix and adds nothing.
void BlobVoice::ConvertToPathAndPreload(std::vector<std::string>& soundGroup) {
    for (auto& entry : soundGroup) {
        // A copy of a voice that already woke keeps its full names.
        if (entry.rfind(folder, 0) != 0) entry = folder + entry;
        AudioManager::PreLoad(entry);
    }
}

void BlobVoice::SetSymbol(const std::string& sym, bool noNameSound) {
    // The old clip goes first, so a rejected symbol leaves the voice without a name rather than
    // with the previous one.
    symbolClip = nullptr;
    if (symbolSource) symbolSource->SetClip(nullptr);
    if (noNameSound) {
        symbol = pickedUp.empty() ? std::string() : pickedUp.front();
    } else if (IsPlainSymbol(sym)) {
        symbol = kNamesFolder + sym;
    } else {
        symbol.clear();
        engine::Debug::LogWarning("The voice was given a symbol that is no plain name; it says no name.");
    }
    if (symbol.empty()) return;
    symbolClip = GamesKit::Zuduze::NamedClipCache::Find(AudioManager::Naming(), AudioManager::ClipLookup(), symbol);
    if (symbolSource) symbolSource->SetClip(symbolClip);
}

void BlobVoice::PlayFrom(const std::vector<std::string>& soundGroup) {
    if (soundGroup.empty()) return;
    const int i = engine::Random::Range(0, int(soundGroup.size()));
    // The clamp keeps the index inside the list even if the draw gave its upper bound.
    Play(soundGroup[size_t(std::clamp(i, 0, int(soundGroup.size()) - 1))]);
}

void BlobVoice::Play(const std::string& sound) {
    KillLastSoruce();
    lastSound = sound;
    // The pitch varies by up to 0.1 either way, so a mainPitch of 1 plays between 0.9 and 1.1 and
    // repeats sound less alike.
    lastSource = AudioManager::Play(sound, mainPitch - 0.1f + 0.2f * engine::Random::value(), kVolume);
}

void BlobVoice::KillLastSoruce() {
    // Never makes a sound player: this also runs while the game is taken down.
    if (lastSource) {
        auto manager = AudioManager::Existing();
        const auto* pool = manager ? manager->clipPool() : nullptr;
        // A player the rotation has since given to another sound is left alone.
        if (pool && pool->Contains(lastSound) && lastSource->clip() == pool->Cached(lastSound)) lastSource->Stop();
    }
    // Forgotten whether or not it was stopped, so a later call cannot act on a player this voice
    // has given up.
    lastSource = nullptr;
    if (symbolSource) symbolSource->Stop();
}

Ref<engine::AudioClip> BlobVoice::SayName() {
    // Set on each call, so a change of mainPitch takes effect at the next name.
    if (symbolSource) symbolSource->SetPitch(mainPitch);
    StartCoroutine(SayNameNextFrame());
    return symbolClip;
}

engine::Routine BlobVoice::SayNameNextFrame() {
    co_await engine::NextFrame();
    if (symbolSource) symbolSource->Play();
}

void BlobVoice::SayMiniName(float distanceFromCamera, float size) {
    if (lastSource) lastSource->Stop();
    lastSound = symbol;
    // With a mainPitch of 1, size 1.6 gives 2.5 to 2.9; each 0.5 less in size adds 0.6, and a
    // larger size lowers the pitch by the same rule.
    const float pitch = mainPitch + 1.5f + 0.4f * engine::Random::value() - 1.2f * (size - 1.6f);
    lastSource = AudioManager::Play(symbol, pitch, MiniNameVolume(distanceFromCamera));
}

} // namespace Zintra

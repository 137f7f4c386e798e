// The lab's sound player: the singleton and its object, the players in turn, music, positional
// players, delayed one-shots and the clip cache.
#include "games/elements_lab/kit/AudioManager.h"

#include "games/elements_lab/base/Statics.h"
#include "games/elements_lab/kit/ScopedAssets.h"

#include "framework/presentation/Navigation/SceneObjectUtil.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioRolloff.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/io/ProcessState.h"

namespace Zintra {

using engine::Ref;

namespace {

// Plays the lab's sounds through one component held in process-wide statics. The static play calls
// go through instance(), which makes the object on demand unless the closed flag is set, and hand
// over to the instance's own methods. Those pick a player in turn, take the clip from the cache
// and start it through PlayClip. Awake has to run first, as it makes the players and the cache.
// One registered reset takes the manager and its object down, another forgets the lookup, and the
// closed flag has a reset of its own.
struct AudioStatics {
    Ref<AudioManager> instance;
    Ref<engine::GameObject> object;
    GamesKit::Zuduze::ClipLookup lookup;
};

AudioStatics& Audio() {
    static AudioStatics s;
    return s;
}

const bool kAudioManagerReset =
    engine::ProcessState::Register(kStaticsScope, engine::ProcessState::Stage::Objects, "audio: the sound player", [] {
        // Kept across scene loads, so only the game's leaving takes it down.
        auto object = Audio().object;
        // Both slots are emptied before the object is destroyed, so an OnDestroy run by that
        // destruction finds IsSingleton() false and returns without destroying the object a second
        // time.
        Audio().instance = nullptr;
        Audio().object = nullptr;
        if (object) engine::Object::DestroyImmediate(object);
    });
const bool kClipLookupReset =
    engine::ProcessState::Register(kStaticsScope, engine::ProcessState::Stage::Services,
                                   "audio: where sounds are looked up", [] { Audio().lookup = nullptr; });

// Makes the players for one-shots, music and positional sounds alike. Play-on-awake is off so that
// a new player stays silent until PlayClip starts it.
Ref<engine::AudioSource> AddPlayer(engine::GameObject& go) {
    auto source = go.AddComponent<engine::AudioSource>();
    source->SetPlayOnAwake(false);
    return source;
}

} // namespace

// A reference that tests false is handed out as a plain null.
Ref<AudioManager> AudioManager::Existing() { return Audio().instance ? Audio().instance : nullptr; }

Ref<engine::GameObject> AudioManager::audioManagerObject() { return Audio().object; }

namespace {
// Not one of the game's statics: the clean-up that resets those runs after the closing.
bool g_AudioClosed = false;
const bool kAudioClosedReset =
    engine::ProcessState::Register(engine::ProcessState::Stage::Services,
                                   "elements lab audio: closed until the next visit", [] { g_AudioClosed = false; });
} // namespace

// Closing only keeps instance() from making a new manager. One that exists is still returned and
// still plays, because instance() looks at the slot before the flag.
void AudioManager::CloseUntilNextVisit() { g_AudioClosed = true; }
void AudioManager::OpenForVisit() { g_AudioClosed = false; }
bool AudioManager::IsClosed() { return g_AudioClosed; }

Ref<AudioManager> AudioManager::instance() {
    if (Audio().instance) return Audio().instance;
    if (g_AudioClosed) return nullptr;
    auto go = VumoNavigation::SceneObjectUtil::CreateGameObject("AudioManager");
    if (!go) return nullptr;
    // Recorded before the component is added, so Awake finds the object set and leaves it alone.
    Audio().object = go;
    // The component makes itself the singleton while it is added (Awake).
    go->AddComponent<AudioManager>();
    return Audio().instance;
}

const GamesKit::Zuduze::ClipNaming& AudioManager::Naming() {
    static const GamesKit::Zuduze::ClipNaming naming{resourcesPath, {".aiff", ".aif", ".wav"}};
    return naming;
}

void AudioManager::SetClipLookup(GamesKit::Zuduze::ClipLookup lookup) { Audio().lookup = std::move(lookup); }

// The reference returned is to the static slot or to the static fallback, so it does not dangle.
// An empty slot selects the fallback, which loads through the game's scoped assets.
const GamesKit::Zuduze::ClipLookup& AudioManager::ClipLookup() {
    static const GamesKit::Zuduze::ClipLookup scoped = [](std::string_view key) {
        return ScopedAssets::Load<engine::AudioClip>(std::string(key));
    };
    return Audio().lookup ? Audio().lookup : scoped;
}

bool AudioManager::IsSingleton() const { return Audio().instance.get() == this; }

void AudioManager::Awake() {
    // A second manager returns here with m_ClipPool still null, which is why each method that uses
    // the cache tests it first.
    if (Audio().instance && Audio().instance.get() != this) {
        engine::Debug::LogError(kSecondManagerError);
        return;
    }
    Audio().instance = SelfRef<AudioManager>();
    auto go = gameObject();
    if (!go) return;
    // Only a manager placed by hand gets here without a recorded object; instance() has already
    // stored its own.
    if (!Audio().object) Audio().object = go;
    // Taken out from under any parent first, so that a parent destroyed with its scene does not
    // take the manager along.
    transform()->SetParent(Ref<engine::Transform>(), true);
    engine::Object::DontDestroyOnLoad(go);
    // Collected before the music player is added, or one-shots would take their turn on the music
    // player too. Players already on the object are used as they are, and the eight are made only
    // when there are none.
    sources = go->GetComponents<engine::AudioSource>();
    if (sources.empty())
        for (int i = 0; i < numberOfSources; ++i) sources.push_back(AddPlayer(*go));
    musicSource = AddPlayer(*go);
    // The volume is read once, here; changing musicVolume later does not reach the player.
    musicSource->SetVolume(musicVolume);
    musicSource->SetLoop(true);
    if (use3DSources) Add3DSources();
    m_ClipPool = std::make_unique<GamesKit::Zuduze::NamedClipCache>(Naming(), ClipLookup());
}

// Goes through the static Play, so the music sounds on the singleton's music player.
void AudioManager::Start() {
    if (!music.empty()) Play(music, true);
}

// Only the singleton empties the slots. A second manager going away must not take down the object
// of the one in use.
void AudioManager::OnDestroy() {
    if (!IsSingleton()) return;
    auto object = Audio().object;
    Audio().instance = nullptr;
    Audio().object = nullptr;
    if (object) engine::Object::Destroy(object);
}

void AudioManager::Add3DSources() {
    sources3D.clear();
    // An entry is null when its object could not be made; PlayAndForget3D tries again when that
    // entry's turn comes.
    for (int i = 0; i < numberOf3DSources; ++i) sources3D.push_back(Create3DSourceObject());
}

// Makes one carrier object with a fully positional player. It starts out under the manager, which
// is kept across scene loads, until PlayAndForget3D hangs it on another object.
Ref<engine::GameObject> AudioManager::Create3DSourceObject() {
    auto go = VumoNavigation::SceneObjectUtil::CreateGameObject("3D audio");
    if (!go) return nullptr;
    auto source = AddPlayer(*go);
    source->SetSpatialBlend(1.0f);
    source->SetRolloffMode(engine::AudioRolloffMode::Linear);
    source->SetMaxDistance(k3DMaxDistance);
    go->transform()->SetParent(transform(), true);
    return go;
}

// ---- the static front

void AudioManager::Play(const std::string& clipName, bool music) {
    auto m = instance();
    if (!m) return;
    // Music has its own player and does not advance the one-shot turn.
    if (music) m->PlayClip(clipName, m->musicSource);
    else m->PlayAndForget(clipName, 1.0f, 1.0f);
}

// The player returned is only lent: with eight players, the eighth one-shot after this one takes
// it again for another sound, so a caller that keeps it should ask IsSourcePlaying before touching
// it.
Ref<engine::AudioSource> AudioManager::Play(const std::string& clipName, float pitch, float volume) {
    auto m = instance();
    return m ? m->PlayAndForget(clipName, pitch, volume) : nullptr;
}

void AudioManager::PlayWithDelay(const std::string& clipName, float delay) {
    if (auto m = instance()) m->PlayAndForgetWhitDelay(clipName, delay);
}

void AudioManager::Play3D(const std::string& clipName, const Ref<engine::Transform>& attachToThis) {
    if (auto m = instance()) m->PlayAndForget3D(clipName, attachToThis);
}

void AudioManager::PreLoad(const std::string& clipName) {
    if (auto m = instance()) m->PreLoadClip(clipName);
}

void AudioManager::Clear() {
    if (auto m = instance()) m->ClearClipPool();
}

Ref<engine::AudioClip> AudioManager::GetClip(const std::string& clipName) {
    auto m = instance();
    return m ? m->_GetClip(clipName) : nullptr;
}

bool AudioManager::IsSourcePlaying(const Ref<engine::AudioSource>& source, const std::string& clipName) {
    auto m = instance();
    return m && m->IsSourcePlayingClip(source, clipName);
}

// ---- the instance's work

Ref<engine::AudioClip> AudioManager::_GetClip(const std::string& clipName) {
    return m_ClipPool ? m_ClipPool->Get(clipName) : nullptr;
}

void AudioManager::PreLoadClip(const std::string& clipName) {
    if (m_ClipPool) m_ClipPool->Preload(clipName);
}

void AudioManager::ClearClipPool() {
    if (m_ClipPool) m_ClipPool->Clear();
}

void AudioManager::PlayClip(const std::string& clipName, const Ref<engine::AudioSource>& source) {
    if (!source) return;
    // A missing clip leaves the player without one: it starts silently.
    source->SetClip(_GetClip(clipName));
    // Stopped first so that a player still sounding starts over with the new clip.
    source->Stop();
    source->Play();
}

Ref<engine::AudioSource> AudioManager::PlayAndForget(const std::string& clipName, float pitch, float volume) {
    if (sources.empty()) return nullptr;
    // Both the index and the list are public, so the index is brought back into range before it is
    // used.
    if (currentSource < 0 || currentSource >= int(sources.size())) currentSource = 0;
    // The oldest player, whether it still sounds or not.
    auto source = sources[size_t(currentSource)];
    // Advanced before the null test, so an empty entry costs one sound and does not block the
    // turn. With eight players, 7 is followed by (7 + 1) % 8 = 0.
    currentSource = (currentSource + 1) % int(sources.size());
    if (!source) return nullptr;
    // Set for each sound, because the player still has the pitch and volume of the one before.
    source->SetPitch(pitch);
    source->SetVolume(volume);
    PlayClip(clipName, source);
    return source;
}

Ref<engine::AudioSource> AudioManager::PlayAndForget3D(const std::string& clipName,
                                                       const Ref<engine::Transform>& attachToThis) {
    if (sources3D.empty()) {
        engine::Debug::LogWarning("A positional sound was asked of a sound player made without positional players: " +
                                  clipName);
        return nullptr;
    }
    if (current3DSource < 0 || current3DSource >= int(sources3D.size())) current3DSource = 0;
    // Held by reference so that a replacement carrier is stored back into the list.
    auto& carrier = sources3D[size_t(current3DSource)];
    // A player goes with the object it followed when that object is destroyed: make another.
    if (!carrier) carrier = Create3DSourceObject();
    current3DSource = (current3DSource + 1) % int(sources3D.size());
    if (!carrier) return nullptr;
    // Without a target the carrier keeps the parent it has.
    if (attachToThis) carrier->transform()->SetParent(attachToThis, true);
    auto source = carrier->GetComponent<engine::AudioSource>();
    PlayClip(clipName, source);
    return source;
}

void AudioManager::PlayAndForgetWhitDelay(const std::string& clipName, float delay) {
    StartCoroutine(PlayLater(clipName, delay));
}

// The name is taken by value: the coroutine goes on after the caller's string may be gone.
engine::Routine AudioManager::PlayLater(std::string clipName, float delay) {
    co_await engine::WaitForSeconds(delay);
    // The player is chosen after the wait, so a delayed sound reserves none in the meantime.
    PlayAndForget(clipName, 1.0f, 1.0f);
}

bool AudioManager::IsSourcePlayingClip(const Ref<engine::AudioSource>& source, const std::string& clipName) const {
    // Contains is asked first, so that a name not in the cache cannot match a player that has no
    // clip.
    if (!source || !m_ClipPool || !m_ClipPool->Contains(clipName)) return false;
    return source->clip() == m_ClipPool->Cached(clipName) && source->isPlaying();
}

} // namespace Zintra

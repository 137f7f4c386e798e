// Named sprite animations (SpriteAnimsHelper.h).
#include "games/animal_doctor/kit/SpriteAnimsHelper.h"

#include "games/animal_doctor/base/Statics.h"

#include "framework/core/Resources/AssetLinkLoader.h"
#include "framework/core/ScopedAssetMaps/ScopedAssetMap.h"
#include "framework/presentation/Audio/AudioManager.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/Type.h"
#include "engine/input/Screen.h"
#include "engine/io/ProcessState.h"
#include "engine/render/Material.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>

namespace Pawlo {
namespace {

// Plays named frame ranges on a figure's sprite animation and builds those ranges from JSON.
// SetAnimation copies the chosen range into the playback fields (start, end, loop, step), Play
// then starts the clock, and Update moves along with StepOnce while ShowFrameWithSounds draws and
// fires sounds. Playable gates the clock, so a range without a usable rate never enters the
// stepping loop. All figures share one query, kept in this function, that tells whether frame
// sounds are held. The readers at the end check a whole table before handing over any of it.
std::function<bool()>& SilentWhile() {
    static std::function<bool()> query;
    return query;
}

// The constant exists for its initialiser, which registers the reset while the program loads. The
// query is a function-local static, built on first use, so this works in whatever order globals
// are initialised.
const bool kSilenceReset =
    engine::ProcessState::Register(kStaticsScope, engine::ProcessState::Stage::Services,
                                   "sprite animations: when frame sounds are held", [] { SilentWhile() = nullptr; });

// Plays `clip` on a pooled player with the source's pitch and volume.
void PlayPooled(const engine::Ref<engine::AudioClip>& clip, const engine::AudioSource& source) {
    auto manager = VumoAudio::AudioManager::Instance();
    // Without a manager or a free player the sound is dropped quietly; callers are not told.
    if (!manager) return;
    auto player = manager->Play(clip);
    if (!player) return;
    // Pitch and volume are read from the source here, so a caller must have set them on it before
    // calling.
    player->Source()->SetPitch(source.pitch());
    player->SetVolume(source.volume());
}

// Works in two steps: the scoped path gives a reference, and the reference's guid loads the asset
// as a material. A path without a reference is logged and gives null.
engine::Ref<engine::Material> LoadScopedMaterial(const std::string& scopedPath) {
    auto reference = VumoScopedAssetMaps::ScopedAssetMap::GetResourceReference(scopedPath);
    if (!reference) {
        engine::Debug::LogWarning("No material at '" + scopedPath + "'");
        return nullptr;
    }
    std::string error;
    auto object = VumoCore::Resources::LoadLinkedAsset(reference->Guid(), engine::Type::Of<engine::Material>(), error);
    return object.As<engine::Material>();
}

} // namespace

void SpriteAnimsHelper::SetSilentWhile(std::function<bool()> query) { SilentWhile() = std::move(query); }

// The query is tested before it is called, because calling an empty std::function throws.
bool SpriteAnimsHelper::SoundsSilenced() { return SilentWhile() && SilentWhile()(); }

// The negated test also catches NaN, and a height of zero or below returns the plain scale instead
// of dividing by it. With size 5, height 1136 and scale 1 the result is 10 / 1136, about 0.0088.
float SpriteAnimsHelper::PixelPerfectScale(float orthoSize, float targetScreenHeight, float scale) {
    if (!(targetScreenHeight > 0.0f)) return scale;
    return scale * (orthoSize * 2.0f / targetScreenHeight);
}

// The limit is strict: a screen of exactly 1024 keeps the plain name, one of 1136 gets the suffix.
std::string SpriteAnimsHelper::MaterialPathFor(const std::string& name, int screenHeight) {
    return screenHeight > 1024 ? name + "_HD" : name;
}

void SpriteAnimsHelper::Awake() {
    if (LoadMaterial) {
        if (auto sprite = GetComponentInChildren<engine::SpriteRenderer>(true)) {
            // The resolved name is stored back in the field, while the extension is added just for
            // the lookup.
            LoadMaterialName = MaterialPathFor(LoadMaterialName, engine::Screen::height());
            sprite->SetSharedMaterial(LoadScopedMaterial(LoadMaterialName + ".mat"));
        }
    }
    MyAnim = GetComponent<AtlasSpriteAnimation>();
    // Creation goes on without the component; the other methods test MyAnim before using it.
    if (!MyAnim) engine::Debug::LogError("No sprite animation component!");
    // This has to come before an animation is selected below: the first name is what the fallback
    // selects, and selecting already fires the first frame's sounds, which need their source. If
    // the figure has no source of its own, such events stay without one and are skipped when
    // fired.
    if (!AtlasAnimations.empty()) {
        currentAnimName = AtlasAnimations.front().AnimationName;
        auto own = GetComponent<engine::AudioSource>();
        for (auto& range : AtlasAnimations)
            for (auto& event : range.AudioEvents)
                if (!event.CustomAudioSource) event.CustomAudioSource = own;
    }
    // This replaces the local scale on all three axes; a scale set earlier on the object does not
    // survive.
    if (makePixelPerfect) {
        const float s = PixelPerfectScale(baseOrthoSize, baseTargetScreenHeight, customScale);
        transform()->SetLocalScale({s, s, s});
    }
    // The random player wins over the automatic animation. The last branch selects without
    // starting the clock and passes true, so the figure does not jump to the range's first frame.
    if (playRandomAnimations) StartCoroutine("RandomAnims", RandomAnims());
    else if (PlayAutomaticAnimBool && !PlayAutomaticAnim.empty()) Play(PlayAutomaticAnim, -1, false);
    else SetAnimation(currentAnimName, false, true);
}

// The index is a public field and the list can change, so it is checked on each use. An empty list
// gives null even at index 0.
const SpriteAnimsHelper::AnimationFrameRange* SpriteAnimsHelper::Current() const {
    if (currentAnimIndex < 0 || currentAnimIndex >= static_cast<int>(AtlasAnimations.size())) return nullptr;
    return &AtlasAnimations[static_cast<size_t>(currentAnimIndex)];
}

// Each of the two faults has its own flag, so logging one does not hide the other later.
bool SpriteAnimsHelper::Playable() {
    if (AtlasAnimations.empty()) {
        if (!m_EmptyLogged) {
            m_EmptyLogged = true;
            engine::Debug::LogError("'" + NameOf(*this) + "' has no sprite animations");
        }
        return false;
    }
    // Both fields are tested: SetAnimation leaves an infinite step for a rate of zero or below,
    // and the negated comparison also refuses a NaN rate.
    if (!(fps > 0.0f) || !std::isfinite(inverseFPS)) {
        if (!m_RateLogged) {
            m_RateLogged = true;
            engine::Debug::LogError("Sprite animation '" + currentAnimName + "' of '" + NameOf(*this) +
                                    "' has no frame rate");
        }
        return false;
    }
    return true;
}

void SpriteAnimsHelper::SetAnimation(const std::string& animName, bool reverse, bool overrideStartFrame) {
    isPlaying = false;
    // An empty name keeps the current one, which lets RandomAnims reselect without knowing the
    // name.
    if (!animName.empty()) currentAnimName = animName;
    reversed = reverse;
    if (AtlasAnimations.empty()) return;
    // Taken before anything below draws or overwrites the frame. The component's own frame is
    // preferred to currentFrame, which is why Play sets both when it is given a start frame.
    const int remembered = MyAnim ? MyAnim->currentFrame() : currentFrame;
    int index = -1;
    // The current index is tried first, so among ranges sharing a name the selected one stays
    // selected. Otherwise the first match in the list wins.
    if (const auto* at = Current(); at && at->AnimationName == currentAnimName) index = currentAnimIndex;
    for (size_t i = 0; index < 0 && i < AtlasAnimations.size(); ++i)
        if (AtlasAnimations[i].AnimationName == currentAnimName) index = static_cast<int>(i);
    // The start, end, loop and rate fields still describe the previous range here. Play notices
    // the failure by finding the object inactive.
    if (index < 0) {
        engine::Debug::LogWarning("No sprite animation '" + currentAnimName + "' on '" + NameOf(*this) + "'");
        gameObject()->SetActive(false);
        return;
    }
    const AnimationFrameRange& range = AtlasAnimations[static_cast<size_t>(index)];
    startFrame = currentFrame = range.AnimStartFrame;
    endFrame = range.AnimEndFrame;
    // A range of 3 to 8 played in reverse starts at 8 and ends at 3, and StepOnce then counts
    // down. currentFrame is set again after the swap for this reason.
    if (reversed) std::swap(startFrame, endFrame);
    currentFrame = startFrame;
    loop = range.AnimLoop;
    currentAnimIndex = index;
    fps = static_cast<float>(range.AnimFPS);
    // A range without a positive rate keeps an infinite step and is refused by Playable.
    inverseFPS = range.AnimFPS > 0 ? 1.0f / fps : std::numeric_limits<float>::infinity();
    // The kept frame may lie outside the range; StepOnce walks from there towards endFrame.
    if (overrideStartFrame) currentFrame = remembered;
    // This comes last because the sounds are looked up through currentAnimIndex and matched
    // against currentFrame, both settled above.
    ShowFrameWithSounds(true);
}

bool SpriteAnimsHelper::Play(const std::string& animName, int startFromFrame, bool reverse) {
    // An earlier call with an unknown name may have switched the object off, so it is switched on
    // before selecting.
    gameObject()->SetActive(true);
    isPlaying = false;
    if (startFromFrame >= 0) {
        startFrame = currentFrame = startFromFrame;
        if (MyAnim) MyAnim->SetCurrentFrame(startFromFrame);
    }
    SetAnimation(animName, reverse, startFromFrame >= 0);
    // The object can be inactive here because the name was not found or because a parent is
    // inactive. On a refusal for the rate, the selected frame has already been shown.
    if (!gameObject()->activeInHierarchy() || !Playable()) return false;
    isPlaying = true;
    // The first step falls due one whole frame from now, so the starting frame gets its full time:
    // 0.0625 s at 16 frames a second.
    nextTimeToAdvance = engine::Time::time() + inverseFPS;
    return true;
}

// Passing false fires the current frame's sounds without drawing, which Update uses for the frames
// it passes through.
void SpriteAnimsHelper::ShowFrameWithSounds(bool show) {
    if (show && MyAnim) MyAnim->ShowFrame(currentFrame);
    const AnimationFrameRange* range = Current();
    if (!range || range->AudioEvents.empty() || SoundsSilenced()) return;
    for (const AudioEvent& event : range->AudioEvents) {
        if (event.TriggerFrame != currentFrame || !event.CustomAudioSource || event.SoundClips.empty()) continue;
        const int pick = engine::Random::Range(0, static_cast<int>(event.SoundClips.size()));
        // The clamp keeps the index inside the list whatever the random call returns at its upper
        // end.
        const auto& clip = event.SoundClips[static_cast<size_t>(std::clamp(pick, 0, int(event.SoundClips.size()) - 1))];
        if (!clip) continue;
        engine::AudioSource& source = *event.CustomAudioSource;
        // The event's settings go onto the source first because PlayPooled copies them from there.
        // The source itself is not played here.
        source.SetClip(clip);
        source.SetVolume(event.CustomVolume);
        source.SetPitch(event.CustomPitch);
        PlayPooled(clip, source);
        // The callback runs even if PlayPooled found no manager or player.
        if (onSound) onSound(event, clip);
    }
}

// True means a non-looping animation was already on its end frame, so that frame is held for a
// full step before the end is reported. A loop from 2 to 4 runs 2, 3, 4, 2, with the return to the
// start taking one step.
bool SpriteAnimsHelper::StepOnce() {
    if (currentFrame != endFrame) {
        // Towards the end frame, whichever side of it a start frame given to Play lies on.
        currentFrame += currentFrame < endFrame ? 1 : -1;
        return false;
    }
    if (loop) {
        currentFrame = startFrame;
        return false;
    }
    return true;
}

void SpriteAnimsHelper::Update() {
    if (!isPlaying) return;
    if (!Playable()) {
        isPlaying = false;
        return;
    }
    const float now = engine::Time::time();
    if (!(nextTimeToAdvance < now)) return;
    // A looping clock far behind (a long pause) steps a few passes and then starts afresh from now,
    // rather than through every frame it lost.
    // (counted wide: the fields may hold any two frames)
    const std::int64_t span = std::abs(static_cast<std::int64_t>(endFrame) - startFrame);
    // The limit is four passes plus 64 steps. For frames 0 to 7 the span is 7, so it is 4 * 8 + 64
    // = 96 steps, or 6 seconds at 16 frames a second.
    const std::int64_t most = 4 * (span + 1) + 64;
    std::int64_t passed = 0;
    while (nextTimeToAdvance < now) {
        // The step is added to the due time, not to now, so lateness does not slow the animation.
        // With a step of 0.0625, due at 1.0 and now at 1.15, three steps run and the next is due
        // at 1.1875.
        nextTimeToAdvance += inverseFPS;
        // Sounds come before the step because they belong to the frame being left.
        ShowFrameWithSounds(false);
        if (StepOnce()) {
            isPlaying = false;
            break;
        }
        // A non-looping animation needs no limit, since it stops by itself at its end frame. The
        // last test leaves the due time alone if the steps have just caught up.
        if (++passed >= most && loop && nextTimeToAdvance < now) {
            nextTimeToAdvance = now + inverseFPS;
            break;
        }
    }
    if (MyAnim) MyAnim->ShowFrame(currentFrame);
}

// The clock and isPlaying are untouched, so a running animation carries on from this frame. The
// number is not checked against the current range.
void SpriteAnimsHelper::SetFrame(int setFrame) {
    currentFrame = setFrame;
    if (MyAnim) MyAnim->ShowFrame(currentFrame);
}

void SpriteAnimsHelper::AdvanceAnimation(int steps) {
    for (int i = 0; i < steps; ++i) {
        // The result is not used: on the end frame of a non-looping animation, further steps show
        // that frame and fire its sounds again. Unlike in Update, the sounds are those of the
        // frame arrived at.
        StepOnce();
        ShowFrameWithSounds(true);
    }
}

bool SpriteAnimsHelper::ShowFramePercent(float percent, bool floorIt) {
    // NaN and both infinities count as 0, so positive infinity shows the start frame and not the
    // end.
    const float p = std::isfinite(percent) ? std::clamp(percent, 0.0f, 1.0f) : 0.0f;
    float f = static_cast<float>(startFrame) + p * (static_cast<float>(endFrame) - static_cast<float>(startFrame));
    if (floorIt) f = std::floor(f);
    // The cast drops the fraction. From 10 to 20, 0.37 gives 13.7 and shows 13, and the end is
    // reached just at 1. Reversed, from 20 to 10, 0.95 gives 10.5 and already shows 10, so the
    // result is true.
    currentFrame = static_cast<int>(f);
    ShowFrameWithSounds(true);
    return currentFrame == endFrame;
}

bool SpriteAnimsHelper::FindAnimation(const std::string& animName) const {
    return std::any_of(AtlasAnimations.begin(), AtlasAnimations.end(),
                       [&](const AnimationFrameRange& r) { return r.AnimationName == animName; });
}

namespace {

// Searching from the back makes the last of several equal names win, whereas SetAnimation takes
// the first unless one is already selected. The pointer leads into the list and holds until the
// list changes.
const SpriteAnimsHelper::AnimationFrameRange* LastNamed(
    const std::vector<SpriteAnimsHelper::AnimationFrameRange>& ranges, const std::string& name) {
    for (auto it = ranges.rbegin(); it != ranges.rend(); ++it)
        if (it->AnimationName == name) return &*it;
    return nullptr;
}

// Counts steps between frames, not frames: 0 to 15 at 16 a second is 15 / 16 = 0.9375 s. Ranges
// that run downwards give the same positive length.
float Seconds(int start, int end, float rate) {
    if (!(rate > 0.0f)) return 0.0f;
    return std::abs((static_cast<float>(end) - static_cast<float>(start)) / rate);
}

} // namespace

float SpriteAnimsHelper::GetLengthSeconds(const std::string& animName) const {
    // An empty name measures the live playback fields, including a start frame changed since the
    // selection.
    if (animName.empty()) return Seconds(startFrame, endFrame, fps);
    const auto* range = LastNamed(AtlasAnimations, animName);
    return range ? Seconds(range->AnimStartFrame, range->AnimEndFrame, static_cast<float>(range->AnimFPS)) : 0.0f;
}

int SpriteAnimsHelper::GetLengthFrames(const std::string& animName) const {
    const auto* range = animName.empty() ? nullptr : LastNamed(AtlasAnimations, animName);
    // An unknown name falls back to the live fields here, while GetLengthSeconds answers 0 for it.
    // Frames 0 to 7 give 7.
    if (!range) return std::abs(endFrame - startFrame);
    return std::abs(range->AnimEndFrame - range->AnimStartFrame);
}

engine::Routine SpriteAnimsHelper::RandomAnims() {
    SetAnimation({}, false, false);
    if (AtlasAnimations.empty()) {
        // Called for its log entry; the answer does not matter, as the routine ends either way.
        Playable();
        co_return;
    }
    for (;;) {
        // Sorting the pair lets the two timings be given in either order.
        const float least = std::min(randomAnimTimings[0], randomAnimTimings[1]);
        const float most = std::max(randomAnimTimings[0], randomAnimTimings[1]);
        const float wait = std::isfinite(least) && std::isfinite(most) ? engine::Random::Range(least, most) : 0.0f;
        // Both branches suspend, so a wait of zero or an unusable timing cannot make the loop spin
        // within one frame.
        if (wait > 0.0f) co_await engine::WaitForSeconds(wait);
        else co_await engine::NextFrame();
        const int pick = engine::Random::Range(0, static_cast<int>(AtlasAnimations.size()));
        const auto& range = AtlasAnimations[static_cast<size_t>(std::clamp(pick, 0, int(AtlasAnimations.size()) - 1))];
        Play(range.AnimationName, -1, false);
        // Without a name this reads the fields Play has just set. A looping pick keeps running
        // through the next random wait, until Play replaces it.
        const float length = GetLengthSeconds();
        // A range of one frame, or one that cannot play, still lets a frame pass.
        if (length > 0.0f) co_await engine::WaitForSeconds(length);
        else co_await engine::NextFrame();
    }
}

void PlaySoundAnimEvent::PlayAudioClip() {
    auto source = GetComponent<engine::AudioSource>();
    if (!source || !ClipToPlay) return;
    // The source lends its pitch and volume and takes the clip, but the sound comes from the
    // pooled player.
    source->SetClip(ClipToPlay);
    PlayPooled(ClipToPlay, *source);
}

// ---- the ranges as scene data give them ----

namespace {

// A whole number from `low` to `high`; the reason for one outside names the field and the number.
bool ReadInt(const nlohmann::json& object, const char* key, int& out, std::string& error, int low, int high) {
    auto it = object.find(key);
    // A missing key leaves `out` as it was, which is how a field keeps its default.
    if (it == object.end()) return true;
    // A number written with a fraction, such as 16.0, is refused too. `high` must not be negative,
    // because it is cast to unsigned below.
    if (!it->is_number_integer()) {
        error = std::string("\"") + key + "\" is not a whole number";
        return false;
    }
    // (a number past what a signed 64-bit value holds reads as one past `high`)
    const std::int64_t v = !it->is_number_unsigned() ? it->get<std::int64_t>()
                           : it->get<std::uint64_t>() > static_cast<std::uint64_t>(high)
                               ? static_cast<std::int64_t>(high) + 1
                               : static_cast<std::int64_t>(it->get<std::uint64_t>());
    if (v < low || v > high) {
        error = std::string("\"") + key + "\" " + it->dump() + " is outside " + std::to_string(low) + " to " +
                std::to_string(high);
        return false;
    }
    out = static_cast<int>(v);
    return true;
}

bool ReadFrame(const nlohmann::json& object, const char* key, int& out, std::string& error) {
    return ReadInt(object, key, out, error, 0, SpriteAnimsHelper::kLastFrame);
}

// A list of at most `most` entries (an empty one when left out); null, with the reason, otherwise.
const nlohmann::json* ReadList(const nlohmann::json& object, const char* key, size_t most, std::string& error) {
    // Static, so that the pointer returned for a missing key stays valid. The other pointer leads
    // into `object` and lasts no longer than it does.
    static const nlohmann::json kNone = nlohmann::json::array();
    auto it = object.find(key);
    if (it == object.end()) return &kNone;
    if (!it->is_array()) {
        error = std::string("\"") + key + "\" is not a list";
        return nullptr;
    }
    if (it->size() > most) {
        error = std::string("\"") + key + "\" holds " + std::to_string(it->size()) + " entries, more than " +
                std::to_string(most);
        return nullptr;
    }
    return &*it;
}

bool ReadFloat(const nlohmann::json& object, const char* key, float& out, std::string& error) {
    auto it = object.find(key);
    if (it == object.end()) return true;
    if (!it->is_number()) {
        error = std::string("\"") + key + "\" is not a number";
        return false;
    }
    const double v = it->get<double>();
    // Checked as a double before narrowing to float; exactly 1e6 in either direction is accepted.
    if (!std::isfinite(v) || std::abs(v) > 1e6) {
        error = std::string("\"") + key + "\" is out of range";
        return false;
    }
    out = static_cast<float>(v);
    return true;
}

// Fills an event the caller has just created, since names are appended. Keys not asked for are
// ignored, and the chain at the end stops at the first bad field, so the reason names that one.
bool ReadEvent(const nlohmann::json& j, SpriteAnimsHelper::AudioEvent& event, std::string& error) {
    if (!j.is_object()) {
        error = "a sound is not an object";
        return false;
    }
    const auto* clips = ReadList(j, "SoundClips", SpriteAnimsHelper::kMostClips, error);
    if (!clips) return false;
    for (const auto& name : *clips) {
        if (!name.is_string()) {
            error = "a sound clip name is not text";
            return false;
        }
        event.SoundClipNames.push_back(name.get<std::string>());
    }
    return ReadFrame(j, "TriggerFrame", event.TriggerFrame, error) &&
           ReadFloat(j, "CustomVolume", event.CustomVolume, error) &&
           ReadFloat(j, "CustomPitch", event.CustomPitch, error);
}

// An end frame below the start frame is accepted; such a range simply counts down when played.
bool ReadRange(const nlohmann::json& j, SpriteAnimsHelper::AnimationFrameRange& range, std::string& error) {
    if (!j.is_object()) {
        error = "a range is not an object";
        return false;
    }
    if (auto it = j.find("AnimationName"); it != j.end()) {
        if (!it->is_string()) {
            error = "\"AnimationName\" is not text";
            return false;
        }
        range.AnimationName = it->get<std::string>();
    }
    if (auto it = j.find("AnimLoop"); it != j.end()) {
        if (!it->is_boolean()) {
            error = "\"AnimLoop\" is not true or false";
            return false;
        }
        range.AnimLoop = it->get<bool>();
    }
    // A rate of 0 or below is kept (refused when played), as far down as an int goes.
    if (!ReadFrame(j, "AnimStartFrame", range.AnimStartFrame, error) ||
        !ReadFrame(j, "AnimEndFrame", range.AnimEndFrame, error) ||
        !ReadInt(j, "AnimFPS", range.AnimFPS, error, std::numeric_limits<int>::min(), SpriteAnimsHelper::kMostFPS))
        return false;
    const auto* events = ReadList(j, "AudioEvents", SpriteAnimsHelper::kMostSounds, error);
    if (!events) return false;
    for (const auto& e : *events) {
        SpriteAnimsHelper::AudioEvent event;
        if (!ReadEvent(e, event, error)) return false;
        range.AudioEvents.push_back(std::move(event));
    }
    return true;
}

} // namespace

bool ReadFrameRanges(const nlohmann::json& table, std::vector<SpriteAnimsHelper::AnimationFrameRange>& out,
                     std::string& error) {
    // Cleared before any check, so a refused table leaves an empty list and not the previous
    // ranges.
    out.clear();
    if (!table.is_array()) {
        error = "the sprite ranges are not a list";
        return false;
    }
    if (table.size() > static_cast<size_t>(SpriteAnimsHelper::kMostRanges)) {
        error = "the sprite ranges hold " + std::to_string(table.size()) + " ranges, more than " +
                std::to_string(SpriteAnimsHelper::kMostRanges);
        return false;
    }
    // Ranges are gathered aside and moved out after the last one passes, so the caller never sees
    // part of a table.
    std::vector<SpriteAnimsHelper::AnimationFrameRange> ranges;
    for (size_t i = 0; i < table.size(); ++i) {
        SpriteAnimsHelper::AnimationFrameRange range;
        if (!ReadRange(table[i], range, error)) {
            // The index counts from 0: a fault in the third range is reported as "sprite range 2".
            error = "sprite range " + std::to_string(i) + ": " + error;
            return false;
        }
        ranges.push_back(std::move(range));
    }
    out = std::move(ranges);
    return true;
}

bool ReadFrameRanges(std::string_view text, std::vector<SpriteAnimsHelper::AnimationFrameRange>& out,
                     std::string& error) {
    // Needed here as well, since a parse failure returns before the other overload can clear the
    // list.
    out.clear();
    // The final false turns exceptions off, so bad text gives a discarded value to test for
    // instead of a throw.
    auto table = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
    if (table.is_discarded()) {
        error = "the sprite ranges do not parse as JSON";
        return false;
    }
    return ReadFrameRanges(table, out, error);
}

} // namespace Pawlo

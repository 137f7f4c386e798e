// The face's animator: a row's keys and sound on the real-time clock, single expressions on the
// face parts' sprites by clip name, and the way back to rest.
#include "framework/presentation/Characters/FacePlayer.h"

#include "framework/presentation/Characters/FacePartDecal.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/MessageTable.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

#include <algorithm>

namespace VumoCharacters {

namespace {

bool FaceNameHas(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

// The sprites of the active face parts at or below `root` whose object bears `tag`, in the order
// found; their completion callbacks are cleared.
void CollectFaceSprites(const engine::GameObject& root, std::string_view tag,
                        std::vector<engine::Ref<engine::SpriteAnimator>>& out) {
    // Emptied first, so parts removed since the last search drop out of the list.
    out.clear();
    for (auto& part : root.GetComponentsInChildren<FacePartDecal>()) {
        auto* go = part->gameObjectPtr();
        if (!go || !go->CompareTag(tag)) continue;
        auto sprite = go->GetComponent<engine::SpriteAnimator>();
        if (!sprite) continue;
        sprite->SetOnComplete(nullptr);
        out.push_back(sprite);
    }
}

} // namespace

// Works without a FacePlayer instance, so RowAuthor previews its keys through the same clip
// lookup.
void FacePlayer::PlayOnSprites(const std::vector<engine::Ref<engine::SpriteAnimator>>& sprites,
                               const std::string& anim2d) {
    for (auto& sprite : sprites) {
        auto* go = sprite ? sprite->gameObjectPtr() : nullptr;
        if (!go) continue;
        // The object's name selects the clip, so a single expression name drives parts of
        // different designs. Renaming a part's object cuts it off from its clips.
        const std::string clip = go->name() + "_" + anim2d;
        if (sprite->HasClip(clip)) sprite->Play(clip);
    }
}

// The result has one entry per key, so it can be indexed together with the track's times. HAPPY,
// NEUTRAL, BLINK gives "Happy_1", "HappyReverse_1", "Blink_1"; the NEUTRAL reads the entry just
// written before it, which is why the loop must run forwards.
std::vector<std::string> FacePlayer::TrackNames(const std::vector<Expressions>& track) {
    std::vector<std::string> names(track.size());
    for (size_t i = 0; i < track.size(); ++i) {
        if (track[i] != Expressions::NEUTRAL) names[i] = FacePlayer::ExpressionName(track[i]);
        else if (i > 0 && !names[i - 1].empty()) names[i] = FacePlayer::ReverseName(names[i - 1]);
    }
    return names;
}

std::string FacePlayer::ExpressionName(Expressions e) {
    switch (e) {
    case Expressions::HAPPY: return "Happy_1";
    case Expressions::DISAPPOINTED: return "Disappointed_1";
    case Expressions::BLINK: return "Blink_1";
    case Expressions::SURPRISED: return "Surprised_1";
    case Expressions::PROUD: return "Proud_1";
    case Expressions::PLEASED: return "Pleased_1";
    case Expressions::NEUTRAL: break;
    }
    return {};
}

// For "Blink_1" the first underscore is at 5 and there is no second, so "Blink" and "1" are joined
// around "Reverse_". Text from a second underscore on is dropped, and a name with no underscore
// just gets "Reverse_" appended.
std::string FacePlayer::ReverseName(std::string_view name) {
    const size_t first = name.find('_');
    if (first == std::string_view::npos) return std::string(name) + "Reverse_";
    const size_t second = name.find('_', first + 1);
    // Without a second underscore the count is npos, which substr takes as everything to the end.
    const std::string_view middle =
        name.substr(first + 1, second == std::string_view::npos ? std::string_view::npos : second - first - 1);
    return std::string(name.substr(0, first)) + "Reverse_" + std::string(middle);
}

void FacePlayer::Awake() {
    auto go = gameObject();
    // The choice hangs on the name of the scene active at this moment. If no clip player is found,
    // anim stays null and Play3D refuses each row.
    if (FaceNameHas(engine::SceneManager::GetActiveScene().name(), "EditCharacter")) {
        if (auto rig = transform()->Find("friends_rig")) anim = rig->gameObject()->GetComponent<engine::Animation>();
    } else {
        anim = go->GetComponent<engine::Animation>();
    }
    // Without a main camera or an audio source on it, myAudio stays null and PlayRowSound is
    // silent.
    if (auto cam = engine::Camera::main()) myAudio = cam->gameObject()->GetComponent<engine::AudioSource>();
}

void FacePlayer::Start() {
    FindEyeSprites();
    FindMouthSprites();
}

void FacePlayer::FindEyeSprites() {
    auto go = gameObject();
    if (!go) return;
    CollectFaceSprites(*go, "Eye", eyes);
    CollectFaceSprites(*go, "Eyebrow", eyebrows);
}

void FacePlayer::FindMouthSprites() {
    auto go = gameObject();
    if (!go) return;
    CollectFaceSprites(*go, "Mouth", mouths);
}

void FacePlayer::Play3D(const Animations3DRow& theAnim, bool queued) {
    if (!theAnim) {
        engine::Debug::LogError("Error! a missing row doesn't exist");
        return;
    }
    // The clip is checked before anything of the current row is touched: a refused row leaves
    // the current one's fired keys and played sound as they were.
    if (!anim || !anim->HasClip(theAnim->anim3D)) {
        engine::Debug::LogError("Error! " + theAnim->anim3D + " doesn't exist");
        return;
    }
    // One flag per key, however long the tracks are.
    hasPlayedEyes.assign(theAnim->exprTimeEyes.size(), false);
    hasPlayedMouth.assign(theAnim->exprTimeMouth.size(), false);
    // The flags are reset together with the row, so starting the same row again plays its keys and
    // its sound again.
    hasPlayedSound = false;
    currAnim3D = theAnim;
    // The clock starts at this call for a queued row as well, so its key times count from the
    // request.
    currAnimStartTime = engine::Time::realtimeSinceStartupAsDouble();
    if (queued) anim->PlayQueued(theAnim->anim3D);
    else anim->CrossFade(theAnim->anim3D, theAnim->fadeTime);
    // Must follow the assignment of currAnim3D, from which it reads the tracks. The names are
    // worked out once per row, and Update only looks them up.
    Setup2DAnim();
}

void FacePlayer::Setup2DAnim() {
    anim2DEyes = TrackNames(currAnim3D->faceExprEyes);
    anim2DMouth = TrackNames(currAnim3D->faceExprMouth);
}

void FacePlayer::Update() {
    if (!currAnim3D) return;
    // Rows are plain data that their holder may still change: every index stays within all four
    // arrays of a track.
    const Animations3DRow row = currAnim3D;
    // One reading of the clock serves eyes, mouth and sound, so a frame judges all three at the
    // same moment.
    const double elapsed = engine::Time::realtimeSinceStartupAsDouble() - currAnimStartTime;
    const size_t eyeKeys = std::min({row->exprTimeEyes.size(), hasPlayedEyes.size(), anim2DEyes.size()});
    for (size_t i = 0; i < eyeKeys; ++i) {
        // Keys that fell due since the last frame fire together in track order. With keys at 0.1
        // and 0.2 and 0.25 seconds elapsed, both play and the later one is what the sprites are
        // left on, if they have its clip.
        if (elapsed > row->exprTimeEyes[i] && !hasPlayedEyes[i]) {
            // Set before the name is looked at, so a key without an expression is also used up and
            // not tested again.
            hasPlayedEyes[i] = true;
            if (!anim2DEyes[i].empty()) AnimateEyes(anim2DEyes[i]);
        }
    }
    const size_t mouthKeys = std::min({row->exprTimeMouth.size(), hasPlayedMouth.size(), anim2DMouth.size()});
    for (size_t i = 0; i < mouthKeys; ++i) {
        if (elapsed > row->exprTimeMouth[i] && !hasPlayedMouth[i]) {
            hasPlayedMouth[i] = true;
            if (!anim2DMouth[i].empty()) AnimateMouth(anim2DMouth[i]);
        }
    }
    StepSound(elapsed);
}

void FacePlayer::StepSound(double elapsed) {
    const auto& sound = currAnim3D->sound;
    if (!sound) return;
    // The photo frame holds the clip at speed 0 while it takes its picture; the sound waits.
    if (anim) {
        // Returning before hasPlayedSound is set only postpones the sound: once the speed is no
        // longer 0 it plays, at once if its delay has passed by then. A clip without a state does
        // not hold it back.
        if (auto* state = anim->GetState(GetCurrent3DAnimation()); state && state->speed() == 0) return;
    }
    // A character without a mouth makes no voice sounds; one placed later still gets the sound.
    if (currAnim3D->isVoiceSound && !engine::GameObject::FindWithTag("Mouth")) return;
    if (elapsed <= currAnim3D->soundDelay || hasPlayedSound) return;
    // An empty list uses up the row's one chance as well, so nothing is drawn from it.
    hasPlayedSound = true;
    if (sound->empty()) return;
    // The draw is made once per start of the row, so repeating a row may give a different clip.
    const auto& clip = (*sound)[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(sound->size())))];
    PlayRowSound(clip);
}

void FacePlayer::PlayRowSound(const engine::Ref<engine::AudioClip>& clip) {
    if (myAudio && clip) myAudio->PlayOneShot(clip);
}

// The sprites are searched again on each call, so parts placed or removed since the last
// expression are taken into account. The name is remembered even if no sprite has the clip, and
// Reset2DAnim works from that memory.
void FacePlayer::AnimateEyes(const std::string& anim2d) {
    FindEyeSprites();
    lastEyeAnim = anim2d;
    playingEyeAnim = true;
    PlayOnSprites(eyes, anim2d);
    // Eyebrows take every expression but blinks.
    if (!FaceNameHas(anim2d, "Blink")) PlayOnSprites(eyebrows, anim2d);
}

void FacePlayer::AnimateMouth(const std::string& anim2d) {
    FindMouthSprites();
    lastMouthAnim = anim2d;
    playingMouthAnim = true;
    PlayOnSprites(mouths, anim2d);
}

// The text is taken by value because the routine outlives the call that started it.
engine::Routine FacePlayer::AnimateEyesWithDelay(std::string exp, float delay) {
    const engine::WeakRef<FacePlayer> self(SelfRef<FacePlayer>());
    co_await engine::WaitForSeconds(delay);
    // The component may be destroyed during the wait, so it is reached only through the weak
    // reference; if it is gone, nothing plays.
    if (auto me = self.Lock()) me->AnimateEyes(exp);
}

// Waits and checks for a destroyed component in the same way as AnimateEyesWithDelay.
engine::Routine FacePlayer::AnimateMouthWithDelay(std::string exp, float delay) {
    const engine::WeakRef<FacePlayer> self(SelfRef<FacePlayer>());
    co_await engine::WaitForSeconds(delay);
    if (auto me = self.Lock()) me->AnimateMouth(exp);
}

// After "Happy_1" this plays "HappyReverse_1", which AnimateEyes stores as the last name, so a
// second call finds "Reverse" and does nothing. Eyes and mouth are judged separately, and a face
// that has played nothing is left alone.
void FacePlayer::Reset2DAnim() {
    if (!lastEyeAnim.empty() && !FaceNameHas(lastEyeAnim, "Reverse")) AnimateEyes(ReverseName(lastEyeAnim));
    if (!lastMouthAnim.empty() && !FaceNameHas(lastMouthAnim, "Reverse")) AnimateMouth(ReverseName(lastMouthAnim));
}

std::string FacePlayer::GetCurrent3DAnimation() const { return currAnim3D ? currAnim3D->anim3D : "none"; }

void FacePlayer::EyeAnimationHasCompleted(engine::SpriteAnimator&, const std::string& clipId) {
    // The end of a forward clip such as "Eye_7_Happy_1" does not count; the flag falls only for a
    // reverse one.
    if (FaceNameHas(clipId, "Reverse")) playingEyeAnim = false;
}

void FacePlayer::MouthAnimationHasCompleted(engine::SpriteAnimator&, const std::string& clipId) {
    if (FaceNameHas(clipId, "Reverse")) playingMouthAnim = false;
}

} // namespace VumoCharacters

// The row author's player and writer; keys on scaled time, as the author watches them.
#include "framework/presentation/Characters/RowAuthor.h"

#include "framework/presentation/Characters/FacePlayer.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"

#include <algorithm>
#include <fstream>

namespace VumoCharacters {

namespace {

// Searches the whole scene, not one character's children as FacePlayer does, and passes over
// tagged objects that have no animator.
std::vector<engine::Ref<engine::SpriteAnimator>> TaggedSprites(std::string_view tag) {
    std::vector<engine::Ref<engine::SpriteAnimator>> out;
    for (auto& go : engine::GameObject::FindGameObjectsWithTag(tag))
        if (auto sprite = go->GetComponent<engine::SpriteAnimator>()) out.push_back(sprite);
    return out;
}

} // namespace

// Keys filled in before this runs are dropped, so a row has to be entered once the scene is
// running.
void RowAuthor::Start() {
    if (auto rig = engine::GameObject::Find("friends_rig")) anim = rig->GetComponent<engine::Animation>();
    faceExprEyes.clear();
    anim2dTimeEyes.clear();
    faceExprMouth.clear();
    anim2dTimeMouth.clear();
    hasPlayedEyes.assign(anim2dTimeEyes.size(), false);
    hasPlayedMouth.assign(anim2dTimeMouth.size(), false);
}

void RowAuthor::PlayAnim() {
    play = true;
    timer = 0;
    // Flags, sprites and names are captured here for the whole run. A key or face part added while
    // the clip plays is picked up by the next PlayAnim.
    hasPlayedEyes.assign(anim2dTimeEyes.size(), false);
    hasPlayedMouth.assign(anim2dTimeMouth.size(), false);
    hasPlayedSound = false;
    eyeSprites = TaggedSprites("Eye");
    eyebrowSprites = TaggedSprites("Eyebrow");
    mouthSprites = TaggedSprites("Mouth");
    anim2DEyes = FacePlayer::TrackNames(faceExprEyes);
    anim2DMouth = FacePlayer::TrackNames(faceExprMouth);
    // play is already true here; without a clip player the next Update sets it back to false.
    if (!anim) return;
    anim->Stop();
    // Once lets the clip come to an end, which is how Update learns that the preview is over. A
    // clip without a state is left with its own mode.
    if (auto* state = anim->GetState(anim3D)) state->SetWrapMode(engine::WrapMode::Once);
    anim->Play(anim3D);
}

void RowAuthor::StopAnim() {
    play = false;
    if (anim) anim->Stop();
}

void RowAuthor::Update() {
    // The end of the clip ends the preview: on a clip of 2 seconds, a key or sound delay set at
    // 2.5 is not reached.
    if (!anim || !anim->isPlaying()) {
        play = false;
        return;
    }
    if (!play) return;
    timer += engine::Time::deltaTime();
    // The author may edit the lists during a run, so the shortest of the three bounds the loop.
    const size_t eyeKeys = std::min({anim2dTimeEyes.size(), hasPlayedEyes.size(), anim2DEyes.size()});
    for (size_t i = 0; i < eyeKeys; ++i) {
        if (timer <= anim2dTimeEyes[i] || hasPlayedEyes[i]) continue;
        hasPlayedEyes[i] = true;
        // An empty name is not filtered here: it becomes "Eye_7_", and the sprite keeps its frame
        // unless it has a clip of that name.
        FacePlayer::PlayOnSprites(eyeSprites, anim2DEyes[i]);
        if (anim2DEyes[i].find("Blink") == std::string::npos) FacePlayer::PlayOnSprites(eyebrowSprites, anim2DEyes[i]);
    }
    const size_t mouthKeys = std::min({anim2dTimeMouth.size(), hasPlayedMouth.size(), anim2DMouth.size()});
    for (size_t i = 0; i < mouthKeys; ++i) {
        if (timer <= anim2dTimeMouth[i] || hasPlayedMouth[i]) continue;
        hasPlayedMouth[i] = true;
        // A blink entered in the mouth track is marked as fired but not played.
        if (anim2DMouth[i].find("Blink") == std::string::npos) FacePlayer::PlayOnSprites(mouthSprites, anim2DMouth[i]);
    }
    if (timer > soundDelay && !hasPlayedSound) {
        // Marked even when no sound is set, so one assigned after the delay has passed waits for
        // the next PlayAnim.
        hasPlayedSound = true;
        if (sound) PlaySound(sound);
    }
}

void RowAuthor::PlaySound(const engine::Ref<engine::AudioClip>& clip) {
    auto camera = engine::Camera::main();
    auto source = camera ? camera->gameObject()->GetComponent<engine::AudioSource>() : nullptr;
    if (source) source->PlayOneShot(clip);
}

bool RowAuthor::Save() {
    if (saveFolder.empty()) {
        engine::Debug::LogWarning("AnimationMaker: no developer folder, the row is not saved.");
        return false;
    }
    // Rows are added after those already in the file. The folder itself is not created: if the
    // file cannot be opened, the write does nothing and the result is false.
    std::ofstream file(saveFolder / "AnimSave.txt", std::ios::app);
    file << RowText();
    return static_cast<bool>(file);
}

} // namespace VumoCharacters

// The row author's player and writer; keys on scaled time, as the author watches them.
#include "games/character_maker/character/AnimationMaker.h"

#include "games/character_maker/character/AnimControl.h"

#include "framework/presentation/Audio/AudioManager.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

#include <charconv>
#include <fstream>
#include <sstream>

namespace Dolbo {

namespace {

std::vector<engine::Ref<engine::SpriteAnimator>> TaggedSprites(std::string_view tag) {
    std::vector<engine::Ref<engine::SpriteAnimator>> out;
    for (auto& go : engine::GameObject::FindGameObjectsWithTag(tag))
        if (auto sprite = go->GetComponent<engine::SpriteAnimator>()) out.push_back(sprite);
    return out;
}

// A float as a C++ literal: the shortest text that reads back the same, with a point and "f".
std::string RowFloatLiteral(float v) {
    char buf[32];
    auto end = std::to_chars(buf, buf + sizeof buf, v).ptr;
    std::string text(buf, end);
    if (text.find_first_of(".e") == std::string::npos) text += ".0";
    return text + "f";
}

void WriteTrack(std::ostream& out, const std::vector<Expressions>& keys, const std::vector<float>& times) {
    out << "         {";
    const size_t n = std::min(keys.size(), times.size());
    for (size_t i = 0; i < n; ++i)
        out << (i ? ",\n          " : "") << "{" << ToString(keys[i]) << ", " << RowFloatLiteral(times[i]) << "}";
    out << "},\n";
}

} // namespace

void AnimationMaker::Start() {
    if (auto rig = engine::GameObject::Find("friends_rig")) anim = rig->GetComponent<engine::Animation>();
    faceExprEyes.clear();
    anim2dTimeEyes.clear();
    faceExprMouth.clear();
    anim2dTimeMouth.clear();
    hasPlayedEyes.assign(anim2dTimeEyes.size(), false);
    hasPlayedMouth.assign(anim2dTimeMouth.size(), false);
}

void AnimationMaker::PlayAnim() {
    play = true;
    timer = 0;
    hasPlayedEyes.assign(anim2dTimeEyes.size(), false);
    hasPlayedMouth.assign(anim2dTimeMouth.size(), false);
    hasPlayedSound = false;
    eyeSprites = TaggedSprites("Eye");
    eyebrowSprites = TaggedSprites("Eyebrow");
    mouthSprites = TaggedSprites("Mouth");
    anim2DEyes = AnimControl::TrackNames(faceExprEyes);
    anim2DMouth = AnimControl::TrackNames(faceExprMouth);
    if (!anim) return;
    anim->Stop();
    if (auto* state = anim->GetState(anim3D)) state->SetWrapMode(engine::WrapMode::Once);
    anim->Play(anim3D);
}

void AnimationMaker::StopAnim() {
    play = false;
    if (anim) anim->Stop();
}

void AnimationMaker::Update() {
    if (!anim || !anim->isPlaying()) {
        play = false;
        return;
    }
    if (!play) return;
    timer += engine::Time::deltaTime();
    const size_t eyeKeys = std::min({anim2dTimeEyes.size(), hasPlayedEyes.size(), anim2DEyes.size()});
    for (size_t i = 0; i < eyeKeys; ++i) {
        if (timer <= anim2dTimeEyes[i] || hasPlayedEyes[i]) continue;
        hasPlayedEyes[i] = true;
        AnimControl::PlayOnSprites(eyeSprites, anim2DEyes[i]);
        if (anim2DEyes[i].find("Blink") == std::string::npos) AnimControl::PlayOnSprites(eyebrowSprites, anim2DEyes[i]);
    }
    const size_t mouthKeys = std::min({anim2dTimeMouth.size(), hasPlayedMouth.size(), anim2DMouth.size()});
    for (size_t i = 0; i < mouthKeys; ++i) {
        if (timer <= anim2dTimeMouth[i] || hasPlayedMouth[i]) continue;
        hasPlayedMouth[i] = true;
        if (anim2DMouth[i].find("Blink") == std::string::npos) AnimControl::PlayOnSprites(mouthSprites, anim2DMouth[i]);
    }
    if (timer > soundDelay && !hasPlayedSound) {
        hasPlayedSound = true;
        if (auto manager = VumoAudio::AudioManager::Instance(); manager && sound) manager->Play(sound);
    }
}

std::string AnimationMaker::RowText() const {
    std::ostringstream out;
    out << "        // " << anim3D << ": " << faceExprEyes.size() << " eye keys, " << faceExprMouth.size()
        << " mouth keys\n";
    out << "        {\"" << anim3D << "\", 0.2f,\n";
    WriteTrack(out, faceExprEyes, anim2dTimeEyes);
    WriteTrack(out, faceExprMouth, anim2dTimeMouth);
    out << "         nullptr /* sound \"" << (sound ? sound->name() : std::string()) << "\" */, "
        << RowFloatLiteral(soundDelay) << ", true},\n\n";
    return out.str();
}

bool AnimationMaker::Save() {
    if (saveFolder.empty()) {
        engine::Debug::LogWarning("AnimationMaker: no developer folder, the row is not saved.");
        return false;
    }
    std::ofstream file(saveFolder / "AnimSave.txt", std::ios::app);
    file << RowText();
    return static_cast<bool>(file);
}

} // namespace Dolbo

// The preview's directors (Directors.h).
#include "menu/character_preview/Directors.h"

#include "menu/character_preview/StartCharacters.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

#include <chrono>
#include <cmath>

namespace PipkinBundle::Menu::MenuHighlights::Dolbo {

// With 3 rows the draw is 0 or 1, and with 2 rows it is always 0, because the upper bound of Range
// is exclusive.
int AnimateCharacterStartMenu::DrawIndex(int count) {
    if (count <= 0) return -1;
    // Range(0, 0) is 0: the last row when it is the only one.
    return engine::Random::Range(0, count - 1);
}

void AnimateCharacterStartMenu::Start() {
    animControl = GetComponent<AnimControl>();
    // A random first wait keeps characters that start in the same frame from all moving at once.
    timeToNextIdle = engine::Random::Range(0.2f, 1.2f);
}

void AnimateCharacterStartMenu::Update() {
    auto clips = GetComponent<engine::Animation>();
    // The countdown stands still while a clip plays, so the rest is counted from the end of the
    // clip and not from its start.
    if (!clips || !clips->isPlaying()) timeToNextIdle -= engine::Time::deltaTime();
    if (timeToNextIdle >= 0.0f) return;
    // An empty full set leaves nothing to play: the character rests on.
    if (const Animations3DRow row = DrawFromBag(); row && animControl) animControl->Play3D(row, false);
    // Set again whether or not a row was played, so an empty bag is tried again after the next
    // rest and not on every frame.
    timeToNextIdle = engine::Random::Range(0.5f, 2.0f);
}

Animations3DRow AnimateCharacterStartMenu::DrawFromBag() {
    // A reference to the loader's static bag: a row drawn by one character is gone for the others
    // too, until the bag is refilled.
    auto& bag = LoadCharacter_StartMenu::idleAnimations;
    // The refill is a copy, so taking rows out of the bag leaves the full set whole.
    if (bag.empty()) bag = LoadCharacter_StartMenu::orgIdleAnimations;
    const int index = DrawIndex(static_cast<int>(bag.size()));
    if (index < 0) return nullptr;
    // Copied out before the erase, which shifts the later rows down over this place.
    const Animations3DRow row = bag[static_cast<size_t>(index)];
    bag.erase(bag.begin() + index);
    return row;
}

// Update draws slots evenly, so the weight of an idle is the number of slots it fills. Each of the
// 13 lines has 3 of 39 slots; in the waving line variant 0 has two of them and variant 1 has one.
// The rows are copied as they are now, so the catalogue must be built before this runs.
std::vector<Animations3DRow> CharacterAnimation::WeightedIdles() {
    using A = Animation3D;
    // A variant the catalogue lacks gives an empty row that still takes its slot. The other
    // weights stay as they are, and Update plays nothing when it draws that slot.
    auto at = [](const Animations3DSet& set, size_t i) { return i < set.size() ? set[i] : Animations3DRow(); };
    std::vector<Animations3DRow> out = {
        at(A::CharacterIdle1Looking, 0),   at(A::CharacterIdle1Looking, 1),   at(A::CharacterIdle1Looking, 2),
        at(A::CharacterIdle2Scratch, 0),   at(A::CharacterIdle2Scratch, 1),   at(A::CharacterIdle2Scratch, 2),
        A::CharacterIdle5Giggle,           A::CharacterIdle5Giggle,           A::CharacterIdle5Giggle,
        at(A::CharacterIdle6WaveRHand, 0), at(A::CharacterIdle6WaveRHand, 0), at(A::CharacterIdle6WaveRHand, 1),
        A::CharacterIdle7Laugh1,           A::CharacterIdle7Laugh1,           A::CharacterIdle7Laugh1,
        A::CharacterIdle9Sneeze1,          A::CharacterIdle9Sneeze1,          A::CharacterIdle9Sneeze1,
        A::CharacterIdle10Singing1,        A::CharacterIdle10Singing1,        A::CharacterIdle10Singing1,
        A::CharacterIdle11Dangle1,         A::CharacterIdle11Dangle1,         A::CharacterIdle11Dangle1,
        A::CharacterIdle4LegScratch,       A::CharacterIdle4LegScratch,       A::CharacterIdle4LegScratch,
        at(A::CharacterIdle12Looking2, 0), at(A::CharacterIdle12Looking2, 1), at(A::CharacterIdle12Looking2, 2),
        at(A::CharacterIdle13Looking3, 0), at(A::CharacterIdle13Looking3, 1), at(A::CharacterIdle13Looking3, 2),
        A::CharacterIdle14Tiger,           A::CharacterIdle14Tiger,           A::CharacterIdle14Tiger,
        A::CharacterIdle15Boxing,          A::CharacterIdle15Boxing,          A::CharacterIdle15Boxing,
    };
    return out;
}

std::vector<Animations3DRow> CharacterAnimation::TutorialIdles() {
    using A = Animation3D;
    auto at = [](const Animations3DSet& set, size_t i) { return i < set.size() ? set[i] : Animations3DRow(); };
    // Of 8 slots the third pointing set has 3, the second has 2, and the first has 3, two of them
    // for its variant 1.
    return {at(A::Intro_Pointing3, 0), at(A::Intro_Pointing3, 1), at(A::Intro_Pointing3, 2), at(A::Intro_Pointing2, 0),
            at(A::Intro_Pointing2, 1), at(A::Intro_Pointing1, 0), at(A::Intro_Pointing1, 1), at(A::Intro_Pointing1, 1)};
}

// Only the renderers are switched, so the objects and their other components carry on while the
// body is hidden.
void CharacterAnimation::ShowBody(bool shown) {
    for (const char* name : kBodyParts)
        if (auto go = engine::GameObject::Find(name))
            if (auto renderer = go->GetComponent<engine::Renderer>()) renderer->SetEnabled(shown);
}

void CharacterAnimation::Awake() {
    ShowBody(false);
    Invoke([this] { ShowBody(true); }, 0.01f, "ShowCharacter");
    // This generator picks the face reactions only; idles and voices come from engine::Random.
    m_Random.seed(static_cast<unsigned>(std::chrono::steady_clock::now().time_since_epoch().count()));
    animControl = GetComponent<AnimControl>();
    auto rig = engine::GameObject::Find("friends_rig");
    // anim is static, so each Awake replaces it for every director, with null when the rig is
    // missing. Update treats null as nothing playing.
    anim = rig ? rig->GetComponent<engine::Animation>() : nullptr;
}

void CharacterAnimation::Start() {
    idleAnimations = WeightedIdles();
    idleAnimationsTutorial = TutorialIdles();
}

void CharacterAnimation::Update() {
    if (resetRotation) {
        auto t = transform();
        const engine::Vector3 target(0, 0, -1);
        const engine::Vector3 forward = t->forward();
        // Rounding can push the dot product of two unit vectors just past 1, where acos would
        // return NaN, hence the clamp.
        const float angle = std::acos(std::clamp(glm::dot(glm::normalize(forward), target), -1.0f, 1.0f));
        // At most 5 radians per second: a frame of 0.02 s allows 0.1, so with 0.5 left to turn the
        // blend factor below is 0.2.
        const float step = 5.0f * engine::Time::deltaTime();
        engine::Vector3 next = target;
        if (angle > step && angle > 1e-6f) {
            const float k = step / angle;
            next = glm::normalize(glm::mix(glm::normalize(forward), target, k));
        }
        t->SetRotation(engine::Quat::LookRotation(next, engine::Vector3(0, 1, 0)));
        const engine::Vector3 d = t->forward() - target;
        // Once the step reaches the target, the second test ends the turn even if the forward
        // vector read back is slightly off.
        if (glm::dot(d, d) < 9.9999994e-11f || next == target) {
            t->SetEulerAngles(engine::Vector3(0, 180.1f, 0));
            resetRotation = false;
        }
    }
    // Placed after the turn, so a frozen character can still finish turning, while its idle timer
    // and clips stand still.
    if (isFrozen) return;
    // The wait is a whole number of seconds, 3, 4 or 5 after the first. It grows only in the
    // branch below, while no idle plays and the character isn't being rotated.
    if (timeSinceLastIdle > static_cast<float>(timeUntilNextIdle)) {
        idles = isTutorial ? idleAnimationsTutorial : idleAnimations;
        // An empty list plays nothing.
        if (!idles.empty()) {
            const auto& row = idles[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(idles.size())))];
            if (animControl && row) animControl->Play3D(row, false);
        }
        timeSinceLastIdle = 0.0f;
        timeUntilNextIdle = engine::Random::Range(3, 6);
        // Set even when no row was played; the check at the end of this Update clears it again if
        // the rig's player is idle, so the timer can't get stuck.
        playingIdleAnim = true;
    } else if (!playingIdleAnim && !isRotating) {
        timeSinceLastIdle += engine::Time::deltaTime();
    }
    if (!anim || !anim->isPlaying()) playingIdleAnim = false;
}

// For the eyes the clip plays at once and its reverse follows after 0.85 s. For the mouth the clip
// is reversed after 0.8 s, with a blink from 0.4 to 0.65 s in between and a voice to match. Any
// other tag does nothing.
void CharacterAnimation::PlayFaceReaction(const std::string& tag) {
    if (!animControl) return;
    // Both bounds of this distribution are inclusive, so faceReactionAnimations must hold at least
    // three names.
    const std::string clip = faceReactionAnimations[std::uniform_int_distribution<int>(0, 2)(m_Random)];
    const std::string back = VumoCharacters::FacePlayer::ReverseName(clip);
    if (tag == "Eye" || tag == "Eyebrow") {
        animControl->AnimateEyes(clip);
        StartCoroutine(animControl->AnimateEyesWithDelay(back, 0.85f));
    } else if (tag == "Mouth") {
        StartCoroutine(animControl->AnimateEyesWithDelay("Blink_1", 0.4f));
        StartCoroutine(animControl->AnimateEyesWithDelay("BlinkReverse_1", 0.65f));
        animControl->AnimateMouth(clip);
        StartCoroutine(animControl->AnimateMouthWithDelay(back, 0.8f));
        PlayVoice(clip);
    }
}

void CharacterAnimation::PlayVoice(const std::string& clip) {
    // Any clip name other than the first two falls through to the pleased voices.
    const auto& clips = clip == "Happy_1" ? happyClips : clip == "Surprised_1" ? surprisedClips : pleasedClips;
    // A voice list left empty by the scene has nothing to say.
    if (clips.empty()) return;
    const auto& chosen = clips[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(clips.size())))];
    // The voice comes from an audio source on the main camera's object; without a camera or a
    // source it is skipped.
    auto camera = engine::Camera::main();
    if (auto source = camera ? camera->gameObject()->GetComponent<engine::AudioSource>() : nullptr)
        source->PlayOneShot(chosen);
}

// Plays no clip itself: it restarts the idle wait, so that no idle cuts in for the next 3 to 5
// seconds.
void CharacterAnimation::PlayCharacterPose() {
    timeSinceLastIdle = 0.0f;
    timeUntilNextIdle = engine::Random::Range(3, 6);
}

// The part's name is placed inside the clip's name, so "Arm" asks for "PoseArmFreeze". While
// frozen, a second call is ignored; another pose needs ResumeAnimation() first.
void CharacterAnimation::FreezeAnimationInPose(const std::string& part) {
    if (isFrozen) return;
    isFrozen = true;
    if (anim) anim->CrossFade("Pose" + part + "Freeze", 0.3f);
}

void CharacterAnimation::ResumeAnimation() {
    if (!isFrozen) return;
    isFrozen = false;
    // With the pose stopped, the next Update finds nothing playing and the idle timer goes on from
    // where it stood.
    if (anim) anim->Stop();
}

} // namespace PipkinBundle::Menu::MenuHighlights::Dolbo

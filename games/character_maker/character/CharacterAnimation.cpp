// The director's stand-in: catalogue rows through AnimControl, a few clips straight on the rig.
#include "games/character_maker/character/CharacterAnimation.h"

#include "games/character_maker/base/Game.h"
#include "games/character_maker/base/Statics.h"
#include "games/character_maker/character/Animation3D.h"

#include "framework/presentation/Audio/AudioManager.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/io/ProcessState.h"

#include <cmath>

namespace Dolbo {

namespace {

const bool kDirectorReset = engine::ProcessState::Register(kStaticsScope, engine::ProcessState::Stage::Objects,
                                                           "character: the director's clip player",
                                                           [] { CharacterAnimation::CleanStaticVariables(); });

const Animations3DRow& DrawRow(const std::vector<Animations3DRow>& rows) {
    return rows[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(rows.size())))];
}

std::vector<Animations3DRow> StillRows() {
    const auto& b = Animation3D::CharacterIdle3Breathing1;
    if (b.size() < 6) return {};
    return {b[0], b[0], b[0], b[1], b[2], b[3], b[5]};
}

// The row a zoom into `state` starts with, and the one its zoom-out ends with.
Animations3DRow PoseStartRow(GameState state) {
    switch (state) {
    case GameState::ZoomedInHead: return Animation3D::PoseHeadStart;
    case GameState::ZoomedInBody: return Animation3D::PoseChestStart;
    case GameState::ZoomedInLegs: return Animation3D::PoseLegsLoop;
    case GameState::ZoomedInLeftArm: return Animation3D::PoseLeftArmStart;
    case GameState::ZoomedInRightArm: return Animation3D::PoseRightArmStart;
    case GameState::EditCharacter: break;
    }
    return nullptr;
}

Animations3DRow PoseStopRow(GameState state) {
    switch (state) {
    case GameState::ZoomedInHead: return Animation3D::PoseHeadStop;
    case GameState::ZoomedInBody: return Animation3D::PoseChestStop;
    case GameState::ZoomedInLegs: return Animation3D::PoseLegsStop;
    case GameState::ZoomedInLeftArm: return Animation3D::PoseLeftArmStop;
    case GameState::ZoomedInRightArm: return Animation3D::PoseRightArmStop;
    case GameState::EditCharacter: break;
    }
    return nullptr;
}

// The reactions to an edited body part, as the full table has them (no weighting).
std::vector<Animations3DRow> ReactionRows(const std::string& bodyPart) {
    using A = Animation3D;
    auto set = [](const Animations3DSet& s, size_t i) { return i < s.size() ? s[i] : nullptr; };
    std::vector<Animations3DRow> rows;
    if (bodyPart == "Full")
        rows = {set(A::PoseReactionHopjive, 0), set(A::PoseReactionHopjive, 1), A::PoseReactionApplause};
    else if (bodyPart == "Head") rows = {A::PoseHeadReaction, A::PoseHeadReaction2};
    else if (bodyPart == "Body") rows = {A::PoseChestReaction, A::PoseChestReaction2};
    else if (bodyPart == "ArmL") rows = {A::PoseLeftArmReaction, A::PoseLeftArmReaction2, set(A::PoseArmsReaction, 0)};
    else if (bodyPart == "ArmR")
        rows = {A::PoseRightArmReaction, A::PoseRightArmReaction2, set(A::PoseArmsReaction, 1)};
    else if (bodyPart == "LegL")
        rows = {set(A::PoseLeftLegReaction, 0), set(A::PoseLeftLegReaction, 1), A::CharacterIdle4LegScratch};
    else if (bodyPart == "LegR") rows = {A::PoseRightLegReaction, A::CharacterIdle4LegScratch};
    std::erase(rows, nullptr);
    return rows;
}

} // namespace

void CharacterAnimation::CleanStaticVariables() { anim = nullptr; }

void CharacterAnimation::Start() {
    (void)kDirectorReset;
    animControl = gameObject()->GetComponent<AnimControl>();
    auto rig = transform()->Find("friends_rig");
    auto rigObject = rig ? rig->gameObject() : engine::GameObject::Find("friends_rig");
    anim = rigObject ? rigObject->GetComponent<engine::Animation>() : nullptr;
}

void CharacterAnimation::Update() {
    if (resetRotation) {
        // Turn to face the camera by at most 5 radians a second, then stand exactly square to it.
        auto t = transform();
        const engine::Vector3 from = glm::normalize(t->forward());
        const engine::Vector3 to = engine::Vec3::back;
        const float angle = std::acos(std::clamp(glm::dot(from, to), -1.0f, 1.0f));
        const float step = 5.0f * engine::Time::deltaTime();
        engine::Vector3 next = to;
        if (angle > step) {
            engine::Vector3 axis = glm::cross(from, to);
            if (glm::dot(axis, axis) < 1e-12f) axis = engine::Vec3::up;
            next = glm::angleAxis(step, glm::normalize(axis)) * from;
        }
        // Facing `next`, upright: the character only ever turns about the vertical.
        const float yaw = std::atan2(next.x, next.z) * engine::Mathf::Rad2Deg;
        t->SetRotation(engine::Quat::Euler(0.0f, yaw, 0.0f));
        const engine::Vector3 d = next - to;
        if (glm::dot(d, d) < 1e-10f) {
            t->SetEulerAngles({0.0f, 180.1f, 0.0f});
            resetRotation = false;
        }
    }
    if (isFrozen || isZooming) return;
    if (Game::menuState == MenuState::Paint && Game::gameState != GameState::ZoomedInHead) return;
    if (!anim || anim->isPlaying()) return;
    playingIdleAnim = false;
    playingReaction = false;
    if (Game::gameState != GameState::EditCharacter || !animControl) return;
    const auto still = StillRows();
    if (!still.empty()) animControl->Play3D(DrawRow(still), false);
}

void CharacterAnimation::PlayReaction(const std::string& bodyPart) {
    const auto rows = ReactionRows(bodyPart);
    if (rows.empty() || !animControl) return;
    playingReaction = true;
    animControl->Play3D(DrawRow(rows), true);
}

void CharacterAnimation::PlayCharacterPose() {
    const auto row = PoseStartRow(Game::gameState);
    if (!row) {
        engine::Debug::Log(std::string("No pose start animation found for ") + ToString(Game::gameState));
        return;
    }
    if (animControl) animControl->Play3D(row, false);
}

void CharacterAnimation::StopCharacterPose(GameState prevGameState) {
    if (prevGameState == GameState::EditCharacter) return;
    if (auto row = PoseStopRow(prevGameState); row && animControl) animControl->Play3D(row, false);
}

void CharacterAnimation::FreezeAnimationInPose(const std::string& part) {
    if (isFrozen) return;
    isFrozen = true;
    if (anim) anim->CrossFade("Pose" + part + "Freeze");
}

void CharacterAnimation::ResumeAnimation() {
    if (!isFrozen) return;
    isFrozen = false;
    if (anim) anim->Stop();
}

void CharacterAnimation::PlayFaceReaction(const std::string& tag) {
    static const char* const kFaces[] = {"Happy_1", "Surprised_1", "Pleased_1"};
    if (!animControl) return;
    const std::string e = kFaces[engine::Random::Range(0, 3)];
    const std::string r = AnimControl::ReverseName(e);
    if (tag == "Eye" || tag == "Eyebrow") {
        animControl->AnimateEyes(e);
        StartCoroutine(animControl->AnimateEyesWithDelay(r, 0.85f));
    } else if (tag == "Mouth") {
        StartCoroutine(animControl->AnimateEyesWithDelay("Blink_1", 0.4f));
        StartCoroutine(animControl->AnimateEyesWithDelay("BlinkReverse_1", 0.65f));
        animControl->AnimateMouth(e);
        StartCoroutine(animControl->AnimateMouthWithDelay(r, 0.8f));
        PlayVoice(e);
    }
}

void CharacterAnimation::PlayVoice(const std::string& mouthAnim) {
    const AudioClipList* clips = mouthAnim == "Happy_1"       ? &happyClips
                                 : mouthAnim == "Surprised_1" ? &surprisedClips
                                 : mouthAnim == "Pleased_1"   ? &pleasedClips
                                                              : nullptr;
    if (!clips || clips->empty()) return;
    const auto& clip = (*clips)[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(clips->size())))];
    if (auto manager = VumoAudio::AudioManager::Instance()) manager->Play(clip);
}

} // namespace Dolbo

// The director: its tables from the catalogue, the per-frame idle and still step, reactions,
// poses, spins, faces and the box's rows.
#include "games/character_maker/character/CharacterAnimation.h"

#include "games/character_maker/base/Game.h"
#include "games/character_maker/base/Statics.h"
#include "games/character_maker/character/Animation3D.h"

#include "framework/presentation/Audio/AudioManager.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/MessageTable.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/io/ProcessState.h"
#include "engine/render/Renderer.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace Dolbo {

namespace {

// Chooses which catalogue row the character performs and when, and leaves the playing to
// AnimControl. Start finds the players and copies catalogue rows into weighted tables, where a row
// listed twice is drawn twice as often. Update then runs the idle timer and falls back to a still
// row when the rig's clip player stops. Calls for reactions, poses, spins and box scenes play over
// this, and the flags they set (frozen, rotating, reacting) hold Update back. The view and menu
// come from Game's statics, so those must be current when these methods run.
const bool kDirectorReset = engine::ProcessState::Register(kStaticsScope, engine::ProcessState::Stage::Objects,
                                                           "character: the director's clip player",
                                                           [] { CharacterAnimation::CleanStaticVariables(); });

// Scene objects are looked up by these names; the reaction tables use the same six as keys, next
// to "Full".
constexpr const char* kBodyPartObjects[] = {"ArmL", "ArmR", "Body", "Head", "LegL", "LegR"};

// The first draw above this is "No reaction"; the second at or below the other is "Full".
constexpr int kNoReactionAbove = 85;
// Draws run from 0 to 99, so 86 to 99 give no reaction (14 in 100), and 0 to 15 on the second draw
// give "Full" (16 in 100).
constexpr int kFullAtOrBelow = 15;

// Table building: a single row `times` times, chosen elements of a variant set. Rows the
// catalogue lacks (an empty entry, an index past its end) are left out.
void Add(Animations3DSet& to, const Animations3DRow& row, int times = 1) {
    // An empty row stored here would later be drawn and handed to the player.
    if (!row) return;
    for (int i = 0; i < times; ++i) to.push_back(row);
}

// Repeating an index is how callers give a variant more weight.
void Add(Animations3DSet& to, const Animations3DSet& from, std::initializer_list<size_t> indices) {
    for (size_t i : indices)
        if (i < from.size() && from[i]) to.push_back(from[i]);
}

// A uniformly drawn row; the set must not be empty.
const Animations3DRow& DrawRow(const Animations3DSet& rows) {
    // The upper bound of Range is excluded, so the index stays inside the set.
    return rows[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(rows.size())))];
}

// Gives 3, 4 or 5 whole seconds.
int DrawIdleGap() { return engine::Random::Range(3, 6); }

} // namespace

// The clip player pointer is static, so it would otherwise outlive the scene its rig belongs to.
void CharacterAnimation::CleanStaticVariables() { anim = nullptr; }

// Makes freezing and resuming callable by message name, so the strings must match what senders
// use.
void CharacterAnimation::RegisterMessages() {
    engine::MessageTable::Register<CharacterAnimation>("FreezeAnimationInPose",
                                                       &CharacterAnimation::FreezeAnimationInPose);
    engine::MessageTable::Register<CharacterAnimation>("ResumeAnimation", &CharacterAnimation::ResumeAnimation);
}

// Copies rows out of the catalogue as it stands now, so Animation3D must have built it first; it
// does that in Awake, and this runs from Start. A later catalogue build does not reach these
// tables until this runs again.
void CharacterAnimation::BuildTables() {
    using A = Animation3D;
    // Add appends, so without the clear a second build would pile rows on top of the old ones.
    stillAnimations.clear();
    // Seven entries: variant 0 is drawn 3 times in 7, variants 1, 2, 3 and 5 once each, and
    // variant 4 not at all.
    Add(stillAnimations[GameState::EditCharacter], A::CharacterIdle3Breathing1, {0, 0, 0, 1, 2, 3, 5});

    // EditCharacter has no start pose, which is how PlayCharacterPose knows there is nothing to
    // play. Rows go in unchecked here, so the players of poses test them for null.
    poseStartAnimations = {{GameState::ZoomedInHead, A::PoseHeadStart},
                           {GameState::ZoomedInBody, A::PoseChestStart},
                           {GameState::ZoomedInLegs, A::PoseLegsStart},
                           {GameState::ZoomedInLeftArm, A::PoseLeftArmStart},
                           {GameState::ZoomedInRightArm, A::PoseRightArmStart}};
    poseStopAnimations = {{GameState::ZoomedInHead, A::PoseHeadStop},
                          {GameState::ZoomedInBody, A::PoseChestStop},
                          {GameState::ZoomedInLegs, A::PoseLegsStop},
                          {GameState::ZoomedInLeftArm, A::PoseLeftArmStop},
                          {GameState::ZoomedInRightArm, A::PoseRightArmStop}};
    // The zoomed head has no entry because IdleSet answers for it with the paint menu's set.
    poseIdleAnimations.clear();
    Add(poseIdleAnimations[GameState::ZoomedInBody], A::PoseChestLoop2);
    for (const auto& row : {A::PoseLegsLoop2, A::PoseLegsLoop3}) Add(poseIdleAnimations[GameState::ZoomedInLegs], row);
    for (const auto& row : {A::PoseLeftArmLoop2, A::PoseLeftArmLoop3, A::PoseLeftArmLoop4})
        Add(poseIdleAnimations[GameState::ZoomedInLeftArm], row);
    for (const auto& row : {A::PoseRightArmLoop2, A::PoseRightArmLoop3, A::PoseRightArmLoop4})
        Add(poseIdleAnimations[GameState::ZoomedInRightArm], row);

    reactionAnimations.clear();
    reactionAnimationsNoEyes.clear();
    // Both tables get the same "Full" and "Head" rows. With all rows present "Full" holds four,
    // two of them the applause, so applause comes up half the time.
    for (ReactionTable* table : {&reactionAnimations, &reactionAnimationsNoEyes}) {
        auto& full = (*table)["Full"];
        Add(full, A::PoseReactionHopjive, {0, 1});
        Add(full, A::PoseReactionApplause, 2);
        Add((*table)["Head"], A::PoseHeadReaction);
        Add((*table)["Head"], A::PoseHeadReaction2);
    }
    // With every row present an arm has five entries: its first reaction once, its second twice,
    // and two shared arm variants.
    auto& r = reactionAnimations;
    Add(r["Body"], A::PoseChestReaction);
    Add(r["Body"], A::PoseChestReaction2);
    Add(r["ArmL"], A::PoseLeftArmReaction);
    Add(r["ArmL"], A::PoseLeftArmReaction2, 2);
    Add(r["ArmL"], A::PoseArmsReaction, {0, 1});
    Add(r["ArmR"], A::PoseRightArmReaction);
    Add(r["ArmR"], A::PoseRightArmReaction2, 2);
    Add(r["ArmR"], A::PoseArmsReaction, {0, 1});
    Add(r["LegL"], A::PoseLeftLegReaction, {0, 1});
    Add(r["LegL"], A::CharacterIdle4LegScratch);
    Add(r["LegR"], A::PoseRightLegReaction);
    Add(r["LegR"], A::CharacterIdle4LegScratch);
    // The table for a character without eyes drops some rows but keeps every key of the full one.
    // PlayReaction relies on that, since it checks the part against the full table and then reads
    // rows from this one.
    auto& n = reactionAnimationsNoEyes;
    Add(n["Body"], A::PoseChestReaction2);
    Add(n["ArmL"], A::PoseLeftArmReaction2, 2);
    Add(n["ArmL"], A::PoseArmsReaction, {0, 1});
    Add(n["ArmR"], A::PoseRightArmReaction2, 2);
    Add(n["ArmR"], A::PoseArmsReaction, {0, 1});
    Add(n["LegL"], A::CharacterIdle4LegScratch);
    Add(n["LegR"], A::CharacterIdle4LegScratch);

    // Each of the 13 motions adds three entries, 39 in all, so every motion is equally likely
    // whether it has one variant or three. For the right hand wave, variant 0 fills two of its
    // three places.
    idleAnimations.clear();
    Add(idleAnimations, A::CharacterIdle1Looking, {0, 1, 2});
    Add(idleAnimations, A::CharacterIdle2Scratch, {0, 1, 2});
    Add(idleAnimations, A::CharacterIdle5Giggle, 3);
    Add(idleAnimations, A::CharacterIdle6WaveRHand, {0, 0, 1});
    Add(idleAnimations, A::CharacterIdle7Laugh1, 3);
    Add(idleAnimations, A::CharacterIdle9Sneeze1, 3);
    Add(idleAnimations, A::CharacterIdle10Singing1, 3);
    Add(idleAnimations, A::CharacterIdle11Dangle1, 3);
    Add(idleAnimations, A::CharacterIdle4LegScratch, 3);
    Add(idleAnimations, A::CharacterIdle12Looking2, {0, 1, 2});
    Add(idleAnimations, A::CharacterIdle13Looking3, {0, 1, 2});
    Add(idleAnimations, A::CharacterIdle14Tiger, 3);
    Add(idleAnimations, A::CharacterIdle15Boxing, 3);

    // The same weighting without the giggle, laugh, sneeze and tiger rows, leaving 9 motions and
    // 27 entries.
    idleAnimationsNoMouth.clear();
    Add(idleAnimationsNoMouth, A::CharacterIdle1Looking, {0, 1, 2});
    Add(idleAnimationsNoMouth, A::CharacterIdle2Scratch, {0, 1, 2});
    Add(idleAnimationsNoMouth, A::CharacterIdle6WaveRHand, {0, 0, 1});
    Add(idleAnimationsNoMouth, A::CharacterIdle4LegScratch, 3);
    Add(idleAnimationsNoMouth, A::CharacterIdle10Singing1, 3);
    Add(idleAnimationsNoMouth, A::CharacterIdle11Dangle1, 3);
    Add(idleAnimationsNoMouth, A::CharacterIdle12Looking2, {0, 1, 2});
    Add(idleAnimationsNoMouth, A::CharacterIdle13Looking3, {0, 1, 2});
    Add(idleAnimationsNoMouth, A::CharacterIdle15Boxing, 3);

    // Eight entries here, so the weights are uneven: three for the third pointing set, two for the
    // second and three for the first.
    idleAnimationsTutorial.clear();
    Add(idleAnimationsTutorial, A::Intro_Pointing3, {0, 1, 2});
    Add(idleAnimationsTutorial, A::Intro_Pointing2, {0, 1});
    Add(idleAnimationsTutorial, A::Intro_Pointing1, {0, 1, 1});
    idleAnimationsPaintMenu.clear();
    Add(idleAnimationsPaintMenu, A::Standby, {0});

    // Four groups of three entries; the third small reaction uses its variant 0 for all three.
    rotationReactionAnimations.clear();
    Add(rotationReactionAnimations, A::RotateReactionSmall1, {0, 1, 2});
    Add(rotationReactionAnimations, A::RotateReactionSmall2, {0, 0, 1});
    Add(rotationReactionAnimations, A::RotateReactionSmall3, {0, 0, 0});
    Add(rotationReactionAnimations, A::RotateReactionBig2, {0, 0, 1});

    boxCharInAnimations.clear();
    for (const auto& row : {A::Intro_BowHandLap, A::Intro_BowHandSide, A::Intro_Namaste, A::Intro_StretchArms,
                            A::Intro_StretchBody, A::Intro_StretchLegs, A::Intro_WaveFinger, A::Intro_WaveHand})
        Add(boxCharInAnimations, row);
    boxCharOutAnimations.clear();
    for (const auto& row : {A::Ending_DoubleHandWave, A::Ending_GrumpyHand, A::Ending_Hand, A::Ending_HandWave,
                            A::Ending_SadWave, A::Ending_Salute})
        Add(boxCharOutAnimations, row);
    // These copies are the bags that PlayBoxRow draws from and empties; the originals stay whole
    // for refilling.
    randomBoxCharInAnimations = boxCharInAnimations;
    randomBoxCharOutAnimations = boxCharOutAnimations;
}

// A missing rig or face player is tolerated: the pointers stay null and the other methods check
// them before use. The rig is looked for among the children first and then by name in the whole
// scene.
void CharacterAnimation::Start() {
    (void)kDirectorReset;
    // Hidden for the first hundredth of a second, so its first pose is never seen half set.
    HideCharacter();
    Invoke([this] { ShowCharacter(); }, 0.01f, "ShowCharacter");
    random = engine::RandomStream();
    animControl = gameObject()->GetComponent<AnimControl>();
    auto rig = transform()->Find("friends_rig");
    auto rigObject = rig ? rig->gameObject() : engine::GameObject::Find("friends_rig");
    anim = rigObject ? rigObject->GetComponent<engine::Animation>() : nullptr;
    if (!anim) engine::Debug::LogWarning("The character has no clip player on \"friends_rig\": it stands still");
    BuildTables();
}

// Switches off the renderers and leaves the objects themselves alone, so ShowCharacter can find
// them again by name. A part that is absent or has no renderer is skipped.
void CharacterAnimation::HideCharacter() {
    for (const char* name : kBodyPartObjects)
        if (auto part = engine::GameObject::Find(name))
            if (auto renderer = part->GetComponent<engine::Renderer>()) renderer->SetEnabled(false);
}

void CharacterAnimation::ShowCharacter() {
    for (const char* name : kBodyPartObjects)
        if (auto part = engine::GameObject::Find(name))
            if (auto renderer = part->GetComponent<engine::Renderer>()) renderer->SetEnabled(true);
}

// Starts the wait afresh with a newly drawn gap, so idles do not fall into a fixed beat.
void CharacterAnimation::ResetIdleTimer() {
    timeSinceLastIdle = 0.0f;
    timeUntilNextIdle = DrawIdleGap();
}

// Does one frame's share of the turn; Update calls it each frame until resetRotation is cleared
// here. A half turn takes about 0.63 seconds at this speed.
void CharacterAnimation::TurnBackToCamera() {
    // Turn to face the camera by at most 5 radians a second, then stand exactly square to it.
    auto t = transform();
    const engine::Vector3 from = glm::normalize(t->forward());
    const engine::Vector3 to = engine::Vec3::back;
    // Rounding can push the dot product slightly past 1, and acos would then return NaN; the clamp
    // prevents that.
    const float angle = std::acos(std::clamp(glm::dot(from, to), -1.0f, 1.0f));
    const float step = 5.0f * engine::Time::deltaTime();
    engine::Vector3 next = to;
    // When the remaining angle fits into this frame's step, next stays exactly on the target, so
    // the turn cannot overshoot.
    if (angle > step) {
        engine::Vector3 axis = glm::cross(from, to);
        // Facing exactly away gives a cross product of zero, which cannot be normalised, so the
        // vertical is used as the axis.
        if (glm::dot(axis, axis) < 1e-12f) axis = engine::Vec3::up;
        next = glm::angleAxis(step, glm::normalize(axis)) * from;
    }
    // Facing `next`, upright: the character only ever turns about the vertical.
    const float yaw = std::atan2(next.x, next.z) * engine::Mathf::Rad2Deg;
    t->SetRotation(engine::Quat::Euler(0.0f, yaw, 0.0f));
    const engine::Vector3 d = next - to;
    // Reached once next has landed on the target; clearing the flag ends the per-frame turning.
    if (glm::dot(d, d) < 1e-10f) {
        t->SetEulerAngles({0.0f, 180.1f, 0.0f});
        resetRotation = false;
    }
}

// Returns a reference to a member table or to a static empty set, so the caller gets no copy and
// the result outlives the call. The tutorial wins over any view. The mouth is looked up on each
// call, so adding or removing one takes effect at the next idle.
const Animations3DSet& CharacterAnimation::IdleSet() const {
    static const Animations3DSet kNone;
    if (isTutorial) return idleAnimationsTutorial;
    switch (Game::gameState) {
    case GameState::ZoomedInHead: return idleAnimationsPaintMenu;
    case GameState::EditCharacter:
        // Whether there are eyes does not change the choice: both eye cases share the sets.
        return engine::GameObject::FindWithTag("Mouth") ? idleAnimations : idleAnimationsNoMouth;
    default: break;
    }
    // Covers the body, legs and arm views; a view without a table gets the empty set.
    const auto found = poseIdleAnimations.find(Game::gameState);
    return found == poseIdleAnimations.end() ? kNone : found->second;
}

// The order of the steps matters. The end of a face animation clears the reaction flag first, and
// the turn to the camera comes before the frozen check, so a frozen character can still turn.
void CharacterAnimation::Update() {
    if (animControl && !animControl->isPlaying2D()) playingReaction = false;
    if (resetRotation) TurnBackToCamera();
    if (isFrozen || isZooming) return;
    // While the child paints, nothing new starts unless the head is zoomed.
    if (Game::menuState == MenuState::Paint && Game::gameState != GameState::ZoomedInHead) return;

    // The comparison is strict: with a gap of 3 the idle starts once the timer has gone past 3
    // seconds.
    if (timeSinceLastIdle > static_cast<float>(timeUntilNextIdle) && !playingReaction) {
        const Animations3DSet& idles = IdleSet();
        // An empty set (a catalogue without those rows) plays nothing; the wait starts again.
        if (!idles.empty() && animControl) {
            animControl->Play3D(DrawRow(idles), false);
            playingIdleAnim = true;
        }
        // Resetting even when nothing was played avoids trying again on the very next frame.
        ResetIdleTimer();
    } else if (!playingIdleAnim && !playingReaction && !isRotating) {
        // Time counts only while no idle, reaction or spin is running, so the gap measures quiet
        // time between performances.
        timeSinceLastIdle += engine::Time::deltaTime();
    }

    // From here on the rig's clip has ended, so whatever was performing is over and the flags can
    // be cleared.
    if (!anim || anim->isPlaying()) return;
    playingIdleAnim = false;
    playingReaction = false;
    // Zoomed views get no still row.
    if (Game::gameState != GameState::EditCharacter || !animControl) return;
    const auto still = stillAnimations.find(GameState::EditCharacter);
    if (still != stillAnimations.end() && !still->second.empty()) animControl->Play3D(DrawRow(still->second), false);
}

// Turns the two draws into a table key without drawing itself, so the same input gives the same
// answer. For "ArmL", draws of 40 and 50 give "ArmL", 40 and 12 give "Full", and a first draw of
// 90 gives nothing. An unknown part gives nothing even when the second draw would choose "Full".
std::optional<std::string> CharacterAnimation::ReactionKey(const ReactionTable& table, std::string_view bodyPart,
                                                           int firstDraw, int secondDraw) {
    if (firstDraw > kNoReactionAbove) return std::nullopt;
    if (table.find(bodyPart) == table.end()) return std::nullopt;
    if (secondDraw <= kFullAtOrBelow) return std::string("Full");
    return std::string(bodyPart);
}

// Plays a reaction to an edit of the given part, or makes way for an idle instead.
void CharacterAnimation::PlayReaction(const std::string& bodyPart) {
    const int first = engine::Random::Range(0, 100);
    if (first > kNoReactionAbove) {
        engine::Debug::Log("No reaction");
        // Puts the timer past its limit, for example 5 against a gap of 4, so an idle can start at
        // the next Update that gets that far.
        timeSinceLastIdle = static_cast<float>(timeUntilNextIdle) + 1.0f;
        return;
    }
    // Whether the part is known is asked of the full table ("None", a zoom-out without an edit,
    // is not), before the second draw.
    if (reactionAnimations.find(bodyPart) == reactionAnimations.end()) return;
    // Set before the row is chosen; it stops Update from starting an idle over the reaction.
    playingReaction = true;
    const int second = engine::Random::Range(0, 100);
    const ReactionTable& table = engine::GameObject::FindWithTag("Eye") ? reactionAnimations : reactionAnimationsNoEyes;
    // The key comes from the full table and the rows from the table that fits the character's
    // eyes.
    const auto key = ReactionKey(reactionAnimations, bodyPart, first, second);
    const auto rows = key ? table.find(*key) : table.end();
    if (rows == table.end() || rows->second.empty() || !animControl) return;
    animControl->Play3D(DrawRow(rows->second), true);
    ResetIdleTimer();
}

// Reads the view from Game::gameState, so the new view must be set before this is called.
void CharacterAnimation::PlayCharacterPose() {
    ResetIdleTimer();
    const auto start = poseStartAnimations.find(Game::gameState);
    if (start == poseStartAnimations.end()) {
        engine::Debug::Log(std::string("No pose start animation found for ") + ToString(Game::gameState));
        return;
    }
    // The legs go straight into their loop.
    const Animations3DRow row = Game::gameState == GameState::ZoomedInLegs ? Animation3D::PoseLegsLoop : start->second;
    if (row && animControl) animControl->Play3D(row, false);
}

// The view being left is passed in because Game::gameState may already hold the new one. Leaving
// EditCharacter plays nothing, as it has no pose to end.
void CharacterAnimation::StopCharacterPose(GameState prevGameState) {
    ResetIdleTimer();
    if (prevGameState == GameState::EditCharacter) return;
    const auto stop = poseStopAnimations.find(prevGameState);
    if (stop != poseStopAnimations.end() && stop->second && animControl) animControl->Play3D(stop->second, false);
}

// Holds the character in the pose clip named after the part: "Head" asks for "PoseHeadFreeze". A
// second call while frozen is ignored, so the first pose stays until ResumeAnimation. The flag is
// set even without a rig, which still keeps Update from starting rows.
void CharacterAnimation::FreezeAnimationInPose(const std::string& part) {
    if (isFrozen) return;
    isFrozen = true;
    if (!anim) return;
    const std::string clip = "Pose" + part + "Freeze";
    if (anim->HasClip(clip)) anim->CrossFade(clip);
    else engine::Debug::LogWarning("The rig has no clip " + clip + ": the pose is held as it stands");
}

void CharacterAnimation::ResumeAnimation() {
    if (!isFrozen) return;
    isFrozen = false;
    // Stopping the clip lets the next unfrozen Update see the player as idle and choose something
    // new.
    if (anim) anim->Stop();
}

// Builds the clip names from the number: 2 gives "Rotate2Start", "Rotate2Loop" and "Proud_1". Out
// of range numbers are clamped, so 0 is treated as 1. The expression list must have an entry for
// every number up to kRotationAnimations.
CharacterAnimation::SpinClips CharacterAnimation::SpinFor(int index) {
    static const char* const kExpressions[] = {"Disappointed_1", "Proud_1", "Pleased_1"};
    const int i = std::clamp(index, 1, kRotationAnimations);
    const std::string stem = "Rotate" + std::to_string(i);
    return {stem + "Start", stem + "Loop", kExpressions[i - 1]};
}

void CharacterAnimation::PlayStartRotation() {
    isRotating = true;
    // The added 1 makes the last spin reachable, since Range excludes its upper bound.
    rotationAnimIndex = engine::Random::Range(1, kRotationAnimations + 1);
    const SpinClips spin = SpinFor(rotationAnimIndex);
    if (anim) {
        anim->CrossFade(spin.start, 0.1f);
        // Queued so that the loop follows the start clip instead of replacing it.
        anim->PlayQueued(spin.loop);
    }
    rotationExpr = spin.expression;
    if (animControl) {
        animControl->AnimateEyes(rotationExpr);
        animControl->AnimateMouth(rotationExpr);
    }
}

// Ends the spin begun by PlayStartRotation; clearing isRotating lets the idle timer count again
// once the reaction is over.
void CharacterAnimation::PlayRotationReaction() {
    isRotating = false;
    playingReaction = true;
    if (!rotationReactionAnimations.empty() && animControl)
        animControl->Play3D(DrawRow(rotationReactionAnimations), false);
}

// Shows one of three expressions on the touched part and schedules its reverse, so the face
// returns afterwards. Eyes and eyebrows go back after 0.85 seconds. A mouth goes back after 0.8,
// with a blink of the eyes between 0.4 and 0.65 and a voice. Other tags show nothing.
void CharacterAnimation::PlayFaceReaction(const std::string& tag) {
    const std::string e = kFaceReactions[random.Next() % 3];
    const std::string r = AnimControl::ReverseName(e);
    if (!animControl) return;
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

// Three expressions have voices; any other name, an empty list or a missing audio manager leaves
// it silent.
void CharacterAnimation::PlayVoice(const std::string& mouthAnim) {
    const AudioClipList* clips = mouthAnim == "Happy_1"       ? &happyClips
                                 : mouthAnim == "Surprised_1" ? &surprisedClips
                                 : mouthAnim == "Pleased_1"   ? &pleasedClips
                                                              : nullptr;
    if (!clips || clips->empty()) return;
    const auto& clip = (*clips)[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(clips->size())))];
    if (auto manager = VumoAudio::AudioManager::Instance()) manager->Play(clip);
}

// Draws without putting back, so all rows are played before the bag is filled again. With six
// ending rows, six calls from a full bag play six different ones; the seventh may repeat the
// sixth. Returns "Box_" followed by the row's clip name, or an empty string when there are no rows
// at all.
std::string CharacterAnimation::PlayBoxRow(Animations3DSet& bag, const Animations3DSet& all) {
    if (bag.empty()) bag = all;
    if (bag.empty()) return {};
    const size_t i = static_cast<size_t>(engine::Random::Range(0, static_cast<int>(bag.size())));
    // Copied before the erase, which would leave a reference into the bag pointing at something
    // else.
    const Animations3DRow row = bag[i];
    bag.erase(bag.begin() + static_cast<std::ptrdiff_t>(i));
    if (bag.empty()) bag = all;
    if (animControl) animControl->Play3D(row, false);
    return "Box_" + row->anim3D;
}

// Freezes first so that Update starts no idle or still row over the box scene; the freeze lasts
// until ResumeAnimation. The character is turned to the front at once, and a turn still under way
// is cancelled.
std::string CharacterAnimation::PlayIntroAnimation() {
    isFrozen = true;
    resetRotation = false;
    transform()->SetLocalRotation(engine::Quat::identity);
    transform()->SetEulerAngles({0.0f, 180.1f, 0.0f});
    return PlayBoxRow(randomBoxCharInAnimations, boxCharInAnimations);
}

std::string CharacterAnimation::PlayOutroAnimation() {
    isFrozen = true;
    // Unlike the intro, the turn is left to Update, which carries it out over several frames even
    // while frozen.
    resetRotation = true;
    return PlayBoxRow(randomBoxCharOutAnimations, boxCharOutAnimations);
}

} // namespace Dolbo

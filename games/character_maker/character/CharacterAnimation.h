// CharacterAnimation: the character's animation director, on the scene object "Character" beside
// its AnimControl. It decides which catalogue row (Animation3D.h) the character plays and when:
// breathing while nothing else plays on the whole character, an idle after a few seconds of
// stillness, a reaction when the camera comes back from an edited part, a pose held while a part
// is zoomed (frozen while a stroke or sticker is under the finger), a spin clip and a dizzy
// reaction around a flick of the drag rotation, a face pulled when an eye, eyebrow or mouth is
// placed, and the box's climb-out and goodbye clips. Rows go through AnimControl::Play3D; the
// freeze and spin clips go straight to the rig's clip player.
//
// The box (AnimateBox) lies above this floor: PlayIntroAnimation and PlayOutroAnimation answer the
// name of the box clip that matches the row they started ("Box_" + the row's clip), which the box
// plays. The editor controller, the gesture router, painting, stickers, face parts, the drag
// rotation and the photo reach the director through its operations and its public flags.
//
// Draws: every draw but the face reaction's uses the engine's random stream (engine::Random), so
// a seeded stream replays them; the face reaction draws from the director's own stream.
#pragma once

#include "games/character_maker/Export.h"

#include "games/character_maker/base/GameEnums.h"
#include "games/character_maker/character/AnimControl.h"

#include "engine/anim/Animation.h"
#include "engine/core/Component.h"
#include "engine/core/Random.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Dolbo {

class GAMES_CHARACTER_MAKER_API CharacterAnimation : public engine::Component {
public:
    // A reaction table: rows by body-part word ("Full", "Head", "Body", "ArmL", "ArmR", "LegL",
    // "LegR"); a repeated row weighs the uniform draw.
    using ReactionTable = std::map<std::string, Animations3DSet, std::less<>>;

    // The rig's clip player ("friends_rig"), shared with the drag rotation; set at start, cleared
    // by the game's static reset.
    static inline engine::Ref<engine::Animation> anim;
    engine::Ref<AnimControl> animControl;

    // The tables, built at start from the catalogue's entries (rows the catalogue lacks are left
    // out, so a set may be shorter or empty; an empty one plays nothing).
    std::map<GameState, Animations3DSet> stillAnimations; // only EditCharacter's is played (7 rows)
    std::map<GameState, Animations3DRow> poseStartAnimations, poseStopAnimations;
    std::map<GameState, Animations3DSet> poseIdleAnimations;
    // The full table serves with and without a mouth, the no-eyes table without eyes.
    ReactionTable reactionAnimations, reactionAnimationsNoEyes;
    Animations3DSet idleAnimations;             // 39 rows, with a mouth on the face
    Animations3DSet idleAnimationsNoMouth;      // 27 rows, without one
    Animations3DSet idleAnimationsTutorial;     // 8 rows, until the first zoom
    Animations3DSet idleAnimationsPaintMenu;    // the standby row
    Animations3DSet rotationReactionAnimations; // 12 dizzy rows
    Animations3DSet boxCharInAnimations;        // 8 climb-outs
    Animations3DSet boxCharOutAnimations;       // 6 goodbyes
    // The box's draw bags: each row once before any repeats, refilled when empty.
    Animations3DSet randomBoxCharInAnimations, randomBoxCharOutAnimations;

    // The voices of the face reactions, set in the scene.
    AudioClipList happyClips;
    AudioClipList surprisedClips;
    AudioClipList pleasedClips;

    static constexpr int kRotationAnimations = 3; // "Rotate1Loop" .. "Rotate3Loop"
    static constexpr const char* kFaceReactions[3] = {"Happy_1", "Surprised_1", "Pleased_1"};

    // Idle timing, seconds: an idle starts once more than timeUntilNextIdle of still time passed.
    float timeSinceLastIdle = 0.0f;
    int timeUntilNextIdle = 5;
    bool playingIdleAnim = false;
    bool playingReaction = false;
    // Written directly by the editor, the box and the photo.
    bool resetRotation = false;
    bool isZooming = false;
    bool isRotating = false;
    bool isTutorial = true;
    bool isFrozen = false;
    int rotationAnimIndex = 1;
    std::string rotationExpr;

    // The face reaction's own stream.
    engine::RandomStream random;

    // A zoom back to the whole character completed, with the part edited ("None": no edit).
    void PlayReaction(const std::string& bodyPart);
    // A zoom into a part starts (Game::gameState is the zoomed one) / zooms back out of `prevGameState`.
    void PlayCharacterPose();
    void StopCharacterPose(GameState prevGameState);
    // A stroke or stamp gesture begins on a part (a pose word, "Head"...): hold "Pose<part>Freeze".
    void FreezeAnimationInPose(const std::string& part);
    // A finger lifted: let go of a held pose (stops every clip of the rig).
    void ResumeAnimation();
    // The drag rotation's flick starts a spin clip with its face; a spin that died out turns dizzy.
    void PlayStartRotation();
    void PlayRotationReaction();
    // A face part was placed: the tag of its object ("Eye", "Eyebrow", "Mouth"; others: nothing).
    void PlayFaceReaction(const std::string& tag);
    // Plays a voice of the face reaction's expression ("Happy_1", "Surprised_1", "Pleased_1").
    void PlayVoice(const std::string& mouthAnim);
    // The box slides in / out: freezes the director, draws a row from its bag and plays it; answers
    // the box clip to play with it ("Box_" + the row's clip), empty when there is no row to draw.
    std::string PlayIntroAnimation();
    std::string PlayOutroAnimation();
    void ResetRotation() { resetRotation = true; }
    void ResetIdleTimer();
    // The renderers of the six body parts "ArmL", "ArmR", "Body", "Head", "LegL", "LegR".
    void HideCharacter();
    void ShowCharacter();
    void ZoomStarted() { isZooming = true; }
    void ZoomEnded() { isZooming = false; }
    bool Zooming() const { return isZooming; }

    // The reaction's two draws (0 to 99 each): the key whose rows play, none when the first draw
    // is above 85 ("No reaction") or the part has no entry in `table`.
    static std::optional<std::string> ReactionKey(const ReactionTable& table, std::string_view bodyPart, int firstDraw,
                                                  int secondDraw);
    // The clip and face of spin `index` (1 to 3): "Rotate<i>Start", "Rotate<i>Loop" and the
    // expression ("Disappointed_1", "Proud_1", "Pleased_1").
    struct SpinClips {
        std::string start, loop, expression;
    };
    static SpinClips SpinFor(int index);

    static void CleanStaticVariables();

    void Start() override;
    void Update() override;

    // Registers the operations other objects reach by name ("FreezeAnimationInPose").
    static void RegisterMessages();

private:
    void BuildTables();
    void TurnBackToCamera();
    const Animations3DSet& IdleSet() const;
    std::string PlayBoxRow(Animations3DSet& bag, const Animations3DSet& all);
};

} // namespace Dolbo

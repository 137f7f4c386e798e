// CharacterAnimation: a stand-in for the character's animation director with only what the
// editor, painting, stickers and face parts call of it, on the scene object "Character" beside its
// AnimControl. It keeps the character alive with the still rows when nothing plays on the whole
// character, holds a pose while a part is zoomed, reacts to an edit when the camera comes back,
// pulls a face when a face part is placed and turns back to face the camera when asked. Timed
// idles, spins and the box belong to the full director.
#pragma once

#include "games/character_maker/Export.h"

#include "games/character_maker/base/GameEnums.h"
#include "games/character_maker/character/AnimControl.h"

#include "engine/anim/Animation.h"
#include "engine/core/Component.h"

#include <string>

namespace Dolbo {

class GAMES_CHARACTER_MAKER_API CharacterAnimation : public engine::Component {
public:
    // The rig's clip player ("friends_rig"), shared with the drag rotation; set at start.
    static inline engine::Ref<engine::Animation> anim;
    engine::Ref<AnimControl> animControl;

    // Written directly by the editor.
    bool isZooming = false;
    bool isRotating = false;
    bool isTutorial = true;
    bool isFrozen = false;
    bool resetRotation = false;
    bool playingIdleAnim = false;
    bool playingReaction = false;

    // The voices of the face reactions, set in the scene.
    AudioClipList happyClips;
    AudioClipList surprisedClips;
    AudioClipList pleasedClips;

    // A zoom back to the whole character completed, with the part edited ("None": no edit).
    void PlayReaction(const std::string& bodyPart);
    // A zoom into a part starts (Game::gameState is the zoomed one) / zooms back out of `prevGameState`.
    void PlayCharacterPose();
    void StopCharacterPose(GameState prevGameState);
    // A stroke or stamp gesture begins on a part ("Head"...): hold the pose "Pose<part>Freeze".
    void FreezeAnimationInPose(const std::string& part);
    // A finger lifted: let go of a held pose.
    void ResumeAnimation();
    // A face part was placed: the tag of its object ("Eye", "Eyebrow", "Mouth").
    void PlayFaceReaction(const std::string& tag);
    // Plays a voice of the face reaction's expression ("Happy_1", "Surprised_1", "Pleased_1").
    void PlayVoice(const std::string& mouthAnim);
    void ResetRotation() { resetRotation = true; }
    void ZoomStarted() { isZooming = true; }
    void ZoomEnded() { isZooming = false; }
    bool Zooming() const { return isZooming; }

    static void CleanStaticVariables();

    void Start() override;
    void Update() override;
};

} // namespace Dolbo

// CharacterAnimation: a stand-in for the character's animation director with only what the
// editor, painting, stickers and face parts call of it. It keeps the character alive with the
// still set when nothing plays, holds a pose while a part is zoomed, pulls a face when a face part
// is placed and turns back to face the camera when asked. The idle choice, the reactions to edits,
// spins and the box are the full director's (a later part).
#pragma once

#include "games/character_maker/Export.h"

#include "games/character_maker/character/AnimControl.h"

#include "engine/anim/Animation.h"
#include "engine/core/Component.h"

#include <functional>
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

    // The editor's view as the director needs it, filled by the scene: whether the whole character
    // is shown (not a zoomed part) and the zoomed view's name ("ZoomedInHead"...). Empty: whole.
    std::function<std::string()> currentGameState;

    // A zoom back to the whole character completed, with the part edited ("None": no edit).
    void PlayReaction(const std::string& bodyPart);
    // A zoom into a part starts (the game state is the zoomed one) / zooms back out of `prevGameState`.
    void PlayCharacterPose();
    void StopCharacterPose(const std::string& prevGameState);
    // A stroke or stamp gesture begins on a part ("Head"...): hold the pose "Pose<part>Freeze".
    void FreezeAnimationInPose(const std::string& part);
    // A finger lifted: let go of a held pose.
    void ResumeAnimation();
    // A face part was placed: the tag of its object ("Eye", "Eyebrow", "Mouth").
    void PlayFaceReaction(const std::string& tag);
    void ResetRotation() { resetRotation = true; }
    void ZoomStarted() { isZooming = true; }
    void ZoomEnded() { isZooming = false; }
    bool Zooming() const { return isZooming; }

    static void CleanStaticVariables();

    void Start() override;
    void Update() override;
};

} // namespace Dolbo

// FacePlayer: keeps a friend character's flat face parts in step with its 3D clips; the character
// maker's editor and the home menu's character preview each run it through their own component
// over it (AnimControl), which picks where the row's sounds go. Play3D starts a
// catalogue row (Animations3DClass.h) on the rig's clip player; then, frame by frame, each key of
// the row's eye and mouth tracks plays its expression on every eye, eyebrow and mouth sprite once
// its time has passed (real, unscaled time since Play3D), and the row's sound plays once its delay
// has passed, a voice only while the character has a mouth. Single expressions can be played on
// request. It knows no editor: the host's directors and editor call it.
//
// Expression names: HAPPY "Happy_1", DISAPPOINTED "Disappointed_1", BLINK "Blink_1", SURPRISED
// "Surprised_1", PROUD "Proud_1", PLEASED "Pleased_1"; NEUTRAL plays the key before it backwards
// (ReverseName: "Blink_1" -> "BlinkReverse_1"). A sprite plays an expression through its own clip
// "<object name>_<expression>" ("Eye_7_Blink_1"); a sprite without that clip keeps its frame.
//
// The completion handlers are kept as they are and not set on the sprites: the sprite search
// clears every sprite's completion callback, so playingEyeAnim and playingMouthAnim stay set from
// the first expression on. The director's idle timing is built around that (its reactions end
// when the clip player stops, not when a face part's clip ends).
#pragma once

#include "framework/presentation/Export.h"

#include "framework/presentation/Characters/CatalogueRow.h"

#include "engine/anim/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/render/SpriteAnimator.h"

#include <string>
#include <string_view>
#include <vector>

namespace VumoCharacters {

class FRAMEWORK_PRESENTATION_API FacePlayer : public engine::Component {
public:
    // The rig's clip player: on the child "friends_rig" in the editor's scene (its name holds
    // "EditCharacter"), else on this object.
    engine::Ref<engine::Animation> anim;
    // The main camera's audio source, where PlayRowSound plays unless the host sends it elsewhere.
    engine::Ref<engine::AudioSource> myAudio;
    engine::Ref<engine::AudioClip> thisClip;
    // The sprites of the face parts (FaceStampPaint) at or below this object found by the last
    // search, by their objects' tags "Eye", "Eyebrow" and "Mouth"; noses are left out.
    std::vector<engine::Ref<engine::SpriteAnimator>> eyes;
    std::vector<engine::Ref<engine::SpriteAnimator>> eyebrows;
    std::vector<engine::Ref<engine::SpriteAnimator>> mouths;
    // The row being played (null before the first Play3D) and when it started, in seconds of
    // real time since start-up.
    Animations3DRow currAnim3D;
    double currAnimStartTime = 0;
    // Which keys of the current row's tracks have fired, one flag per key of each track.
    std::vector<bool> hasPlayedEyes;
    std::vector<bool> hasPlayedMouth;
    bool hasPlayedSound = false;
    // The expression name of each key of the current row's tracks.
    std::vector<std::string> anim2DEyes;
    std::vector<std::string> anim2DMouth;
    std::string currReverseAnim;
    bool playingMouthAnim = false;
    bool playingEyeAnim = false;
    std::string lastMouthAnim;
    std::string lastEyeAnim;

    // Starts a row: cross-faded over its fadeTime, or queued behind the clip playing. A row whose
    // clip the rig lacks is refused with an error line and changes nothing.
    void Play3D(const Animations3DRow& theAnim, bool queued);
    // Plays one expression now on every eye and eyebrow sprite (blinks on eyes only), or on every
    // mouth sprite.
    void AnimateEyes(const std::string& anim2d);
    void AnimateMouth(const std::string& anim2d);
    // Routines for the caller to run: wait `delay` seconds of scaled time, then play the expression.
    engine::Routine AnimateEyesWithDelay(std::string exp, float delay);
    engine::Routine AnimateMouthWithDelay(std::string exp, float delay);
    // Returns eyes and mouth to rest by playing the last expressions backwards (once).
    void Reset2DAnim();
    // The current row's clip name, "none" before the first row.
    std::string GetCurrent3DAnimation() const;
    bool isPlaying2D() const { return playingMouthAnim || playingEyeAnim; }
    // Clear the playing flags when a reverse clip completes (not registered with the sprites).
    void EyeAnimationHasCompleted(engine::SpriteAnimator& sprite, const std::string& clipId);
    void MouthAnimationHasCompleted(engine::SpriteAnimator& sprite, const std::string& clipId);

    // The 2D expression name of a key value (NEUTRAL has none of its own: "").
    static std::string ExpressionName(Expressions e);
    // "Happy_1" -> "HappyReverse_1": the text before the first "_", "Reverse_", the text between
    // the first and the second "_".
    static std::string ReverseName(std::string_view name);
    // The expression names of a track's keys, a NEUTRAL taking the reverse of the name before it
    // ("" for a track that starts with NEUTRAL, which plays nothing).
    static std::vector<std::string> TrackNames(const std::vector<Expressions>& track);
    // Plays "<object name>_<expression>" on each sprite that has that clip; the others keep their frame.
    static void PlayOnSprites(const std::vector<engine::Ref<engine::SpriteAnimator>>& sprites,
                              const std::string& anim2d);

    void Awake() override;
    void Start() override;
    void Update() override;

protected:
    // Plays the row's drawn sound: a one-shot on the main camera's audio source; a host may send
    // it through its own sound front.
    virtual void PlayRowSound(const engine::Ref<engine::AudioClip>& clip);

private:
    void FindEyeSprites();
    void FindMouthSprites();
    void Setup2DAnim();
    void StepSound(double elapsed);
};

} // namespace VumoCharacters

// SpriteAnimsHelper: named animations for a flat figure. Each name is a range of the figure's
// numbered frames (AtlasSpriteAnimation) with its own speed, looping and sounds tied to single
// frames. The component runs the frames on its own clock in game time, catching up after a long
// frame (every frame passed fires its sounds, only the last is drawn), scrubs to a fraction of an
// animation, can play random animations at random intervals, loads a high-resolution material on
// tall screens and scales the figure so that one texture pixel is one pixel of the design screen.
//
// A frame's sounds fire when the animation leaves that frame, and the first frame's also when the
// animation is selected. While the game says so (SetSilentWhile: an animal being picked, the
// loader showing) frames advance without sounds.
//
// Authored lists are checked where they are used: a range without a positive frame rate, or a
// figure without ranges, is logged once and does not play; no frame outside the figure's frames is
// read and nothing divides by zero.
//
// PlaySoundAnimEvent plays one sound from an animation event; AtlasAssetData lists an atlas's
// frames by name (authored, read by nothing in the game).
#pragma once

#include "games/animal_doctor/Export.h"

#include "games/animal_doctor/kit/AtlasSprites.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/ScriptableObject.h"

#include <nlohmann/json_fwd.hpp>

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Pawlo {

class GAMES_ANIMAL_DOCTOR_API SpriteAnimsHelper : public engine::Component {
public:
    struct AudioEvent {
        // One is chosen at random each time.
        std::vector<engine::Ref<engine::AudioClip>> SoundClips;
        // Their names as the scene data gives them (ReadFrameRanges), resolved by the scene.
        std::vector<std::string> SoundClipNames;
        int TriggerFrame = 0;
        float CustomVolume = 1.0f;
        float CustomPitch = 1.0f;
        // Whose settings are used; the figure's own audio source when none is set at creation.
        engine::Ref<engine::AudioSource> CustomAudioSource;
    };
    struct AnimationFrameRange {
        std::string AnimationName;
        int AnimStartFrame = 0;
        int AnimEndFrame = 0;
        bool AnimLoop = false;
        int AnimFPS = 16;
        std::vector<AudioEvent> AudioEvents;
    };

    // What content may give: frame numbers run from 0 to kLastFrame, rates up to kMostFPS, and a
    // figure holds at most kMostRanges ranges of at most kMostSounds sounds of kMostClips clips.
    static constexpr int kLastFrame = 9999;
    static constexpr int kMostFPS = 1000;
    static constexpr int kMostRanges = 256;
    static constexpr int kMostSounds = 64;
    static constexpr int kMostClips = 64;

    float baseOrthoSize = 5.0f;
    float baseTargetScreenHeight = 1136.0f;
    float customScale = 1.0f;
    std::vector<AnimationFrameRange> AtlasAnimations;
    bool makePixelPerfect = true;
    bool playRandomAnimations = false;
    // Least and most seconds between random animations.
    std::array<float, 2> randomAnimTimings{1.0f, 3.0f};
    std::string PlayAutomaticAnim;
    bool PlayAutomaticAnimBool = false;
    bool LoadMaterial = false;
    // Scoped resource path of the material, without extension; gets "_HD" on tall screens.
    std::string LoadMaterialName;
    engine::Ref<AtlasSpriteAnimation> MyAnim;
    std::string currentAnimName;
    int currentAnimIndex = 0;
    int startFrame = 0;
    int endFrame = 0;
    bool loop = false;
    float fps = 16.0f;
    float inverseFPS = 0.0625f;
    bool reversed = false;
    bool isPlaying = false;
    int currentFrame = 0;
    // Game time at which the next frame is due.
    float nextTimeToAdvance = 0.0f;

    // Creation: material, frames, pixel scale, then the random player, the automatic animation or
    // the first animation selected on the frame shown.
    void Awake() override;
    void Update() override;

    // Starts an animation (-1: at its first frame). Whether the figure is active and now playing.
    bool Play(const std::string& animName, int startFromFrame = -1, bool reverse = false);
    // Selects an animation without starting the clock; a name not in the list deactivates the
    // figure. With overrideStartFrame the frame the figure shows now stays current.
    void SetAnimation(const std::string& animName, bool reverse = false, bool overrideStartFrame = false);
    void Stop() { isPlaying = false; }
    // Shows that frame at once, without sounds.
    void SetFrame(int setFrame);
    // Steps that many frames by hand, showing each and firing its sounds.
    void AdvanceAnimation(int steps);
    // Shows the frame at a fraction of the current animation; true on its last frame.
    bool ShowFramePercent(float percent, bool floorIt);
    bool FindAnimation(const std::string& animName) const;
    float GetLengthSeconds(const std::string& animName = {}) const;
    int GetLengthFrames(const std::string& animName = {}) const;
    int GetCurrentFrame() const { return currentFrame; }
    // The random player: a timed sequence that runs until the figure goes.
    engine::Routine RandomAnims();

    // Called for every frame sound fired, after it is handed to the audio manager.
    std::function<void(const AudioEvent&, const engine::Ref<engine::AudioClip>&)> onSound;

    // While `query` answers true, frames advance without sounds (empty: never). A static of the
    // game, put back on leaving.
    static void SetSilentWhile(std::function<bool()> query);
    static bool SoundsSilenced();
    // The scale at which one texture pixel covers one pixel of the design screen.
    static float PixelPerfectScale(float baseOrthoSize, float baseTargetScreenHeight, float customScale);
    // The material path for a screen of that height: "_HD" added above 1024 pixels.
    static std::string MaterialPathFor(const std::string& name, int screenHeight);

private:
    void ShowFrameWithSounds(bool show);
    bool StepOnce();
    const AnimationFrameRange* Current() const;
    // False, logged once per figure, when the current range cannot run on a clock.
    bool Playable();

    bool m_EmptyLogged = false;
    bool m_RateLogged = false;
};

// Reads a figure's ranges from scene data: an array of objects with "AnimationName",
// "AnimStartFrame", "AnimEndFrame", "AnimLoop", "AnimFPS" and "AudioEvents" (objects with
// "SoundClips" (names), "TriggerFrame", "CustomVolume", "CustomPitch"); a field left out keeps
// its default. Anything else (not an array, a field of the wrong kind, a frame below 0 or past
// kLastFrame, a rate above kMostFPS, more ranges, sounds or clips than a figure holds) refuses the
// whole table: false, with the reason (the range, the field and the number) in `error`, which the
// caller logs. A frame rate of 0 or below is kept: the range is refused only when played.
GAMES_ANIMAL_DOCTOR_API bool ReadFrameRanges(const nlohmann::json& table,
                                             std::vector<SpriteAnimsHelper::AnimationFrameRange>& out,
                                             std::string& error);
// The same from JSON text (refused, with a reason, when it does not parse).
GAMES_ANIMAL_DOCTOR_API bool ReadFrameRanges(std::string_view text,
                                             std::vector<SpriteAnimsHelper::AnimationFrameRange>& out,
                                             std::string& error);

class GAMES_ANIMAL_DOCTOR_API PlaySoundAnimEvent : public engine::Component {
public:
    engine::Ref<engine::AudioClip> ClipToPlay;
    // From an animation event: plays ClipToPlay with the object's audio source's settings on a
    // pooled player; nothing without an audio source or a clip.
    void PlayAudioClip();
};

class GAMES_ANIMAL_DOCTOR_API AtlasAssetData : public engine::ScriptableObject {
public:
    std::vector<std::string> FramesKeys;
    std::vector<engine::Ref<engine::Sprite>> FramesValues;
    engine::Ref<engine::SpriteAtlas> TexturePackerAtlas;
};

} // namespace Pawlo

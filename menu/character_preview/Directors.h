// The preview's directors: AnimateCharacterStartMenu, on each of the tile's characters, draws the
// next idle from the loader's shared bag after a short rest between clips; CharacterAnimation, a
// fuller director for a lone character on the rig "friends_rig" (idle timer over a weighted idle
// list or the tutorial list, face reactions with a voice, turning back to the viewer, freezing in
// a pose, the body hidden for its first instant). The tile's rigs are "friends_rig_low_<n>", so
// the tile carries only the first.
#pragma once

#include "menu/Export.h"

#include "menu/character_preview/Animation3D.h"
#include "menu/character_preview/PreviewParts.h"

#include "engine/anim/Animation.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

#include <random>
#include <string>
#include <vector>

namespace PipkinBundle::Menu::MenuHighlights::Dolbo {

class MENU_API AnimateCharacterStartMenu : public engine::Component {
public:
    float timeToNextIdle = 0.0f;
    engine::Ref<AnimControl> animControl;

    // The bag's draw: an index in [0, count - 1), so the bag's last row comes only when it is the
    // only one left and ends every pass. -1 for an empty bag, which plays nothing.
    static int DrawIndex(int count);
    // The next row of the shared bag (refilled from the full set when empty), taken out of it;
    // null when the full set is empty too.
    static Animations3DRow DrawFromBag();

    void Start() override;
    void Update() override;
};

class MENU_API CharacterAnimation : public engine::Component {
public:
    engine::Ref<AnimControl> animControl;
    // The clip player of "friends_rig", shared by every director.
    static inline engine::Ref<engine::Animation> anim;
    std::vector<Animations3DRow> idleAnimations;
    std::vector<Animations3DRow> idleAnimationsTutorial;
    std::vector<Animations3DRow> idles;
    std::vector<engine::Ref<engine::AudioClip>> happyClips, surprisedClips, pleasedClips;
    std::vector<std::string> faceReactionAnimations{"Happy_1", "Surprised_1", "Pleased_1"};
    float timeSinceLastIdle = 0.0f;
    int timeUntilNextIdle = 5;
    bool playingIdleAnim = false;
    bool resetRotation = false;
    bool isZooming = false, isRotating = false, isTutorial = true, isFrozen = false;

    // The weighted idle list (39 slots) and the tutorial list (8), from the catalogue.
    static std::vector<Animations3DRow> WeightedIdles();
    static std::vector<Animations3DRow> TutorialIdles();

    void PlayFaceReaction(const std::string& tag);
    void PlayCharacterPose();
    void FreezeAnimationInPose(const std::string& part);
    void ResumeAnimation();
    void ResetRotation() { resetRotation = true; }
    void ZoomStarted() { isZooming = true; }
    void ZoomEnded() { isZooming = false; }
    bool Zooming() const { return isZooming; }

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void ShowBody(bool shown);
    void PlayVoice(const std::string& clip);
    std::mt19937 m_Random;
};

} // namespace PipkinBundle::Menu::MenuHighlights::Dolbo

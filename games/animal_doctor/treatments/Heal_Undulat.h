// The budgie's treatment: a lump of chewing gum sticks to the bird's beak. The child takes the gum
// at its grab spot and pulls a strand out of it; stretched far enough (the snap distance, a fifth of
// the screen's height or so) the strand snaps: a piece of the lump comes away with a splat, the bird
// hops and chirps, sits a little higher and the lump shows one size smaller. After the last pull
// the bird flies off with a long chirp and the game goes on to the feeding. Let go too early, the
// strand springs back into the lump.
//
// The strand is four transforms: its root at the beak turns towards the finger, its tip follows
// the finger, its middle thins as it stretches; the grab spot is where the child must touch. The
// bird and the lump play legacy clips "Select", "Idle" and "Fly". Every sound plays on the
// controller's own audio source.
//
// Authored lists are checked where they are read: a lump size, a height or a chirp missing for a
// count of pulls is logged once per list and skipped, never read past its end.
#pragma once

#include "games/animal_doctor/Export.h"

#include "games/animal_doctor/kit/Touchable_Abstract.h"

#include "engine/anim/Animation.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"

#include <string>
#include <vector>

namespace engine {
class ParticleSystem;
}

namespace Pawlo {

class GAMES_ANIMAL_DOCTOR_API Heal_Undulat : public Touchable_Abstract {
public:
    static constexpr const char* kSelect = "Select";
    static constexpr const char* kIdle = "Idle";
    static constexpr const char* kFly = "Fly";
    static constexpr const char* kPlayIdle = "PlayIdle";
    // The snap distance is the world height of the point this far up the screen's left edge.
    static constexpr float kPullScreenShare = 0.21f;
    // The spring-back's length and the delay of its sound.
    static constexpr float kGoBackTime = 0.25f;
    static constexpr float kGoBackSoundDelay = 0.15f;
    // The pitches of the grab, the spring-back and everything else.
    static constexpr float kPickPitch = 0.6f, kGoBackPitch = 0.75f;
    // The long chirp comes this long into the flight; the switch at least this long after it.
    static constexpr float kChirpLongAfter = 0.75f, kLeastAfterChirp = 1.0f;
    static constexpr float kFlyFade = 0.3f;
    // The particles burst in front of everything else at this depth.
    static constexpr float kBurstDepth = -1.0f;

    engine::Ref<engine::GameObject> TuggummiObj;
    engine::Ref<engine::Transform> BirdTransform;
    engine::Ref<engine::Transform> TuggummiRootJoint;
    engine::Ref<engine::Transform> TuggummiSpetsJoint;
    engine::Ref<engine::Transform> TuggummiGrabSpot;
    engine::Ref<engine::Transform> TuggummiScaleJoint;
    // The lump in its sizes: element k shows while k + 1 pulls remain.
    std::vector<engine::Ref<engine::GameObject>> BigGumParts;
    // The bird's height offset for k + 1 pulls remaining.
    std::vector<float> birdHeighOffsets;
    engine::Ref<engine::ParticleSystem> GumParticle;
    engine::Ref<engine::ParticleSystem> GumSplats;
    engine::Ref<engine::Animation> BirdAnim;
    engine::Ref<engine::Animation> GumAnim;
    engine::Ref<engine::AudioClip> GumPick;
    engine::Ref<engine::AudioClip> GumSound;
    // The chirp after a snap, by the pulls still remaining.
    std::vector<engine::Ref<engine::AudioClip>> Chirps;
    engine::Ref<engine::AudioClip> ChirpLong;
    float sizeToPick = 2.0f;
    int stepsToFinish = 5;
    float distToPull = 0.0f;
    engine::Vector3 TuggummiSpetsLocalStartPos{0.0f};
    bool grabbed = false;
    bool gumBusy = false;
    engine::Vector3 birdSavePos{0.0f};
    engine::Ref<engine::AudioSource> MyAudio;

    void Start() override;
    void OnTouchBegin(const VTouchPtr& touch) override;
    void OnTouchMove(const VTouchPtr& touch) override;
    void OnTouchFinish(const VTouchPtr& touch) override;

    // Lays the strand from the root to a world point and snaps it when stretched far enough.
    void MoveTuggummi(engine::Vector3 pos);
    // One successful pull.
    void Success();

    // How far the strand is stretched now, as a share of the snap distance (0 to 1 while it holds).
    float Stretch(engine::Vector3 pos) const;
    // The snaps so far and the chirp each was followed by (null for a chirp the list lacks).
    int snaps() const { return m_Snaps; }
    const std::vector<engine::Ref<engine::AudioClip>>& chirped() const { return m_Chirped; }

private:
    engine::Routine PlayIdle(float waitTime);
    engine::Routine Chirp(float waitTime);
    engine::Routine TuggummiGoBack();
    engine::Routine FinishScene();
    void PlayBoth(const char* clip);
    float SelectLength() const;
    void ShowStrand(bool shown);
    // The list's element for that many pulls remaining, or none (logged once per list).
    engine::Ref<engine::GameObject> GumPart(int index);
    const float* HeightOffset(int index);
    engine::Ref<engine::AudioClip> ChirpFor(int index);
    void Sound(const engine::Ref<engine::AudioClip>& clip, float pitch, float delay = 0.0f);

    int m_Snaps = 0;
    std::vector<engine::Ref<engine::AudioClip>> m_Chirped;
    bool m_PartsLogged = false, m_HeightsLogged = false, m_ChirpsLogged = false;
};

// The strand's drawing: after the joints have moved each frame, its picture (drawn from its root
// on the left, `length` units long at scale 1) is laid from the root to the tip, as thick as the
// middle's scale. It lies in the plane of the screen whatever way the root turns.
class GAMES_ANIMAL_DOCTOR_API UndulatStrand : public engine::Component {
public:
    engine::Ref<engine::Transform> root, tip, middle;
    float length = 1.0f;

    void LateUpdate() override;
};

} // namespace Pawlo

// The dog's fleas. The dog fills the screen, strewn with tufts of hair; fleas come in waves, jump
// and run about on it, and the child carries them one by one into the jar at the screen's edge.
// The first wave comes by itself (two batches 0.75 s apart), the next ones are shaken out by the
// hind foot's scratch clip, whose events call SpawnBugs, BugsLaugh and Scratch. When the last
// flea of the last wave is in the jar, the jar closes with its sticker and the game goes on to
// the feeding scene with the stars.
//
//   Heal_Dog        the scene: the foot, the hair (one combined mesh), the waves and the count
//   Bug             one flea: jumps, runs, held under the finger, flung, into the jar
//   Burken          the jar: an interface element whose box on screen takes the fleas
//   FootAnimEvents  the foot's clip events, handed on to the scene
//
// Every position on the dog lies on the plane through the origin facing the camera (normal
// 0, 0, -1); a screen point is put on it along the camera's forward axis. The statics pointing at
// scene objects (HealDogInstance, the jar's) are cleared when their objects go.
#pragma once

#include "games/animal_doctor/Export.h"

#include "games/animal_doctor/kit/GUI_Element.h"
#include "games/animal_doctor/kit/SpriteAnimsHelper.h"
#include "games/animal_doctor/kit/Touchable_Abstract.h"

#include "engine/anim/Animation.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

#include <string>
#include <vector>

namespace Pawlo {

class Burken;

class GAMES_ANIMAL_DOCTOR_API Heal_Dog : public engine::Component {
public:
    static inline Heal_Dog* HealDogInstance = nullptr;

    int MaxBugsPerScratch = 3;
    int Waves = 3;
    std::vector<engine::Ref<engine::GameObject>> BugPrefabs;
    engine::Ref<engine::Material> HairMat;
    std::vector<engine::Ref<engine::Mesh>> HairMeshes;
    engine::Ref<engine::GameObject> FootPrefab;
    int Hairs = 75;
    engine::Ref<Burken> burken;
    std::vector<engine::Ref<engine::AudioClip>> fleaShouts;
    // A tuft's size: world units when authored, screen pixels once the scene has started.
    engine::Vector2 HairSize{1.0f, 1.0f};
    int ScreenHairSizeX = 0, ScreenHairSizeY = 0;
    engine::Ref<engine::Animation> FootAnim;
    int wave = 0;
    int currentBugs = 0;
    engine::Ref<engine::GameObject> HairMeshHolder;
    // Where each tuft landed on screen, and whether it found a place (the hair's own record).
    std::vector<engine::Vector2> HairScreenPoints;
    std::vector<bool> HairPlaced;
    // Whether the finish has begun (touch blocked, the jar closing).
    bool finishing = false;

    void Start() override;
    void OnDestroy() override;

    // 1 to MaxBugsPerScratch fleas, each of a random template, at `pos` under the scene root.
    void SpawnSomeBugs(const engine::Vector3& pos);
    void BugsLaugh();
    // One flea is in the jar; the last of a wave brings the next wave or the finish.
    static void BugDone();
    void NextWave();

    // The plane every position on the dog lies on, and a screen pixel put on it.
    static engine::Vector3 OnGround(engine::Vector2 pixel);

private:
    engine::Routine Sequence();
    engine::Routine FinishScene();
    void SpawnSomeHairs();
};

class GAMES_ANIMAL_DOCTOR_API Bug : public Touchable_Abstract {
public:
    enum class JumpStyle { Normal = 0, Finger = 1, Foot = 2 };

    float sizeToHit = 2.0f;
    std::vector<engine::Ref<engine::AudioClip>> JumpSounds, JarSounds, CatchSounds;
    int onScreenSize = 0;
    engine::Ref<engine::Transform> CamTransform;
    bool BugDone = false;
    engine::Ref<SpriteAnimsHelper> MyAnim;
    std::vector<engine::Ref<engine::Transform>> allObjs;
    engine::Vector3 startScale{1.0f};
    engine::Ref<engine::AudioSource> MyAudio;
    engine::Quaternion saveQRot = engine::Quat::identity;
    engine::Ref<engine::Transform> holder;
    JumpStyle curJumpStyle = JumpStyle::Foot;
    engine::Vector3 prevPos{0.0f};

    void Start() override;
    void OnDestroy() override;
    void OnTouchBegin(const VTouchPtr& touch) override;
    void OnTouchMove(const VTouchPtr& touch) override;
    void OnTouchHold(const VTouchPtr& touch) override;
    void OnTouchFinish(const VTouchPtr& touch) override;
    void MyTouchTest(const VTouchPtr& touch) override;

    // Starts a jump of that style (stopping the running jump or run), then the flea wanders on.
    void JumpToNewPos(JumpStyle style);
    // Whether a screen point lies strictly inside the jar's box.
    static bool InsideJar(engine::Vector2 pixel);

private:
    engine::Routine Wander(JumpStyle firstJump);
    engine::Routine Jump(JumpStyle style);
    engine::Routine Run();
    engine::Routine PutBugInJar();
    void MoveIt(const VTouchPtr& touch, bool storePrev);
    void SetLayers(int layer);
    engine::Vector3 RandomTarget() const;
    void PlayAnim(const std::string& name);
};

class GAMES_ANIMAL_DOCTOR_API Burken : public GUI_Element {
public:
    // Set when the jar starts, back to zero and null when it goes.
    static inline engine::Vector2 BurkOnScreenPos{0.0f};
    static inline engine::Vector2 BurkOnScreenSize{0.0f};
    static inline engine::Vector3 BurkEntrance{0.0f};
    static inline engine::Animation* BurkAnim = nullptr;
    static constexpr const char* kShakeClip = "hundBucketShake";

    engine::Ref<engine::Transform> BugEnterPos;
    engine::Ref<engine::Animation> StickerAnim;
    std::string FinishAnimName;
    engine::Ref<engine::AudioClip> OpenClip;

    void Start() override;
    void OnDestroy() override;
    // From the jar's clip: the lid's sound through the audio manager with the jar's settings.
    void OpenSound();
    // The closing sequence: the finish clip, then the sticker; ends when both have played.
    engine::Routine AnimateFinishBurk();

private:
    engine::Routine StopDefaultSoon();
    engine::Routine StickerSequence();
    float DefaultLength() const;
};

class GAMES_ANIMAL_DOCTOR_API FootAnimEvents : public engine::Component {
public:
    engine::Ref<Heal_Dog> MyOwnerScript;
    engine::Ref<engine::Transform> SpawnBugsPos;

    void SpawnBugs();
    void BugsLaugh();
    void Scratch();
    // A copy of the foot spawns at its own toes, not at the template's.
    void OnAfterInstantiate(const engine::CloneMap& map) override;
};

} // namespace Pawlo

// The snail's treatment: little worms sit about the scene on the 2-D physics, blinking and idling.
// The child drags each worm on a spring to its goal point; there the worm drops into its end place
// with a fall, the snail reacts, and a second later the worm crawls away off to the left. When every
// worm is home the game goes on to the feeding scene.
//
// Snailworm is one worm (touchable); Heal_Snigel counts them home. A worm without its goal point or
// its end place cannot be brought home: it is logged once, takes no touch and is not counted.
#pragma once

#include "games/animal_doctor/Export.h"

#include "games/animal_doctor/kit/SpriteAnimsHelper.h"
#include "games/animal_doctor/kit/Touchable_Abstract.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"

#include <functional>
#include <vector>

namespace engine {
class Collision2D;
class Rigidbody2D;
class SpringJoint2D;
} // namespace engine

namespace Pawlo {

class GAMES_ANIMAL_DOCTOR_API Snailworm : public Touchable_Abstract {
public:
    using Correct = std::function<void(float)>;
    static constexpr const char* kSnailName = "snigel";
    static constexpr const char* kSnailInteract = "snigelMinigameInteract";
    static constexpr const char* kSnailIdle = "snigelMinigameIdle";
    static constexpr const char* kSpringName = "springObj";
    static constexpr const char* kRegularIdle = "RegularIdle";
    static constexpr const char* kTurnedIdle = "TurnedIdle";
    // How fast a worm that is home crawls off to the left (world units a second).
    static constexpr float kCrawlSpeed = 1.25f;

    std::vector<engine::Ref<engine::AudioClip>> PickAudioClips, CorrectAudioClips;
    float sizeToPick = 1.0f;
    float correctDelay = 0.5f;
    float freeDrag = 6.0f, grabbedDrag = 2.0f;
    engine::Ref<engine::Transform> MoveToTransform, FinishTransform;
    engine::Ref<engine::GameObject> animal;
    engine::Ref<engine::Transform> MyTransform;
    engine::Ref<engine::AudioSource> MyAudio;
    engine::Ref<engine::Rigidbody2D> myRB2D;
    engine::Ref<engine::Transform> springT;
    engine::Ref<engine::SpringJoint2D> mySpring;
    bool busy = false;
    bool isPicked = false;
    engine::Ref<SpriteAnimsHelper> MyAnim;
    bool hasTurned = false;
    std::vector<Correct> CorrectCallback;

    // Whether the worm has both its goal point and its end place.
    bool CanGoHome() const { return MoveToTransform && FinishTransform; }
    // Whether it is home and crawling away.
    bool crawling() const { return m_Crawling; }

    void Awake() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnTouchBegin(const VTouchPtr& touch) override;
    void OnTouchMove(const VTouchPtr& touch) override;
    void OnTouchFinish(const VTouchPtr& touch) override;
    void MyTouchTest(const VTouchPtr& touch) override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;

private:
    // Plays "Turn" once and idles turned about from then on.
    void TurnAbout();
    void SpringTo(const VTouchPtr& touch);
    void Disconnect();
    engine::Routine RegularIdle();
    engine::Routine TurnedIdle(float waitTime);
    engine::Routine MoveToGoalPos();
    bool m_Crawling = false;
    bool m_MissLogged = false;
};

class GAMES_ANIMAL_DOCTOR_API Heal_Snigel : public engine::Component {
public:
    static constexpr const char* kFinishSnail = "FinishSnail";
    // Added to the last worm's delay before the feeding.
    static constexpr float kFinishWait = 3.0f;

    // Set in the scene; read by nothing.
    engine::Ref<SpriteAnimsHelper> LabyrinthAnim;
    // Every worm found at start, and how many of those that can go home are still out.
    std::vector<engine::Ref<Snailworm>> worms;
    int snailworms = 0;

    void Start() override;
    // One worm home; the last starts the finish.
    void WormsCorrect(float waitDelay);
    bool finishing() const { return m_Finishing; }

private:
    engine::Routine FinishSnail(float waitTime);
    bool m_Finishing = false;
};

} // namespace Pawlo

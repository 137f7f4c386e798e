// The mixer scene's controller (see the header).
//
// [SECTION] The mixing rule
// [SECTION] Start and the frame
// [SECTION] The tap
// [SECTION] The explosion
// [SECTION] Leaving
#include "games/elements_lab/tools/MixerController.h"

#include "games/elements_lab/creature/BlobController.h"
#include "games/elements_lab/kit/AudioManager.h"
#include "games/elements_lab/kit/Ease.h"
#include "games/elements_lab/kit/ParticleDelegate.h"
#include "games/elements_lab/kit/RoomAmbience.h"
#include "games/elements_lab/physics/Physics.h"
#include "games/elements_lab/progress/EvolutionTracker.h"
#include "games/elements_lab/progress/SceneSwitch.h"
#include "games/elements_lab/tools/MixerBigTestTube.h"
#include "games/elements_lab/tools/MixerBlobMagnet.h"
#include "games/elements_lab/tools/MixerTap.h"
#include "games/elements_lab/tools/MixerTestTube.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleSystem.h"

#include <algorithm>

namespace Zintra {

using engine::Color;

namespace {
constexpr const char* kMixerLab = "Lab";
} // namespace

// The text after the switch is reached only by a value outside the named pairs.
const char* ToString(MixerPair pair) {
    switch (pair) {
    case MixerPair::None: return "None";
    case MixerPair::Red: return "Red";
    case MixerPair::Blue: return "Blue";
    case MixerPair::Yellow: return "Yellow";
    case MixerPair::RedBlue: return "RedBlue";
    case MixerPair::RedYellow: return "RedYellow";
    case MixerPair::BlueYellow: return "BlueYellow";
    }
    return "?";
}

// [SECTION] The mixing rule ------------------------------------------------------------------------

MixerChoice MixerController::ChooseMix(float red, float blue, float yellow, BlobShapeType shape) {
    // A tube counts as poured when it holds less than the fullest one. Fills of 0.5, 0.6 and 1
    // give RedBlue. At least one tube always equals the maximum, so three can never count at once:
    // 0.2, 0.5 and 0.7 are still RedBlue. Three equal fills give None, even when all are partly
    // empty.
    const float most = std::max({red, blue, yellow});
    const bool r = red < most, b = blue < most, y = yellow < most;
    // Each pair triggers for one creature shape only; with another shape it still colours the
    // liquid but sets nothing off.
    if (r && b) return {MixerPair::RedBlue, shape == BlobShapeType::BLOB};
    if (r && y) return {MixerPair::RedYellow, shape == BlobShapeType::GAS};
    if (b && y) return {MixerPair::BlueYellow, shape == BlobShapeType::MESH};
    if (r) return {MixerPair::Red, false};
    if (b) return {MixerPair::Blue, false};
    if (y) return {MixerPair::Yellow, false};
    return {MixerPair::None, false};
}

// Pairs use the authored mix colours, single pours the tube's own colour. A tube that is not set
// falls back to NoneColor, which Update does not take as a first colour.
Color MixerController::ColourOf(MixerPair pair) const {
    auto own = [this](const engine::Ref<MixerTestTube>& tube) { return tube ? tube->Color : NoneColor; };
    switch (pair) {
    case MixerPair::RedBlue: return RedBlue;
    case MixerPair::RedYellow: return RedYellow;
    case MixerPair::BlueYellow: return BlueYellow;
    case MixerPair::Red: return own(RedTestTube);
    case MixerPair::Blue: return own(BlueTestTube);
    case MixerPair::Yellow: return own(YellowTestTube);
    case MixerPair::None: break;
    }
    return NoneColor;
}

// [SECTION] Start and the frame --------------------------------------------------------------------

MixerController::MixerController() = default;

// Copies the authored links and colours only. Subscriptions and running state are left out, so a
// copy has to go through its own Start to listen.
MixerController::MixerController(const MixerController& o)
    : SingleBehaviour<MixerController>(o), RedTestTube(o.RedTestTube), BlueTestTube(o.BlueTestTube),
      YellowTestTube(o.YellowTestTube), NoneColor(o.NoneColor), RedBlue(o.RedBlue), RedYellow(o.RedYellow),
      BlueYellow(o.BlueYellow), RedBlueYellow(o.RedBlueYellow), PourSystems(o.PourSystems),
      WaterCollider(o.WaterCollider), PrePreExplotionSystems(o.PrePreExplotionSystems),
      PreExplotionSystems(o.PreExplotionSystems), ExplotionSystems(o.ExplotionSystems), BlobMagnet(o.BlobMagnet),
      Lid(o.Lid), BigTubeBody(o.BigTubeBody), tap(o.tap), HideBackButton(o.HideBackButton) {}

// Leaves out tubes that are not set, so callers need no null checks; the order is red, blue,
// yellow.
std::vector<engine::Ref<MixerTestTube>> MixerController::Tubes() const {
    std::vector<engine::Ref<MixerTestTube>> out;
    for (const auto& tube : {RedTestTube, BlueTestTube, YellowTestTube})
        if (tube) out.push_back(tube);
    return out;
}

// Some steps count frames, not seconds, such as the big tube's overflow of 0.05 a frame, so their
// speed depends on this rate.
void MixerController::Awake() { engine::Application::SetTargetFrameRate(60); }

void MixerController::Start() {
    mAudio = gameObject()->GetComponent<engine::AudioSource>();
    sceneSwitcher = SceneSwitch::Instance();
    bc = BlobController::Instance();
    bigTube = MixerBigTestTube::Instance();
    if (bc)
        bc->OnBlobEvo += engine::Event<const engine::Ref<BlobDescription>&>::Handler(this, &MixerController::OnBlobEvo);
    if (tap) tap->OnMixerTap += engine::Event<>::Handler(this, &MixerController::OnMixerTap);
    for (const auto& relay : PourSystems)
        if (relay)
            relay->OnParticleHit +=
                ParticleDelegate::OnParticleCollisionDL::Handler(this, &MixerController::OnParticleHit);
    // Set once the handlers are attached, so OnDestroy does nothing if Start never ran.
    m_Subscribed = true;
    colorNotSet = true;
    AudioManager::PreLoad(kExplosionSound);
    AudioManager::PreLoad(kEmptyTubeSound);
    AudioManager::PreLoad(kTapSound);
    StartCoroutine("Intro", Intro());
    RoomAmbience::SetPlaying(true);
    RoomAmbience::SetVolumeLevel(true);
}

// Each removal has to name the same object and method as its addition in Start, otherwise the
// senders would go on holding a handler to a destroyed controller.
void MixerController::OnDestroy() {
    if (!m_Subscribed) return;
    m_Subscribed = false;
    if (bc)
        bc->OnBlobEvo -= engine::Event<const engine::Ref<BlobDescription>&>::Handler(this, &MixerController::OnBlobEvo);
    if (tap) tap->OnMixerTap -= engine::Event<>::Handler(this, &MixerController::OnMixerTap);
    for (const auto& relay : PourSystems)
        if (relay)
            relay->OnParticleHit -=
                ParticleDelegate::OnParticleCollisionDL::Handler(this, &MixerController::OnParticleHit);
}

// Tubes and tap become active after half a second; the intro animations then start at about 1.0,
// 1.2 and 1.4 seconds, one tube after another.
engine::Routine MixerController::Intro() {
    co_await engine::WaitForSeconds(0.5f);
    for (const auto& tube : Tubes()) tube->Activate();
    if (tap) tap->Activate();
    co_await engine::WaitForSeconds(0.5f);
    if (RedTestTube) RedTestTube->StartIntroAnimation();
    co_await engine::WaitForSeconds(0.2f);
    if (BlueTestTube) BlueTestTube->StartIntroAnimation();
    co_await engine::WaitForSeconds(0.2f);
    if (YellowTestTube) YellowTestTube->StartIntroAnimation();
}

void MixerController::Update() {
    // While the tap empties the mixer, ClearAnimation alone moves the fills; easing them here as
    // well would work against it.
    if (clearing || !bigTube) return;
    const float dt = engine::Time::deltaTime();
    // A missing tube counts as full, so it never reads as poured and adds nothing to the big tube.
    const float red = RedTestTube ? RedTestTube->Fill : 1.0f;
    const float blue = BlueTestTube ? BlueTestTube->Fill : 1.0f;
    const float yellow = YellowTestTube ? YellowTestTube->Fill : 1.0f;
    // Without a creature or its description the shape is taken as BLOB.
    const BlobShapeType shape = bc && bc->MainDescription ? bc->MainDescription->ShapeType : BlobShapeType::BLOB;
    const MixerChoice choice = ChooseMix(red, blue, yellow, shape);
    const Color colour = ColourOf(choice.pair);
    // Called on every frame that the mix fits; Explode itself waits for the fill and lets only one
    // explosion through.
    if (choice.trigger) Explode();
    // The first real colour after a start or a clearing is taken at once, since there is no
    // earlier liquid to blend from. Later colours close half the remaining gap per second, about
    // 0.8 percent a frame at 60 frames.
    if (colorNotSet && colour != NoneColor) {
        bigTube->Color = colour;
        colorNotSet = false;
    } else {
        const float k = std::clamp(0.5f * dt, 0.0f, 1.0f);
        const Color c = bigTube->Color;
        bigTube->Color = Color(c.r + (colour.r - c.r) * k, c.g + (colour.g - c.g) * k, c.b + (colour.b - c.b) * k,
                               c.a + (colour.a - c.a) * k);
    }
    totalFill = red + blue + yellow;
    // What has left the three tubes, as a share of their total: fills of 0.5, 0.6 and 1 leave 2.1
    // of 3, so the goal is 0.3.
    const float goal = 1.0f - totalFill / 3.0f;
    // The clamp keeps a frame longer than 0.2 seconds from overshooting the goal.
    bigTube->Fill += (goal - bigTube->Fill) * std::clamp(5.0f * dt, 0.0f, 1.0f);
}

void MixerController::OnParticleHit(ParticleDelegate&, const engine::ParticleCollisionEvent& collision) {
    if (!bigTube || !WaterCollider) return;
    // Compares the colliders themselves, so drops that land on anything else do not stir the
    // liquid.
    if (collision.colliderComponent.get() == WaterCollider.get()) bigTube->PushWater();
}

// [SECTION] The tap --------------------------------------------------------------------------------

void MixerController::OnMixerTap() {
    // A second tap during a clearing, or one during the explosion, is ignored, so two routines
    // never drive the fills together.
    if (clearing || exploding) return;
    clearing = true;
    if (tap) tap->Open();
    AudioManager::Play(kTapSound, false);
    StartCoroutine("ClearAnimation", ClearAnimation());
    for (const auto& tube : Tubes()) tube->ForceDrop();
}

// Refills the small tubes and empties the big one along the same eased curve, so both finish
// together. Start values are taken once and every frame is worked out from them: halfway along the
// curve a tube that began at 0.4 stands at 0.7.
engine::Routine MixerController::ClearAnimation() {
    const auto tubes = Tubes();
    std::vector<float> from;
    for (const auto& tube : tubes) from.push_back(tube->Fill);
    const float bigFrom = bigTube ? bigTube->Fill : 0.0f;
    // A fuller tube takes longer to drain: a fill of 0.75 takes 0.9 seconds, and anything under
    // about 0.42 takes the minimum of 0.5.
    const float duration = std::max(1.2f * bigFrom, 0.5f);
    if (bigFrom > 0.0f) AudioManager::Play(kEmptyTubeSound, false);
    const float begun = engine::Time::time();
    for (;;) {
        const float tau = engine::Time::time() - begun;
        if (tau / duration > 1.0f) break;
        const float a = std::clamp(Ease::SineEaseIn(tau, 0.0f, 1.0f, duration), 0.0f, 1.0f);
        for (size_t i = 0; i < tubes.size(); ++i) tubes[i]->Fill = from[i] + a * (1.0f - from[i]);
        if (bigTube) bigTube->Fill = bigFrom * (1.0f - a);
        co_await engine::NextFrame();
    }
    // The loop ends before it writes the last step, so the exact end values are set here. With all
    // three at 1 they compare equal, and Update sees no pour.
    for (const auto& tube : tubes) tube->Fill = 1.0f;
    if (bigTube) bigTube->Fill = 0.0f;
    colorNotSet = true;
    // Released only after the fills are final, because Update starts reading them again from here.
    clearing = false;
    if (tap) tap->Close();
}

// [SECTION] The explosion --------------------------------------------------------------------------

void MixerController::Explode() {
    // The big tube's fill eases behind the pour, so a fitting mix may wait several frames before
    // it passes this test.
    if (exploding || !bigTube || bigTube->Fill < kExplodeFill) return;
    // Set before the routine starts, because Update calls again next frame while Boom is still in
    // its first wait.
    exploding = true;
    if (HideBackButton) HideBackButton();
    StartCoroutine("Boom", Boom());
}

namespace {

// Switches emission on as well as playing, for systems whose emission was left off in the scene;
// empty slots are skipped.
void MixerStartSystems(const std::vector<engine::Ref<engine::ParticleSystem>>& systems) {
    for (const auto& system : systems) {
        if (!system) continue;
        system->emission().enabled = true;
        system->Play();
    }
}

} // namespace

// Runs in stages: a second of quiet, a second of first effects, two seconds of shaking, then the
// blast about four seconds after Explode. The pointers are tested again at each stage because the
// waits in between let other code run.
engine::Routine MixerController::Boom() {
    co_await engine::WaitForSeconds(1.0f);
    MixerStartSystems(PrePreExplotionSystems);
    if (mAudio) {
        mAudio->SetVolume(0.0f);
        mAudio->Play();
    }
    for (float begun = engine::Time::time(), t = 0.0f; t < 1.0f; t = engine::Time::time() - begun) {
        // Rises to 0.25 over the second; the next loop starts from that value and reaches about
        // 0.99, so the sound swells without a jump.
        if (mAudio) mAudio->SetVolume(0.25f * t);
        co_await engine::NextFrame();
    }
    MixerStartSystems(PreExplotionSystems);
    if (bigTube) bigTube->Shake();
    // Comes two seconds before Leave, which reads newBlobEvolved, so an evolution reported in that
    // time still decides the next scene.
    if (bc) bc->ExplodeEvo();
    for (float begun = engine::Time::time(), t = 0.0f; t < 2.0f; t = engine::Time::time() - begun) {
        if (mAudio) mAudio->SetVolume(0.25f + 0.37f * t);
        co_await engine::NextFrame();
    }
    if (bigTube) bigTube->MaxOut();
    // The creature's sticks to a body are removed while that body still exists; only then is its
    // object destroyed and the reference cleared, so a second release would do nothing.
    auto release = [this](engine::Ref<B2DBody>& body) {
        if (!body) return;
        if (bc) bc->RemoveStickConnectedTo(body->body);
        engine::Object::Destroy(body->gameObject());
        body.reset();
    };
    release(Lid);
    // Only a creature that is a MESH at this moment, after the evolution step, also loses the
    // tube's body; for other shapes just the lid goes.
    if (bc && bc->MainDescription && bc->MainDescription->ShapeType == BlobShapeType::MESH) release(BigTubeBody);
    // Switching the object on runs the magnet's OnEnable, and its pull on the creature begins.
    if (BlobMagnet) BlobMagnet->gameObject()->SetActive(true);
    for (const auto& system : ExplotionSystems) {
        if (!system) continue;
        system->emission().enabled = true;
        // A burst of 30 particles at once, on top of what the system emits while it plays.
        system->Emit(30);
        system->Play();
    }
    // Strengthens the sideways pull only; the vertical pull does not use this factor.
    if (BlobMagnet) BlobMagnet->Xfactor = 10.0f;
    AudioManager::Play(kExplosionSound, false);
    // Called before the sound fades, so the white fade and the last of the sound run together.
    Leave(true);
    while (mAudio && mAudio->volume() > 0.0f) {
        // Falls by 4 a second, so a volume near 1 is gone in about a quarter of a second; the
        // floor at 0 ends the loop.
        mAudio->SetVolume(std::max(0.0f, mAudio->volume() - 4.0f * engine::Time::deltaTime()));
        co_await engine::NextFrame();
    }
    if (mAudio) mAudio->Stop();
}

// [SECTION] Leaving --------------------------------------------------------------------------------

void MixerController::OnBlobEvo(const engine::Ref<BlobDescription>& description) {
    // A null description counts as nothing new. Each evolution overwrites the flag, so the latest
    // one decides where Leave goes.
    newBlobEvolved = description && !EvolutionTracker::ElementHasBeenEvolved(description->AtomicNumber);
    if (sceneSwitcher) sceneSwitcher->ForceCongratulations = newBlobEvolved;
}

void MixerController::Leave(bool white) {
    // Looks the switch up again in case it did not exist at Start.
    if (!sceneSwitcher) sceneSwitcher = SceneSwitch::Instance();
    if (!sceneSwitcher) {
        engine::Debug::LogWarning("[Mixer] No scene switch: the mixer stays");
        return;
    }
    const char* to = newBlobEvolved ? SceneSwitch::kCongratulations : kMixerLab;
    // The room's sound stops only on the way to the congratulations; it plays on when returning to
    // the lab.
    if (newBlobEvolved) RoomAmbience::SetPlaying(false);
    if (white) sceneSwitcher->StartFaidOutWhite(to);
    else sceneSwitcher->StartFaidOut(to, engine::Vector3(0.0f));
}

// Follows the same choice of scene as the explosion, so a newly evolved element still leads to the
// congratulations, only without the white fade.
void MixerController::OnBackButton() { Leave(false); }

} // namespace Zintra

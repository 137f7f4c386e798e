// The burner's logic: heat following the flame, sound, smoke, bubbles, the smile and the creature's
// Hotness; the evolution event and the way out.
#include "games/elements_lab/tools/BurnerController.h"

#include "games/elements_lab/creature/BlobController.h"
#include "games/elements_lab/creature/BlobFaceController.h"
#include "games/elements_lab/kit/AudioManager.h"
#include "games/elements_lab/kit/Ease.h"
#include "games/elements_lab/kit/RoomAmbience.h"
#include "games/elements_lab/tools/BurnFlame.h"
#include "games/elements_lab/tools/BurnSlider.h"
#include "games/elements_lab/tools/LiquidController.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Application.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/core/Type.h"
#include "engine/core/TypeOf.h"
#include "engine/render/ParticleSystem.h"

#include <algorithm>

namespace Zintra {

// Heat 0 gives 14 x 0.25 - 2 = 1.5, which is cut to none; heat 0.5 gives about 5.6 and heat 1
// gives 15.5. The cut makes smoke set in at a rate just above 2 instead of creeping up from
// nothing.
float BurnerController::SmokeRate(float heat) {
    const float rate = 14.0f * Ease::SineEaseIn(heat, 0.25f, 1.0f, 1.0f) - 2.0f;
    return rate <= 2.0f ? 0.0f : rate;
}

void BurnerController::Awake() {
    engine::Application::SetTargetFrameRate(60);
    AudioManager::PreLoad(kSplashSound);
}

// Fills only the references still empty, so it can run every frame and picks up instances that
// appear after Start. The result is true once slider, flame, liquid and creature are all there;
// the face is optional and is checked where it is used. m_Subscribed keeps OnBlobEvo from being
// added twice.
bool BurnerController::TakeInstances() {
    if (!burnSlider) burnSlider = BurnSlider::Instance();
    if (!burnFlame) burnFlame = BurnFlame::Instance();
    if (!liquid) liquid = LiquidController::Instance();
    if (!blobController) blobController = BlobController::Instance();
    if (blobController && !blobFace) blobFace = blobController->Face();
    if (blobController && !m_Subscribed) {
        blobController->OnBlobEvo.Add(this, &BurnerController::OnBlobEvo);
        m_Subscribed = true;
    }
    return burnSlider && burnFlame && liquid && blobController;
}

void BurnerController::Start() {
    mAudio = GetComponent<engine::AudioSource>();
    TakeInstances();
    AudioManager::PlayWithDelay(kSplashSound, kSplashDelay);
    RoomAmbience::SetPlaying(true);
    RoomAmbience::SetVolumeLevel(true);
}

void BurnerController::OnDestroy() {
    // Matches the Add in TakeInstances, so the creature does not keep a handler to a destroyed
    // controller.
    if (m_Subscribed && blobController) blobController->OnBlobEvo.Remove(this, &BurnerController::OnBlobEvo);
    m_Subscribed = false;
}

void BurnerController::Update() {
    // Nothing below runs until all four instances are found, which is why they are used without
    // null checks.
    if (!TakeInstances()) return;
    const float dt = engine::Time::deltaTime();
    // Heat is what the flame's latest Update left, while the Gas written next is read by the
    // flame's following Update. The liquid therefore trails the slider twice: through the flame's
    // growth and through the easing here.
    const float h = burnFlame->Heat;
    burnFlame->Gas = burnSlider->Percent;
    // At 60 frames a second each step covers about 0.8% of the gap. The clamp keeps a frame longer
    // than two seconds from overshooting.
    heat += (h - heat) * std::clamp(0.5f * dt, 0.0f, 1.0f);

    if (mAudio) {
        if (heat <= 0.0f) {
            mAudio->Stop();
        } else {
            if (!mAudio->isPlaying()) mAudio->Play();
            // At heat 1 the volume is 0.5 and the pitch 1.1; near 0 the sound is almost silent at
            // pitch 0.9.
            mAudio->SetVolume(heat * 0.5f);
            mAudio->SetPitch(0.9f + heat * 0.2f);
        }
    }
    liquid->Intencity = heat;
    if (SmokeEmitter) {
        // Set each frame, so a change of the creature's SmokeColor shows in the smoke that
        // follows.
        SmokeEmitter->main().startColor = engine::MinMaxGradient(blobController->SmokeColor);
        SmokeEmitter->emission().rateOverTime = engine::MinMaxCurve(SmokeRate(heat));
    }
    if (BubbleEmitter) BubbleEmitter->emission().rateOverTime = engine::MinMaxCurve(heat * 100.0f);
    // For a creature that can evolve by heat, Happy is left untouched here.
    if (blobFace && !blobController->GotEvolutionForCondition(BlobEvoCondition::HEAT)) blobFace->Happy = heat > 0.2f;
    // StatusData may be empty, and then no Hotness is kept. At heat 1 the target is 100, so
    // warming from 0 takes at least five seconds.
    if (auto& status = blobController->StatusData)
        status->Hotness = engine::Mathf::MoveTowards(status->Hotness, heat * 100.0f, kHotnessRate * dt);
}

void BurnerController::OnBlobEvo(const engine::Ref<BlobDescription>& description) { visit.OnBlobEvo(description); }

void BurnerController::OnBackButton() { visit.OnBackButton(); }

void RegisterBurnerController() { engine::TypeRegistry::Register<BurnerController>(); }

} // namespace Zintra

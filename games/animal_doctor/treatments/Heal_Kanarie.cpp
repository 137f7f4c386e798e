// The canary's treatment scene controller (Heal_Kanarie.h).
#include "games/animal_doctor/treatments/Heal_Kanarie.h"

#include "games/animal_doctor/treatments/TreatmentSupport.h"

#include "engine/core/Random.h"
#include "engine/core/Transform.h"

#include <algorithm>

namespace Pawlo {

namespace {
// Starting and stopping the look-up both go by this name, so BandAidCorrectIEN can only end what
// BandAidHalfway started while the two share it.
constexpr const char* kHalfwaySequence = "BandAidHalfwayIEN";
// Gives 0 for a missing animation or clip; the bump's sequence then waits only its extra second.
float CanaryClipLength(const engine::Ref<engine::Animation>& a) { return a && a->clip() ? a->clip()->length() : 0.0f; }
} // namespace

void Heal_Kanarie::Start() {
    if (!MyAudio) MyAudio = GetComponent<engine::AudioSource>();
    if (MouthAnim) MouthAnim->Play("Dizzy");
    if (IceBag) IceBag->CorrectCallback.emplace_back([this](float w) { IceBagCorrect(w); });
    if (BandAid) {
        BandAid->CorrectCallback.emplace_back([this](float w) { BandAidCorrect(w); });
        BandAid->HalfwayCallback.emplace_back([this](float w) { BandAidHalfway(w); });
    }
}

void Heal_Kanarie::PlayFace(const std::string& name) { Treatments::PlayOn({EyesAnim.get(), MouthAnim.get()}, name); }

void Heal_Kanarie::Voice() {
    if (MyAudio && MyAudio->clip()) MyAudio->Play();
}

// Only the first report counts, since m_IceBagDone is not cleared again.
void Heal_Kanarie::IceBagCorrect(float waitTime) {
    if (m_IceBagDone) return;
    m_IceBagDone = true;
    StartCoroutine("IceBagCorrectIEN", IceBagCorrectIEN(waitTime));
}

void Heal_Kanarie::BandAidHalfway(float waitTime) { StartCoroutine(kHalfwaySequence, BandAidHalfwayIEN(waitTime)); }

void Heal_Kanarie::BandAidCorrect(float waitTime) {
    if (m_Finishing) return;
    m_Finishing = true;
    StartCoroutine("BandAidCorrectIEN", BandAidCorrectIEN(waitTime));
}

// [SECTION] The ice bag -------------------------------------------------------------------------

engine::Routine Heal_Kanarie::IceBagCorrectIEN(float waitTime) {
    if (DizzyEyes) DizzyEyes->SetActive(false);
    if (BodySwayAnim) BodySwayAnim->CrossFade(kBodyStill, kBodyStillFade);
    // The eyes' figure starts inactive, so it is switched on before PlayFace plays on it.
    if (EyesAnim) EyesAnim->gameObject()->SetActive(true);
    PlayFace("Icebag");
    // The blinking holds off for the length of "Icebag", so that the first blink does not cut that
    // clip short.
    StartCoroutine(kBlink, Blink(Treatments::LengthOf(EyesAnim, "Icebag")));
    // (the bag follows the bump as it goes down)
    if (IceBag && BulaAnim) IceBag->transform()->SetParent(BulaAnim->transform(), true);
    co_await engine::WaitForSeconds(kIceBagVoiceAt);
    Voice();
    // waitTime runs from the callback, so the voice's share is taken off: 0.5 leaves 0.3 s, and
    // anything under 0.2 leaves 0 instead of a negative wait.
    co_await engine::WaitForSeconds(std::max(0.0f, waitTime - kIceBagVoiceAt));
    if (BulaAnim) BulaAnim->Play();
    if (PrickAnim) PrickAnim->Play();
    // A bump clip of 2 s makes this a wait of 3 s before the bag is sent off.
    StartCoroutine("FinishBula", FinishBula(CanaryClipLength(BulaAnim) + 1.0f));
}

engine::Routine Heal_Kanarie::FinishBula(float waitTime) {
    co_await Treatments::Wait(waitTime);
    // FinishThis hands back the time to wait for the bag; without a bag the band-aid appears at
    // once.
    const float leaving = IceBag ? IceBag->FinishThis() : 0.0f;
    co_await Treatments::Wait(leaving);
    if (BandAid) BandAid->gameObject()->SetActive(true);
}

// [SECTION] The band-aid ------------------------------------------------------------------------

engine::Routine Heal_Kanarie::BandAidHalfwayIEN(float waitTime) {
    co_await Treatments::Wait(waitTime);
    // An ordinary "Blink" would otherwise play over the eyes that now look up.
    StopCoroutine(kBlink);
    PlayFace("LookUp");
    co_await engine::WaitForSeconds(Treatments::LengthOf(EyesAnim, "LookUp"));
    StartCoroutine(kBlinkLookUp, BlinkLookUp(0.0f));
}

engine::Routine Heal_Kanarie::BandAidCorrectIEN(float waitTime) {
    Treatments::BlockInput();
    // The stops below come after this wait, so they also catch a look-up that began during it.
    co_await engine::WaitForSeconds(std::max(0.0f, waitTime));
    // (a look-up still under way would start its blinking over the finished face)
    StopCoroutine(kHalfwaySequence);
    StopCoroutine(kBlinkLookUp);
    PlayFace("Finish");
    co_await engine::WaitForSeconds(kFinishVoiceAt);
    Voice();
    co_await engine::WaitForSeconds(kFinishToSwitch);
    Treatments::GoToFeeding();
}

// [SECTION] Blinking ----------------------------------------------------------------------------

engine::Routine Heal_Kanarie::Blink(float waitTime) {
    co_await engine::WaitForSeconds(std::max(0.0f, waitTime));
    // The loop has no exit of its own: BandAidHalfwayIEN ends it by name. Each pause counts from
    // the start of the previous blink, not from its end.
    for (;;) {
        co_await Treatments::Wait(engine::Random::Range(0.0f, 2.5f));
        if (EyesAnim) EyesAnim->Play("Blink");
    }
}

engine::Routine Heal_Kanarie::BlinkLookUp(float waitTime) {
    co_await engine::WaitForSeconds(std::max(0.0f, waitTime));
    for (;;) {
        // The lower bound keeps at least half a second between the starts of two blinks.
        co_await Treatments::Wait(engine::Random::Range(0.5f, 3.0f));
        if (EyesAnim) EyesAnim->Play("BlinkLookUp");
    }
}

} // namespace Pawlo

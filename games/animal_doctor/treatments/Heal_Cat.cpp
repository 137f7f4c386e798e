// The cat's treatment scene controller (Heal_Cat.h).
#include "games/animal_doctor/treatments/Heal_Cat.h"

#include "games/animal_doctor/treatments/TreatmentSupport.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"

#include <algorithm>

namespace Pawlo {

// Runs the cat's treatment as a chain of tool callbacks. Start hooks a handler onto each tool and
// onto the wound; the handlers for the cotton, the flask and the patch set a flag, so a repeated
// report is ignored, and start a routine that waits and then brings on the next step. Alongside
// this, the blink, anger and happy routines drive the same eye and whisker animations, so each one
// has to be stopped before the next takes over. The patch routine blocks input and leaves for the
// feeding scene.
void Heal_Cat::Start() {
    if (!MyAudio) MyAudio = GetComponent<engine::AudioSource>();
    if (cottonPiece) cottonPiece->CorrectCallback.emplace_back([this](float w) { FinishCotton(w); });
    if (patch) patch->CorrectCallback.emplace_back([this](float w) { FinishPatch(w); });
    if (wound) {
        wound->CorrectCallback.emplace_back([this] { return FinishWound(); });
        wound->FirstHitCallback.emplace_back([this] { WoundFirstHit(); });
    }
    if (flask) flask->CorrectCallback.emplace_back([this](float w) { FinishFlask(w); });
    if (!cottonPiece || !flask || !wound || !patch)
        engine::Debug::LogWarning("The cat's scene lacks a tool or its wound: it cannot be finished");
    StartCoroutine(kBlink, Blink());
}

void Heal_Cat::PlayFace(const std::string& name) { Treatments::PlayOn({EyeAnim.get(), WhiskersAnim.get()}, name); }

engine::Routine Heal_Cat::Blink() {
    for (;;) {
        co_await Treatments::Wait(engine::Random::Range(0.0f, kBlinkWithin));
        PlayFace("Blink");
    }
}

// [SECTION] Cleaning ----------------------------------------------------------------------------

void Heal_Cat::FinishCotton(float waitTime) {
    // (one release ends the cleaning; a late second report changes nothing)
    if (m_CottonDone) return;
    m_CottonDone = true;
    StartCoroutine("FinishCottonIEN", FinishCottonIEN(waitTime));
}

engine::Routine Heal_Cat::FinishCottonIEN(float waitTime) {
    co_await Treatments::Wait(waitTime);
    // FinishThis returns how long the cotton needs to leave, and the flask appears only after
    // that; without a cotton piece the time is 0.
    const float leaving = cottonPiece ? cottonPiece->FinishThis() : 0.0f;
    co_await Treatments::Wait(leaving);
    if (flask) flask->gameObject()->SetActive(true);
}

// [SECTION] Medicine ----------------------------------------------------------------------------

void Heal_Cat::WoundFirstHit() {
    // Blinking shares the face with the anger, so a later "Blink" would cut into the angry clips.
    StopCoroutine(kBlink);
    StartCoroutine(kAngry, Angry());
}

engine::Routine Heal_Cat::Angry() {
    PlayFace("Angry0");
    co_await engine::WaitForSeconds(kAngrySoundAt);
    if (MyAudio && MyAudio->clip()) MyAudio->Play();
    // Waits out the rest of "Angry0": a 1 s clip leaves 0.65 s after the sound, and a clip shorter
    // than 0.35 s leaves none.
    co_await engine::WaitForSeconds(std::max(0.0f, Treatments::LengthOf(EyeAnim, "Angry0") - kAngrySoundAt));
    PlayFace("Angry1");
    co_await engine::WaitForSeconds(Treatments::LengthOf(EyeAnim, "Angry1"));
    PlayFace("Angry2");
}

bool Heal_Cat::FinishWound() {
    if (flask) flask->FinishThis();
    return false;
}

void Heal_Cat::FinishFlask(float waitTime) {
    if (m_FlaskDone) return;
    m_FlaskDone = true;
    StartCoroutine("FinishFlaskIEN", FinishFlaskIEN(waitTime));
}

engine::Routine Heal_Cat::FinishFlaskIEN(float waitTime) {
    co_await Treatments::Wait(waitTime);
    if (patch) patch->gameObject()->SetActive(true);
}

// [SECTION] Patch and the end -------------------------------------------------------------------

void Heal_Cat::FinishPatch(float) {
    if (m_Finishing) return;
    m_Finishing = true;
    StartCoroutine("FinishPatchIEN", FinishPatchIEN());
}

engine::Routine Heal_Cat::Happy() {
    PlayFace("Happy0");
    co_await engine::WaitForSeconds(Treatments::LengthOf(EyeAnim, "Happy0"));
    PlayFace("Happy1");
}

engine::Routine Heal_Cat::FinishPatchIEN() {
    Treatments::BlockInput();
    // Angry may still be waiting between clips, and its next PlayFace would replace the happy
    // face.
    StopCoroutine(kAngry);
    StartCoroutine(kHappy, Happy());
    if (patch) patch->FinishThis();
    if (MyAudio) {
        // The horn takes over the source of the angry sound, so that sound is stopped before the
        // clip is swapped.
        MyAudio->Stop();
        MyAudio->SetClip(CarHorn);
        MyAudio->SetVolume(carHornVolume);
        if (CarHorn) MyAudio->PlayDelayed(carHornDelay);
    }
    if (patchAnim) {
        patchAnim->gameObject()->SetActive(true);
        patchAnim->Play(kPatchClip);
    }
    // A patch clip of 2 s gives 3 s here; the horn's length is not counted.
    co_await engine::WaitForSeconds(Treatments::LengthOf(patchAnim, kPatchClip) + 1.0f);
    Treatments::GoToFeeding();
}

} // namespace Pawlo

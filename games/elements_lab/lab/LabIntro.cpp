// The first-start introduction: the camera's sweep past the shaking tools, then tool hinting.
#include "games/elements_lab/lab/LabIntro.h"

#include "games/elements_lab/audio_and_effects/BlobShake.h"
#include "games/elements_lab/creature/BlobController.h"
#include "games/elements_lab/kit/AudioManager.h"
#include "games/elements_lab/kit/Ease.h"
#include "games/elements_lab/kit/LabCamera.h"
#include "games/elements_lab/kit/STColliderButton.h"
#include "games/elements_lab/lab/LabDrag.h"
#include "games/elements_lab/progress/EvolutionTracker.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

#include <cmath>

namespace Zintra {

// Plays a scripted camera tour once and then watches the camera to hint at tools. Start gathers
// the references and starts IntroSeq, which disables the lab's controls, chains moves and shakes
// by waiting out the seconds each helper returns, and ends in GiveTheLabBack. That starts
// InitToolHinting, which sets the flag Update waits for. The tool lists and the pitches are
// matched by index.
void LabIntro::Start() {
    if (!EvolutionTracker::IsFirstStart()) {
        gameObject()->SetActive(false);
        return;
    }
    bc = BlobController::Instance();
    if (!labCam) labCam = LabCamera::Instance();
    if (labCam && !cam) cam = labCam->GetComponent<engine::Camera>();
    if (!labDrag) labDrag = LabDrag::Instance();
    shakeComponents.clear();
    // A missing tool still adds an empty list, so that the later tools keep their indices and
    // their pitches.
    for (const auto& tool : ShakeObjects)
        shakeComponents.push_back(tool ? tool->GetComponentsInChildren<BlobShake>(true)
                                       : std::vector<engine::Ref<BlobShake>>{});
    AudioManager::PreLoad(kShakeSound);
    StartCoroutine(IntroSeq());
}

// The move runs beside the caller, which has to wait for the returned seconds itself; starting the
// next move sooner would leave two coroutines writing the same position.
float LabIntro::MoveCam(engine::Vector2 target, float d, bool easeIn) {
    StartCoroutine(MoveCamCR(target, d, easeIn));
    return d;
}

engine::Routine LabIntro::MoveCamCR(engine::Vector2 target, float d, bool easeIn) {
    if (!cam) co_return;
    auto t0 = cam->transform();
    const engine::Vector3 start = t0->position();
    const engine::Vector2 b{start.x, start.y};
    const engine::Vector2 c = target - b;
    using EaseFn = float (*)(float, float, float, float);
    const EaseFn ease = easeIn ? static_cast<EaseFn>(&Ease::CubicEaseIn) : static_cast<EaseFn>(&Ease::CubicEaseOut);
    float t = 0.0f;
    while (true) {
        // The start is read once, but z is read again at each step, so only x and y belong to this
        // move. The end test comes after the position is set, so the final step is still applied.
        t += engine::Time::deltaTime();
        // (the last step may land slightly past the end, as the ease is read beyond d)
        const engine::Vector3 at = t0->position();
        t0->SetPosition(engine::Vector3(ease(t, b.x, c.x, d), ease(t, b.y, c.y, d), at.z));
        if (t > d) co_return;
        co_await engine::NextFrame();
    }
}

float LabIntro::ShakeThreeObjects(int start) {
    // Both lists need at least six entries because the second call starts at 3 and reaches index
    // 5. The length is returned even when nothing shakes, so the tour keeps its timing.
    if (shakeComponents.size() > 5 && shakePitches.size() > 5) StartCoroutine(ShakeThreeObjectsCR(start));
    return kShakeThreeSeconds;
}

void LabIntro::ShakeTool(int index, float volume) {
    // Update calls this without checking the list sizes, so a short list makes a hint do nothing
    // instead of reading past the end.
    if (index < 0 || index >= static_cast<int>(shakeComponents.size()) ||
        index >= static_cast<int>(shakePitches.size()))
        return;
    for (const auto& shake : shakeComponents[static_cast<size_t>(index)])
        if (shake) shake->GenericShake();
    AudioManager::Play(kShakeSound, shakePitches[static_cast<size_t>(index)], volume);
}

engine::Routine LabIntro::ShakeThreeObjectsCR(int start) {
    for (int i = 0; i < 3; ++i) {
        ShakeTool(start + i, 1.0f);
        co_await engine::WaitForSeconds(kShakeStepSeconds);
    }
}

engine::Routine LabIntro::IntroSeq() {
    m_Running = true;
    co_await engine::WaitForEndOfFrame{};
    // The follow is switched off before the first move, as it and the sweep would otherwise both
    // steer the camera.
    if (labCam) labCam->SetEnabled(false);
    if (labDrag) labDrag->SetEnabled(false);
    if (bc) bc->Supend();
    for (const auto& button : DisableButtons)
        if (button) button->SetEnabled(false);
    for (const auto& go : DisableObjects)
        if (go) go->SetActive(false);
    co_await engine::WaitForSeconds(1.8f);

    // Every stop is reckoned from this one starting point, so the small overshoot of a move does
    // not add up over the tour. Without a camera the moves do nothing, but the waits still run.
    engine::Vector2 p{0.0f};
    if (cam) p = {cam->transform()->position().x, cam->transform()->position().y};
    // Each sweep is an ease-in followed by an ease-out, so the camera does not stop at the joint:
    // the first leg ends at about 3 * 5.5 / 0.5 = 33 units a second and the next begins at about 3
    // * 6 / 0.5 = 36.
    co_await engine::WaitForSeconds(MoveCam({p.x - 5.5f, p.y}, 0.5f, true));
    co_await engine::WaitForSeconds(MoveCam({p.x - 11.5f, p.y + 1.0f}, 0.5f, false));
    co_await engine::WaitForSeconds(0.6f);
    co_await engine::WaitForSeconds(ShakeThreeObjects(0));
    co_await engine::WaitForSeconds(0.6f);
    co_await engine::WaitForSeconds(MoveCam({p.x, p.y}, 0.9f, true));
    co_await engine::WaitForSeconds(MoveCam({p.x + 11.5f, p.y + 1.0f}, 0.9f, false));
    co_await engine::WaitForSeconds(0.3f);
    co_await engine::WaitForSeconds(ShakeThreeObjects(3));
    co_await engine::WaitForSeconds(0.6f);
    co_await engine::WaitForSeconds(MoveCam({p.x + 5.5f, p.y}, 0.5f, true));
    co_await engine::WaitForSeconds(MoveCam({p.x - 1.0f, p.y}, 0.5f, false));
    co_await engine::WaitForSeconds(1.0f);
    GiveTheLabBack();
}

void LabIntro::GiveTheLabBack() {
    for (const auto& go : DisableObjects) {
        if (!go) continue;
        go->SetActive(true);
        if (switchOnHomeButton) switchOnHomeButton(*go);
    }
    for (const auto& button : DisableButtons)
        if (button) button->SetEnabled(true);
    if (labCam) labCam->SetEnabled(true);
    // The background drag comes back with the rest of the lab (left off, the room could only be
    // seen by dragging the creature about until the lab loads again).
    if (labDrag) labDrag->SetEnabled(true);
    if (bc) {
        bc->Resume(bc->transform()->position(), true);
        if (labCam) labCam->SetTarget(bc->transform());
    }
    // Recorded only once the lab is given back, so a tour cut short is not stored as seen.
    EvolutionTracker::SaveFirstStart();
    m_Running = false;
    StartCoroutine(InitToolHinting());
}

engine::Routine LabIntro::InitToolHinting() {
    // Checked once a frame, and either side counts: x = -5.2 ends the wait as well as x = 5.2. The
    // flag stays set, so coming back to the middle does not restart the count.
    while (!m_LookedAside) {
        if (labCam && std::fabs(labCam->transform()->position().x) > kLookedAside) m_LookedAside = true;
        else co_await engine::NextFrame();
    }
    co_await engine::WaitForSeconds(kHintAfter);
    hintTools = true;
}

void LabIntro::Update() {
    if (!hintTools || !labCam) return;
    const float x = labCam->transform()->position().x;
    // A tool is drawn only while none is chosen, so the same one keeps shaking until the camera
    // has been back between -7 and 7, which clears the choice.
    if (x < -kHintSide && toolToHint == -1) toolToHint = engine::Random::Range(0, 3);
    else if (x > kHintSide && toolToHint == -1) toolToHint = engine::Random::Range(4, 6);
    else if (x >= -kHintSide && x <= kHintSide) toolToHint = -1;
    // The timer also runs while the camera is in the middle and is reset only by a shake. After 10
    // s in the middle, the first look past 7 therefore shakes a tool at once.
    hintingTimer += engine::Time::deltaTime();
    if (hintingTimer > kHintEvery && toolToHint != -1) {
        ShakeTool(toolToHint, 0.5f);
        hintingTimer = 0.0f;
    }
}

} // namespace Zintra

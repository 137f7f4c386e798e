// The title's opening sequence, its fade and the intro ghost's flight on a start press.
#include "games/ghost_house/scenes/VictimIntroAnimator.h"

#include "games/ghost_house/base/Events.h"
#include "games/ghost_house/ghost/GhostIntroAnimator.h"
#include "games/ghost_house/house/RoomsHandler.h"
#include "games/ghost_house/kit/DeviceMemory.h"
#include "games/ghost_house/kit/MeshAnimator.h"
#include "games/ghost_house/scenes/SceneButtons.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/SystemInfo.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

#include <algorithm>

namespace Wispen {

// Cubic ease-out from 0 at u = 0 to 1 at u = 1, fast at first: u = 0.5 gives 0.875. Past the end
// the cap holds it at 1 (u = 1.2 would give 1.008), which the loops below rely on to finish
// exactly on their target.
float VictimIntroAnimatorContainer::EaseOut(float u) {
    const float v = (u - 1) * (u - 1) * (u - 1) + 1;
    return std::min(v, 1.0f);
}

void VictimIntroAnimatorContainer::Start() { StartCoroutine(Opening()); }

void VictimIntroAnimatorContainer::OnEnable() {
    AddListener<>(Events::StartButtonPressed, [this] { StopEverything(); });
}

void VictimIntroAnimatorContainer::OnDisable() { RemoveAllListeners(); }

engine::Routine VictimIntroAnimatorContainer::Opening() {
    if (engine::SystemInfo::systemMemorySize() <= kLowMemoryMegabytes) DeviceMemory::isLow = true;
    // Without an intro ghost the pointer isn't set here, so the later steps test it before use.
    if (introGhostTransform)
        ghostIntroAnimatorContainer =
            introGhostTransform->gameObject()->GetComponent<GhostIntroAnimatorContainer>().get();
    myTransform = transform().get();
    if (loaderAnimator && loaderAsset) {
        loaderAnimator->SetAnimation(loaderAsset);
        loaderAnimator->Jump(0);
    }
    // Leaves the loader's first frame up for one frame before its renderer is switched off.
    co_await engine::NextFrame();
    if (loaderAnimator)
        if (auto r = loaderAnimator->GetComponent<engine::Renderer>()) r->SetEnabled(false);
    co_await engine::WaitForSeconds(0.15f);
    // Started but not awaited, so the fade runs alongside the ghost's performance, which is
    // awaited.
    StartCoroutine(FadeGhostColor());
    if (ghostIntroAnimatorContainer) co_await ghostIntroAnimatorContainer->AnimateIntroRoutine();
    Messenger::Broadcast(Events::ShowCrossPromo);
    Messenger::Broadcast<float>(Events::MusicStart, 0.25f);
    co_await engine::WaitForSeconds(0.85f);
    // After a press StopEverything has already played the ghost's boo, so this one is left out.
    if (!m_HasPressedPlay && ghostIntroAnimatorContainer) ghostIntroAnimatorContainer->AnimateBoo2();
    co_await engine::WaitForSeconds(0.5f);
    // A press has already started the load; a second one would load the game twice.
    if (startButtonContainer && startButtonContainer->loadsStarted == 0) startButtonContainer->LoadLevel();
    m_Finished = true;
}

engine::Routine VictimIntroAnimatorContainer::FadeGhostColor() {
    if (!ghostFadeRenderer) co_return;
    engine::Ref<engine::Material> material = ghostFadeRenderer->sharedMaterial();
    // Without a renderer or material nothing fades, and the opening carries on regardless.
    if (!material) co_return;
    engine::Color c = introFadeColor;
    c.a = 1;
    // Opaque before the first wait, so the cover is already in place when the fade begins.
    material->SetColor(c);
    const float start = engine::Time::time();
    for (;;) {
        co_await engine::NextFrame();
        const float v = EaseOut((engine::Time::time() - start) / kFadeTime);
        c.a = 1 - v;
        material->SetColor(c);
        if (v >= 1) break;
    }
}

// Does not end the Opening coroutine, which runs on: the flag makes it skip its own boo, and the
// button's load count keeps it from loading again.
void VictimIntroAnimatorContainer::StopEverything() {
    m_HasPressedPlay = true;
    // The flight is started as not stoppable because the flag was set just above; a stoppable one
    // would break off on its first frame.
    if (introGhostTransform && ghostGoalSpot)
        StartCoroutine(MoveObjToSpotAndScale(introGhostTransform, ghostGoalSpot, kGoalScale, kFlyTime, false));
    if (ghostIntroAnimatorContainer) ghostIntroAnimatorContainer->AnimateBoo();
    Messenger::Broadcast(Events::HideCrossPromo);
}

// Moves in world space but scales locally, to the same `goalScale` on each axis. The goal's
// position is read anew each frame, so a moving goal is followed; both transforms must therefore
// outlive the move. From x = 0 to a goal at x = 4, half the time puts the object at 3.5.
engine::Routine VictimIntroAnimatorContainer::MoveObjToSpotAndScale(engine::Transform* object, engine::Transform* goal,
                                                                    float goalScale, float moveTime, bool stoppable) {
    const engine::Vector3 startPosition = object->position();
    const engine::Vector3 startScale = object->localScale();
    const float start = engine::Time::time();
    for (;;) {
        co_await engine::NextFrame();
        // Breaking off leaves the object where the last frame put it, with no jump to the goal.
        if (stoppable && m_HasPressedPlay) break;
        const float v = EaseOut((engine::Time::time() - start) / moveTime);
        object->SetPosition(startPosition + v * (goal->position() - startPosition));
        object->SetLocalScale(startScale + v * (engine::Vector3(goalScale) - startScale));
        if (v >= 1) break;
    }
}

} // namespace Wispen

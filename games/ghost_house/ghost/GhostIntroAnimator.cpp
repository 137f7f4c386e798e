/*
 * Plays the ghost's entrance, boos and side flights for the title's intro from one loaded
 * animation list. Start picks the list by the device's memory, resolves it and builds a player for
 * each of its five sets. Until that has worked the players are null and the play methods animate
 * nothing. The side flights first stop the coroutines running on this container.
 */
#include "games/ghost_house/ghost/GhostIntroAnimator.h"

#include "games/ghost_house/house/RoomsHandler.h"
#include "games/ghost_house/kit/DeviceMemory.h"

#include "engine/core/Transform.h"
#include "engine/core/TypeOf.h"
#include "engine/input/SystemInfo.h"

namespace Wispen {

void GhostIntroAnimatorContainer::Start() {
    // The flag is only ever raised here: with 384 MB it stays as it was, so a mark set earlier
    // still selects the low-memory list.
    if (engine::SystemInfo::systemMemorySize() <= kLowMemoryMegabytes) DeviceMemory::isLow = true;
    m_List = LoadScopedObject(DeviceMemory::isLow ? "GhostIntro_LowMem.asset" : "GhostIntro.asset",
                              engine::Type::Of<AnimationListObject>())
                 .As<AnimationListObject>();
    // Without the list built() stays false and AnimateIntroRoutine ends at once, so a caller
    // waiting for the entrance is not held up.
    if (!m_List) return;
    m_List->Resolve();
    myTransform = transform().get();
    auto make = [this](const AnimationNames& n) { return std::make_unique<AnimateQueued>(n.assets, myTransform); };
    introAnimator = make(m_List->animationList);
    booAnimator = make(m_List->animationList0);
    flyLeftAnimator = make(m_List->animationList2);
    flyRightAnimator = make(m_List->animationList3);
    booAnimator2 = make(m_List->animationList4);
}

engine::Routine GhostIntroAnimatorContainer::AnimateIntroRoutine() {
    // (not built: nothing to wait for)
    if (!introAnimator) co_return;
    introAnimator->Animate(0);
    const float d = introAnimator->AnimationToPlayDuration();
    if (d > 0) co_await engine::WaitForSeconds(d);
}

void GhostIntroAnimatorContainer::AnimateBoo() { StartCoroutine(BooRoutine()); }

engine::Routine GhostIntroAnimatorContainer::BooRoutine() {
    if (!booAnimator) co_return;
    booAnimator->Animate(0);
    const float d = booAnimator->AnimationToPlayDuration();
    if (d > 0) co_await engine::WaitForSeconds(d);
}

void GhostIntroAnimatorContainer::AnimateBoo2() {
    if (booAnimator2) booAnimator2->Animate(0);
}

void GhostIntroAnimatorContainer::AnimateLeft(int startFrame) {
    StopAllCoroutines();
    if (flyLeftAnimator) flyLeftAnimator->Animate(startFrame);
}

void GhostIntroAnimatorContainer::AnimateRight(int startFrame) {
    StopAllCoroutines();
    if (flyRightAnimator) flyRightAnimator->Animate(startFrame);
}

// Starts from the frame the left flight has reached, so the ghost turns back from where it is.
void GhostIntroAnimatorContainer::AnimateLeftReversed() {
    StopAllCoroutines();
    if (flyLeftAnimator) flyLeftAnimator->AnimateReversed(flyLeftAnimator->currentFrame());
}

} // namespace Wispen

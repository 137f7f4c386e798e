// The ghost's part of the title's intro: its entrance and its boos, driven by the victim intro.
// Like the other title pieces it marks a device with little memory (383 MB or less) as such.
#pragma once

#include "games/ghost_house/Export.h"

#include "games/ghost_house/base/Container.h"
#include "games/ghost_house/kit/AnimationConfigs.h"
#include "games/ghost_house/kit/LightComponents.h"

#include <memory>

namespace Wispen {

class GAMES_GHOST_HOUSE_API GhostIntroAnimatorContainer : public Container {
public:
    static constexpr int kLowMemoryMegabytes = 383;

    void Start() override;

    // Plays the entrance from frame 0 and ends after it (the victim intro waits for it).
    engine::Routine AnimateIntroRoutine();
    void AnimateBoo();
    void AnimateBoo2();
    void AnimateLeft(int startFrame);
    void AnimateRight(int startFrame);
    void AnimateLeftReversed();

    bool built() const { return static_cast<bool>(introAnimator); }
    const AnimateQueued* intro() const { return introAnimator.get(); }
    const AnimateQueued* boo() const { return booAnimator.get(); }
    const AnimateQueued* boo2() const { return booAnimator2.get(); }
    const AnimateQueued* flyLeft() const { return flyLeftAnimator.get(); }
    const AnimateQueued* flyRight() const { return flyRightAnimator.get(); }
    const AnimationListObject* animations() const { return m_List.get(); }

private:
    engine::Routine BooRoutine();
    engine::Ref<AnimationListObject> m_List;
    std::unique_ptr<AnimateQueued> introAnimator, booAnimator, flyLeftAnimator, flyRightAnimator, booAnimator2;
};

} // namespace Wispen

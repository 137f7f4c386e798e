// TitleCamera: the title camera's way in. It plays its "StartCamIntro" clip, cross-fades into
// "StartCamLoop" over the intro's length at once, and when that time has passed says so
// (OnIntroDone). A camera without its clips says so at once (logged).
#pragma once

#include "games/elements_lab/Export.h"

#include "games/elements_lab/kit/SingleBehaviour.h"

#include "engine/core/Delegate.h"

namespace engine {
class Animation;
}

namespace Zintra {

class GAMES_ELEMENTS_LAB_API TitleCamera : public SingleBehaviour<TitleCamera> {
public:
    static constexpr const char* kIntroClip = "StartCamIntro";
    static constexpr const char* kLoopClip = "StartCamLoop";

    engine::Event<> OnIntroDone;
    engine::Ref<engine::Animation> anim;

    void Start() override;

private:
    engine::Routine Intro();
};

} // namespace Zintra

// TitleCamera: the intro clip into the loop (TitleCamera.h).
#include "games/elements_lab/lab/TitleCamera.h"

#include "engine/anim/Animation.h"
#include "engine/core/Debug.h"

namespace Zintra {

// Fetches the Animation before starting the coroutine that uses it; both ways through that
// coroutine end by raising OnIntroDone.
void TitleCamera::Start() {
    anim = GetComponent<engine::Animation>();
    StartCoroutine(Intro());
}

engine::Routine TitleCamera::Intro() {
    auto intro = anim ? anim->GetClip(kIntroClip) : nullptr;
    // One test covers a missing Animation component and a missing clip; the event is still raised
    // so that listeners are not left waiting.
    if (!intro) {
        engine::Debug::LogWarning("[Title] The title camera has no \"StartCamIntro\" clip");
        OnIntroDone.Invoke();
        co_return;
    }
    const float length = intro->length();
    anim->Play(kIntroClip);
    anim->CrossFade(kLoopClip, length);
    co_await engine::WaitForSeconds(length);
    OnIntroDone.Invoke();
}

} // namespace Zintra

// The audio session's end-of-frame configuration: two frames and nothing more on this platform.
#include "framework/presentation/Audio/AudioSessionUtil.h"

namespace VumoAudio {

engine::Routine AudioSessionUtil::ConfigureAudioSessionAtEndOfFrame() {
    co_await engine::NextFrame();
    co_await engine::NextFrame();
}

} // namespace VumoAudio

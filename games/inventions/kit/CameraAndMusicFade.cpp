// CameraAndMusicFade: the music's volume following the cover after the scene's first second.
#include "games/inventions/kit/CameraAndMusicFade.h"

#include "engine/core/Time.h"

namespace Tinkra {

void CameraAndMusicFade::OnFade(float factor) {
    if (engine::Time::timeSinceLevelLoad() > kMusicFollowsAfter && audioToFade) audioToFade->SetVolume(1.0f - factor);
}

} // namespace Tinkra

// CameraAndMusicFade: the screen fade whose music follows the cover. Once a scene has run for more
// than a second, the faded source's volume is 1 - the cover's alpha, so a fade out silences the
// music as the screen goes black; within the first second the volume is left alone, so the fade in
// that opens a scene does not touch the music.
#pragma once

#include "games/inventions/Export.h"

#include "games/inventions/kit/CameraFade.h"

#include "engine/audio/AudioSource.h"

namespace Tinkra {

class GAMES_INVENTIONS_API CameraAndMusicFade : public Scripts::Effects::CameraFade {
public:
    // Seconds since the scene loaded before the music follows the cover.
    static constexpr float kMusicFollowsAfter = 1.0f;

    engine::Ref<engine::AudioSource> audioToFade;

    void OnFade(float factor) override;
};

} // namespace Tinkra

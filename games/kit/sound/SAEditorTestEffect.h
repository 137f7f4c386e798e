// SAEditorTestEffect: a developer's audition of one sound set. PlayEffect puts an audio source on
// the component's own (throw-away) object, configures it from the set as the player would, plays
// it and, unless it loops, destroys the object once the clip's length has passed on the wall
// clock. The check runs every frame and after every frame, at every physics step, and at a timed
// call 0.1 s after the clip's end, so the object goes even when scaled time stands still.
#pragma once

#include "games/kit/behaviour/MultiBehaviour.h"
#include "games/kit/sound/Export.h"
#include "games/kit/touch/ZuduzePolicy.h"

#include "engine/core/Ref.h"

namespace engine {
class AudioSource;
}

namespace GamesKit::Zuduze {

class SABase;

class GAMES_KIT_SOUND_API SAEditorTestEffect : public MultiBehaviour<SAEditorTestEffect> {
public:
    // The played clip's length in milliseconds, and the wall-clock second it began.
    double duration = 0;
    double startTime = 0;
    engine::Ref<engine::AudioSource> src;
    // The game's way of configuring a source (clip choice, placement in space), as its player does.
    ZuduzePolicy policy;

    // Plays one clip of the set (a missing set or an empty one plays nothing and keeps the
    // object); `loop` keeps it going until the object is destroyed by its owner.
    void PlayEffect(const SABase* effect, bool loop);
    // Destroys the object once a clip that does not loop has had its time.
    void CheckKillMe();

    void Update() override { CheckKillMe(); }
    void LateUpdate() override { CheckKillMe(); }
    void FixedUpdate() override { CheckKillMe(); }

private:
    bool m_Killed = false;
};

} // namespace GamesKit::Zuduze

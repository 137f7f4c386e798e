// PhotoFrame: the photo's frame on the scene object "Photo", over the editor. It flashes the screen
// white while the character holds still and the bottom bar slides away, has the picture taken at
// full white, dims the screen, slides the picture in (moveIn) and, once the picture is in the
// album, lets the child dismiss it: then the picture slides out (moveOut), the dimming fades, the
// character moves again, the bar comes back and "Photo" hides. The fade plane's colour is the
// flash and the dimming; the photo plane's material shows the picture, destroyed when the frame
// hides.
#pragma once

#include "games/character_maker/Export.h"

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"

namespace engine {
class Texture2D;
}
namespace GamesKit {
class TweenPosition;
}

namespace Dolbo {

class AnimControl;
class UserInteraction;

class GAMES_CHARACTER_MAKER_API PhotoFrame : public engine::Component {
public:
    // Set once a shown photo has been dismissed; cleared as a photo slides in.
    static inline bool isDone = false;
    static void CleanStaticVariables() { isDone = false; }

    engine::Ref<engine::GameObject> photoPlane;
    engine::Ref<engine::GameObject> fadePlane;
    engine::Ref<GamesKit::TweenPosition> moveIn, moveOut;
    float targetFadeAlpha = 0.6f;
    float fadeSpeed = 0.6f;
    bool disablePress = false;
    float timer = 0.0f, timerDuration = 5.0f;
    engine::Ref<AnimControl> animControl;
    engine::Ref<UserInteraction> userInteraction;

    // The press: holds the character, flashes white, slides the bar out and starts the flash
    // routine, which has the picture taken once the screen is white.
    void Flash();
    // The slide in: both tweens back at their starts, moveIn playing, isDone cleared.
    void Animate();
    // The dismissal; ignored while a slide plays or the frame may not be dismissed yet.
    void ReturnToGame();
    void EnablePress() { disablePress = false; }

    // The fade plane's colour (clear without a plane).
    engine::Color FadeColor() const;
    void SetFadeColor(const engine::Color& c);
    // The picture on the photo plane; null when none.
    engine::Ref<engine::Texture2D> photo() const;
    void SetPhoto(const engine::Ref<engine::Texture2D>& picture);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    engine::Routine FlashRoutine();
    engine::Routine FadeTowards(engine::Color target);
    engine::Routine FadeOut();
    void FadeOutDone();
    // The rig's current clip held (speed 0) or let go (speed 1), the director's freeze with it.
    void HoldCharacter(bool hold);
};

} // namespace Dolbo

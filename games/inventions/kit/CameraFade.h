// CameraFade: the full-screen cover that fades the view in as a scene starts and out before the
// game moves to another scene. The cover is a black sprite under a white tint whose alpha the fade
// drives (0 clear, 1 covered), so the screen goes black; sprites listed as fading the other way
// show while the cover is clear and hide while it covers. A fade moves the alpha by at most 5 per
// second (0.2 s end to end), one step at the end of each frame, and may load a scene at its end.
// CameraAndMusicFade derives from it and lets the music follow the cover.
#pragma once

#include "games/inventions/Export.h"

#include "games/kit/sprite_ui/UISprite.h"

#include "engine/core/Component.h"
#include "engine/render/SpriteRenderer.h"

#include <optional>
#include <string>
#include <vector>

namespace Tinkra::Scripts::Effects {

class GAMES_INVENTIONS_API CameraFade : public engine::Component {
public:
    // Alpha per second a fade moves by.
    static constexpr float kFadeSpeed = 5.0f;

    // The cover widget; its object is shown while a fade runs.
    engine::Ref<GamesKit::UISprite> fadePlane;
    // True once the last fade started has finished.
    bool done = false;
    // Sprites that fade the opposite way; absent entries are skipped.
    std::vector<engine::Ref<engine::SpriteRenderer>> inverseFadeObjects;

    // Fades to clear and hides the cover at the end; loads nothing.
    void FadeIn();
    // Shows the cover and fades to covered; at the end hides the cover when inactivateWhenDone and
    // navigates to the scoped scene `sceneToLoad` ("MainScene") when one is given.
    void FadeOut(const std::optional<std::string>& sceneToLoad, bool inactivateWhenDone);

    // Called with the cover's alpha at each step of a fade.
    virtual void OnFade(float factor) {}

    // Shows the cover and fades in.
    void Start() override;

private:
    engine::Routine Fade(float targetAlpha, std::optional<std::string> sceneToLoad, bool inactivateWhenDone);
    void ShowCover(bool show);
};

} // namespace Tinkra::Scripts::Effects

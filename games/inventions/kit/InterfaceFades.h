// Fades of interface pieces: a canvas group in or out in a quarter second, and a sprite that fades
// in over one second each time it is enabled. A second fade started while one runs drives the
// alpha alongside it until both end.
#pragma once

#include "games/inventions/Export.h"

#include "games/kit/sprite_ui/UISprite.h"

#include "engine/core/Component.h"
#include "engine/ui/CanvasGroup.h"

namespace Tinkra::Scripts::GUI {

class GAMES_INVENTIONS_API FadeInCanvas : public engine::Component {
public:
    static constexpr float kSpeed = 4.0f; // alpha per second

    engine::Ref<engine::CanvasGroup> _canvasGroup;

    // From alpha 0 up to 1.
    void FadeIn();
    // From alpha 1 down to 0.
    void FadeOut();

private:
    engine::Routine Fade(float from, float to);
};

class GAMES_INVENTIONS_API FadeInSprite : public engine::Component {
public:
    static constexpr float kSpeed = 1.0f; // alpha per second

    engine::Ref<GamesKit::UISprite> sprite;

    // Takes the object's sprite and fades it in as on enable.
    void Start() override;
    // Sets the sprite's alpha to 0 (its colour kept) and raises it to 1.
    void OnEnable() override;

private:
    engine::Routine FadeUp();
};

} // namespace Tinkra::Scripts::GUI

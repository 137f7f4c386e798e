// FadeIn: a white plane over the whole view ("WhitePlane" of the editor and of the start menu)
// whose material's "_Color" alpha falls from 1 to 0 in a second as the scene opens
// (FadeOutFromWhite, also run when the component starts), after which its renderer is switched
// off, and rises to 1 in a second before the scene is left (FadeToWhite), staying white.
//
// CameraFade: a fade plane of the sprite interface that clears when its scene starts and can
// cover the view again and then load a scene. A full fade takes 0.2 s.
#pragma once

#include "games/character_maker/Export.h"

#include "games/kit/sprite_ui/UISprite.h"

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

#include <string>

namespace Dolbo {

class GAMES_CHARACTER_MAKER_API FadeIn : public engine::Component {
public:
    float alpha = 1.0f;
    bool shouldFadeOut = false;
    bool shouldFadeIn = false;

    void Start() override;
    void Update() override;

    void FadeOutFromWhite();
    void FadeToWhite();
};

class GAMES_CHARACTER_MAKER_API CameraFade : public engine::Component {
public:
    // Alpha per second of a fade.
    static constexpr float kFadeRate = 5.0f;

    engine::Ref<GamesKit::UISprite> fadePlane;
    bool done = false;

    void Start() override;

    void FadeIn();
    void FadeOut(const std::string& sceneToLoad, bool inactivateWhenDone);
    // Waits while the scene navigator is busy, then goes to the scene of that name.
    engine::Routine LoadScene(std::string sceneToLoad);
    // Each step of a fade, with the plane's alpha; nothing here.
    virtual void OnFade(float factor) { (void)factor; }

private:
    engine::Routine FadeToAlpha(float alpha, std::string sceneToLoad, bool inactivate);
};

GAMES_CHARACTER_MAKER_API void RegisterFades();

} // namespace Dolbo

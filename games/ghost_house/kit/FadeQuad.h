// FadeQuadContainer: a quad over the view that fades to black on "FadeToBlack" and back to clear
// on "FadeToClear" (hidden once clear), announcing "DoneFading" with whether the screen is black
// when the fade's time is up. A newer fade replaces the older one's timer.
#pragma once

#include "games/ghost_house/Export.h"

#include "games/ghost_house/base/Container.h"

#include "engine/core/Math.h"

#include <functional>

namespace engine {
class Renderer;
}

namespace Wispen {

class GAMES_GHOST_HOUSE_API FadeQuadContainer : public Container {
public:
    engine::Color black{0, 0, 0, 1};
    engine::Color clear{0, 0, 0, 0};
    static inline bool isBlack = true;

    static bool NeedsToFadeIn() { return isBlack; }
    void FadeToBlack(float lerpTime);
    void FadeToClear(float lerpTime);
    void ShowQuad() { SetShown(true); }
    void HideQuad() { SetShown(false); }
    engine::Color color() const { return m_Color; }

    void OnEnable() override;
    void OnDisable() override;

private:
    void StartFade(float lerpTime, bool backwards);
    void SetShown(bool shown);
    void Apply(const engine::Color& c);
    engine::Routine ColorLerp(float lerpTime, bool backwards);
    engine::Routine Lerp(float lerpTime);

    engine::Renderer* m_Renderer = nullptr;
    std::function<void()> PostLerpDelegate;
    engine::Color m_Color{0, 0, 0, 1};
};

} // namespace Wispen

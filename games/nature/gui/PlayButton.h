// The home screen's play button. When it starts (by the engine, or by its first Show) it asks the
// GUI controller to act on a play press, once for the life of the button, so the flight to the
// overview begins without a tap; its scene object is inactive at load, so that moment is the
// home screen's showing. Its own per-frame step replaces the button's: it never polls the back key.
#pragma once

#include "games/nature/Export.h"

#include "games/nature/gui/Button.h"

#include "engine/core/Routine.h"

#include <functional>

namespace engine {
class Material;
}

namespace Feldra::Runtime::Gui {

class GAMES_NATURE_API PlayButton : public Button {
public:
    using PlayButtonDelegate = std::function<void()>;
    PlayButtonDelegate OnPlayButtonIntroDone;
    float orgScale = 1.0f;
    bool animationDone = false;
    bool started = false;
    engine::Ref<engine::Material> mat;
    float alpha = 0.0f;

    void Start() override;
    void Update() override;
    void Show();
    void Hide();
    engine::Routine Intro();
    engine::Routine Outro();

private:
    void SetAlpha(float a);
    void SetScale(float s);
};

} // namespace Feldra::Runtime::Gui

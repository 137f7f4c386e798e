// The buttons with one job each: the zoom view's back button (destroyed whenever it hides), the
// overview's home button (its element slides in 0.4 s after it shows), the close button, a button
// that fades in and out through its picture's "_Alpha", and the zoom view's camera button (hidden
// until the photo camera joins).
#pragma once

#include "games/nature/Export.h"

#include "games/nature/gui/Button.h"

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class Material;
class Sprite;
class SpriteRenderer;
} // namespace engine

namespace Feldra::Runtime::Gui {

class GuiElement;

class GAMES_NATURE_API BackButton : public Button {
public:
    void Show();
    void Hide();
    void OnBack();
    void OnTouchRelease(const TouchRef& t) override;

protected:
    bool WiresEnterAndMove() const override { return false; }
};

class GAMES_NATURE_API HomeButton : public Button {
public:
    engine::Ref<GuiElement> guiElem;
    void Show();
    void Hide();
    void TriggerOnRelease() { state = ButtonState::RELEASED; }
    void OnTouchRelease(const TouchRef& t) override;

protected:
    bool WiresEnterAndMove() const override { return false; }
};

class GAMES_NATURE_API CloseButton : public Button {
public:
    engine::Ref<GuiElement> guiElem;
    void Show();
    void Hide();
    void OnTouchRelease(const TouchRef& t) override;

protected:
    bool WiresEnterAndMove() const override { return false; }
};

// Shown, it takes touches at once and fades its picture in after a pause; hidden, it stops taking
// them and fades out at once. Shown and hidden only while enabled (a hide still clears Showing).
class GAMES_NATURE_API FadeButton : public Button {
public:
    static constexpr float kShowDelay = 2.8f;
    static constexpr float kFadeDuration = 0.42f;

    // Its picture's own material (the renderer on it or below it), taken at start.
    engine::Ref<engine::Material> mat;
    float alpha = 0;
    // True once a show has faded all the way in, until the next hide.
    bool Showing = false;

    void Start() override;
    void Show();
    void Hide();

private:
    void SetAlpha(float a);
    engine::Routine Fade(float delay, float from, float to, bool circIn);
};

// The zoom view's camera button: a click toggles the photo tool and swaps its face between the
// camera (the tool can be taken) and the way out of it, each with its icon and background colours.
class GAMES_NATURE_API CameraButton : public Button {
public:
    engine::Ref<engine::Sprite> cameraSprite, exitSprite;
    bool isCameraSpriteOn = true;
    engine::Ref<engine::SpriteRenderer> iconImage, backgroundImage;
    engine::Color cameraSpriteColor{1, 1, 1, 1}, cameraSpriteBackgroundColor{1, 1, 1, 1};
    engine::Color exitSpriteColor{1, 1, 1, 1}, exitSpriteBackgroundColor{1, 1, 1, 1};

    void Show();
    void Hide();
    void TriggerOnClick();
    // Shows the face isCameraSpriteOn names.
    void ApplySprite();
};

} // namespace Feldra::Runtime::Gui

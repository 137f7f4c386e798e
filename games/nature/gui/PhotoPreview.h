// PhotoPreview: the photo just taken, shown as a slightly tilted print that rises from below the
// screen (easing out with a small overshoot) over a backdrop dimmed to `MaxBackgroundAlpha`. Once
// fully in, a tap on the backdrop sends it away; when the hide has run its `PreviewDuration` and
// half a second more, the backdrop goes and the camera tool, if current, may take the next photo.
// A show is refused while shown or while a hide is still finishing. The print holds its own
// reference to the photo, so a new photo never frees the one on show.
#pragma once

#include "games/nature/Export.h"

#include "games/nature/base/Zuduze.h"

#include "engine/core/AnimationCurve.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class Camera;
class Material;
class Texture;
class Transform;
} // namespace engine

namespace Feldra::Runtime::Gui {

class Button;

class GAMES_NATURE_API PhotoPreview : public External::Zuduze::SingleBehaviour<PhotoPreview> {
public:
    float PreviewDuration = 1.5f;
    float previewTime = 0.0f;
    float camVertical = 5.0f;
    int direction = 0;
    engine::Ref<engine::Transform> Preview;
    engine::Ref<Button> Background;
    engine::AnimationCurve BackgroundFadeInCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    engine::AnimationCurve BackgroundFadeOutCurve = engine::AnimationCurve::Linear(0, 1, 1, 0);
    float MaxBackgroundAlpha = 0.5f;
    engine::Ref<engine::Transform> photoIndicator;
    engine::Ref<engine::Camera> guiCam;
    engine::Quaternion targetRot{1, 0, 0, 0}, baseRot{1, 0, 0, 0};
    bool finishedAnimation = true;

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void Show();
    void Hide();
    void EnableBackground();
    void SetToolIndicator(const engine::Ref<engine::Transform>& indicator) { photoIndicator = indicator; }
    bool BackgroundFadeInUpdate(float progress);
    bool BackgroundFadeOutUpdate(float progress);

    // The photo the print shows (its material's main texture), and the backdrop's alpha now.
    engine::Ref<engine::Texture> shownPhoto() const;
    float backgroundAlpha() const;

private:
    engine::Routine FinishShow();
    engine::Routine FinishHide();
    engine::Ref<engine::Material> PrintMaterial() const;
    engine::Ref<engine::Material> BackgroundMaterial() const;
    bool m_Started = false;
};

} // namespace Feldra::Runtime::Gui

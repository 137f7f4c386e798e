// TweenAlpha: applies the eased value.
#include "games/kit/sprite_ui/TweenAlpha.h"

#include "games/kit/sprite_ui/UIPanel.h"
#include "games/kit/sprite_ui/UIWidget.h"

namespace GamesKit {

// Blends linearly from `from` to `to` and gives the result to the widget and the panel alike when
// the object has both.
void TweenAlpha::OnUpdate(float eased, bool /*isFinished*/) {
    const float a = from + (to - from) * eased;
    if (auto widget = GetComponent<UIWidget>()) widget->SetAlpha(a);
    if (auto panel = GetComponent<UIPanel>()) panel->SetAlpha(a);
}

} // namespace GamesKit

// FadeWidget: fades the interface widgets of its subtree in when it is enabled (a quarter second,
// colliders on) and out on request (half a second, colliders off at once), then deactivates its
// object. At its start the widgets are collected and shown at half alpha.
#pragma once

#include "games/inventions/Export.h"

#include "games/kit/sprite_ui/UIWidget.h"

#include "engine/core/Component.h"

#include <vector>

namespace Tinkra::Scripts::Utilities {

class GAMES_INVENTIONS_API FadeWidget : public engine::Component {
public:
    static constexpr float kFadeInSpeed = 4.0f;  // alpha per second
    static constexpr float kFadeOutSpeed = 2.0f; // alpha per second

    // The object's own widgets first, then each child's, depth first.
    std::vector<engine::Ref<GamesKit::UIWidget>> widgets;

    void Start() override;
    // Fades in.
    void OnEnable() override;
    // Only while the object is active in the scene; ends by deactivating it.
    void FadeOut();

private:
    void Collect();
    void SetAlpha(float alpha);
    void EnableColliders(bool enabled);
    engine::Routine FadeInRoutine();
    engine::Routine FadeOutRoutine();
};

} // namespace Tinkra::Scripts::Utilities

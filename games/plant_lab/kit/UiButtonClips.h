// UiButtonClips: the interface buttons' six named legacy clips (appear, disappear, press, release,
// release outside, hint), scale motions of the button's graphics (its first child, or the button
// itself when it has none). A scene gives a button its clips with AddTo on the button's legacy
// animation component; UiButton finds them there by name.
#pragma once

#include "games/plant_lab/Export.h"

#include "engine/core/Ref.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Animation;
class AnimationClip;
} // namespace engine

namespace Gruvio {

class GAMES_PLANT_LAB_API UiButtonClips {
public:
    static constexpr const char* kAppear = "ButtonAppearAnimation";
    static constexpr const char* kDisappear = "ButtonDisappearAnimation";
    static constexpr const char* kPress = "ButtonPressAnimation";
    static constexpr const char* kRelease = "ButtonReleaseAnimation";
    static constexpr const char* kReleaseOutside = "ButtonReleaseOutsideAnimation";
    static constexpr const char* kHint = "ButtonHintAnimation";

    // The six names, in the order above.
    static const std::vector<std::string>& Names();
    // The clip of that name, its scale curves on the object at `graphicsPath` ("" the animated
    // object itself); null for a name that is none of the six.
    static engine::Ref<engine::AnimationClip> Make(std::string_view name, const std::string& graphicsPath);
    // Adds all six to the component under their names.
    static void AddTo(engine::Animation& animation, const std::string& graphicsPath);
};

} // namespace Gruvio

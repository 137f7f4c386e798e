// ForParents: the title's sign for parents. When the parents' setting "zintra_for_parents" is
// stored as 0 its object is switched off for good; otherwise it starts transparent and fades in
// (Show: after 0.5 s, circular ease-in) and out (Hide: at once from where it is, circular
// ease-out) over 0.42 s through its material's "_Alpha".
#pragma once

#include "games/elements_lab/Export.h"

#include "engine/core/Component.h"

#include <string>

namespace engine {
class Material;
}

namespace Zintra {

class GAMES_ELEMENTS_LAB_API ForParents : public engine::Component {
public:
    static constexpr const char* kPreference = "zintra_for_parents";
    static constexpr const char* kAlpha = "_Alpha";
    static constexpr float kFadeSeconds = 0.42f;
    static constexpr float kShowDelay = 0.5f;

    engine::Ref<engine::Material> mat;
    float alpha = 0.0f;

    void Show();
    void Hide();

    void Start() override;

private:
    using EaseFn = float (*)(float, float, float, float);
    engine::Routine Fade(float delay, float from, float to, EaseFn ease);
    void SetAlpha(float a);
};

} // namespace Zintra

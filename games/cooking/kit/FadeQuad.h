// The kitchen's full-screen fade: one or more quads in front of a camera whose own material copies
// are tinted from a start colour to an end colour over LerpTime seconds. Each fade runs as its own
// routine and raises, when it ends, the event as it stood when the fade began (handlers added later
// wait for the next fade). The end colour is shown for one frame before the event is raised. Fades
// do not stop one another: while two run, the later one to write in a frame decides the colour.
//
// The fade to black ends on (1, 1, 1, 1), as the fade to white does: whether the eye sees black or
// white is up to the quads' materials.
#pragma once

#include "games/cooking/Export.h"

#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"

#include <vector>

namespace engine {
class Material;
class Transform;
} // namespace engine

namespace Brasko {

class GAMES_COOKING_API FadeQuad : public engine::Component {
public:
    using FadeQuadDelegate = engine::Event<>;
    FadeQuadDelegate FadedToBlack, FadedToClear, FadedToWhite;

    // The quads; each has a renderer whose material is copied when the fade wakes.
    std::vector<engine::Ref<engine::Transform>> FadeTransforms;
    float LerpTime = 1.0f;
    bool StartBlack = false;
    bool StartWhite = false;

    engine::Color black{1, 1, 1, 1};
    engine::Color clearBlack{0, 0, 0, 0};
    engine::Color clearWhite{1, 1, 1, 0};

    void Awake() override;

    void FadeToBlack();
    void FadeToClear();
    void FadeToClearFromWhite();
    void FadeToWhite();
    void SetColor(const engine::Color& colour);
    bool isFadeing() const { return fadeing; }
    // The colour last written (what the quads show).
    const engine::Color& color() const { return m_Colour; }
    const std::vector<engine::Ref<engine::Material>>& materials() const { return fadeMaterials; }

    // How many fades run now (fadeing is the flag of the last to start or end, as the quad keeps it).
    int runningFades() const { return m_Running; }

private:
    engine::Routine Fade(engine::Color from, engine::Color to, FadeQuadDelegate event);

    std::vector<engine::Ref<engine::Material>> fadeMaterials;
    bool fadeing = false;
    int m_Running = 0;
    engine::Color m_Colour{0, 0, 0, 0};
};

} // namespace Brasko

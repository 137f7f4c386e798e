// PaintSplatter: the burst of paint where a shot lands, three particle systems (the third the
// ground splash) in the paint's colour, played once; the splatter destroys itself at the end of
// the first frame in which none of them plays any more.
#pragma once

#include "games/inventions/Export.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace Tinkra::Scripts::Effects {

class GAMES_INVENTIONS_API PaintSplatter : public engine::Component {
public:
    engine::Ref<engine::GameObject> particleSystem1;
    engine::Ref<engine::GameObject> particleSystem2;
    engine::Ref<engine::GameObject> particleSystem3;

    // The start colour of all three systems.
    void SetColor(const engine::Color& color);
    // Plays the first two systems (and the splash when playBoth), none looping, then waits to go.
    void PlayParticles(bool playBoth);

private:
    engine::Routine DestroyWhenDone();
};

} // namespace Tinkra::Scripts::Effects

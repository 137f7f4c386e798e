// The shared touch and audio library as the nature game names it, and the game's policy for it:
// 100 touch records, one-shot effects through the framework's audio manager, and the effect pool
// walked over all but its last source. The scenes hand kNaturePolicy to DedozaZazad and VovadiDudov
// before they start.
#pragma once

#include "games/kit/behaviour/EnumMaskAttribute.h"
#include "games/kit/behaviour/MultiBehaviour.h"
#include "games/kit/behaviour/SingleBehaviour.h"
#include "games/kit/behaviour/ZuduzeVec.h"
#include "games/kit/scene/MeshExtensions.h"
#include "games/kit/scene/SetRenderQuque.h"
#include "games/kit/screen/DeviceLockFilter.h"
#include "games/kit/sound/AnimalAudioHub.h"
#include "games/kit/sound/SABase.h"
#include "games/kit/sound/VovadiDudov.h"
#include "games/kit/touch/DedozaZazad.h"
#include "games/kit/touch/STColliderButton.h"
#include "games/kit/touch/STTouch.h"
#include "games/kit/touch/ZuduzePolicy.h"

namespace Feldra::External {
namespace Zuduze = GamesKit::Zuduze;
} // namespace Feldra::External

namespace Feldra {

inline constexpr GamesKit::Zuduze::ZuduzePolicy kNaturePolicy{
    100, GamesKit::Zuduze::ZuduzePolicy::EffectOutput::FrameworkAudioManager,
    GamesKit::Zuduze::ZuduzePolicy::EffectRotation::AllButLast};

} // namespace Feldra

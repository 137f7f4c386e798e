// The shared touch and audio library as the nature game names it, and the game's policy for it:
// 100 touch records, one-shot effects through the framework's audio manager, and the effect pool
// walked over all but its last source. The scenes hand kNaturePolicy to DedozaZazad and VovadiDudov
// before they start.
#pragma once

#include "games/kit/AnimalAudioHub.h"
#include "games/kit/DedozaZazad.h"
#include "games/kit/DeviceLockFilter.h"
#include "games/kit/EnumMaskAttribute.h"
#include "games/kit/MeshExtensions.h"
#include "games/kit/MultiBehaviour.h"
#include "games/kit/SABase.h"
#include "games/kit/STColliderButton.h"
#include "games/kit/STTouch.h"
#include "games/kit/SetRenderQuque.h"
#include "games/kit/SingleBehaviour.h"
#include "games/kit/VovadiDudov.h"
#include "games/kit/ZuduzePolicy.h"
#include "games/kit/ZuduzeVec.h"

namespace Feldra::External {
namespace Zuduze = GamesKit::Zuduze;
} // namespace Feldra::External

namespace Feldra {

inline constexpr GamesKit::Zuduze::ZuduzePolicy kNaturePolicy{
    100, GamesKit::Zuduze::ZuduzePolicy::EffectOutput::FrameworkAudioManager,
    GamesKit::Zuduze::ZuduzePolicy::EffectRotation::AllButLast};

} // namespace Feldra

// The mixer's and the oscillator's component types (see the header).
#include "games/elements_lab/tools/RegisterMixTools.h"

#include "games/elements_lab/lab/Clock.h"
#include "games/elements_lab/lab/ViewportAnchor.h"
#include "games/elements_lab/tools/LightningOscillator.h"
#include "games/elements_lab/tools/MixerBigTestTube.h"
#include "games/elements_lab/tools/MixerBlobMagnet.h"
#include "games/elements_lab/tools/MixerController.h"
#include "games/elements_lab/tools/MixerTap.h"
#include "games/elements_lab/tools/MixerTestTube.h"
#include "games/elements_lab/tools/OscillatorBlot.h"
#include "games/elements_lab/tools/OscillatorController.h"
#include "games/elements_lab/tools/OscillatorDecorations.h"
#include "games/elements_lab/tools/OscillatorMicrophone.h"
#include "games/elements_lab/tools/OscillatorSlider.h"

#include "engine/core/Type.h"
#include "engine/core/TypeOf.h"

namespace Zintra {

// Registers the component types of the mixer and the oscillator, together with the clock and the
// viewport anchor, one call per type. It keeps no state of its own.
void RegisterMixTools() {
    using engine::TypeRegistry;
    TypeRegistry::Register<Clock>();
    TypeRegistry::Register<ViewportAnchor>();
    TypeRegistry::Register<MixerController>();
    TypeRegistry::Register<MixerTestTube>();
    TypeRegistry::Register<MixerBigTestTube>();
    TypeRegistry::Register<MixerTap>();
    TypeRegistry::Register<MixerBlobMagnet>();
    // These calls do not tie the oscillator's parts together: the controller finds the slider
    // through Instance() and the wave lines through Instances() while the scene runs.
    TypeRegistry::Register<OscillatorController>();
    TypeRegistry::Register<OscillatorSlider>();
    TypeRegistry::Register<OscillatorBlot>();
    // Registration goes by type and not by header, so each decoration in OscillatorDecorations.h
    // has a line of its own. The rope's comes after the microphone's.
    TypeRegistry::Register<OscillatorAntenna>();
    TypeRegistry::Register<OscillatorBall>();
    TypeRegistry::Register<OscillatorMicLid>();
    TypeRegistry::Register<OscillatorMicrophone>();
    TypeRegistry::Register<OscillatorRope>();
    TypeRegistry::Register<LightningOscillator>();
}

} // namespace Zintra

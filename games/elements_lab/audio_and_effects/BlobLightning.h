// The thunder cloud of a charged gas creature: flashes with thunder (or a spark) while its kill
// timer runs, the gas growing calmer as the timer runs out; when the timer switches it off, the
// creature's Voltage and EffectVoltage go to 0.
#pragma once

#include "games/elements_lab/Export.h"

#include "games/elements_lab/audio_and_effects/BlobFlashes.h"

#include <string>

namespace Zintra {

class KillTimer;

class GAMES_ELEMENTS_LAB_API BlobLightning : public BlobFlashes {
public:
    // The sound of a flash for the draw a in 0..3: 0 a spark, else "thunder" + a.
    static std::string ThunderSound(int a);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

protected:
    void OnFlash() override;

private:
    engine::Ref<KillTimer> m_KillTimer;
};

} // namespace Zintra

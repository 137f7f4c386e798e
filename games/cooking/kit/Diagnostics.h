// Small parts the kitchen's scenes carry for developers and per-device settings; none affects
// play. The frame-rate counter's texts and colours (worked out every `frequency` seconds from the
// frames and physics steps counted since the last time), the 60 fps cap, the build label's text,
// and the anti-aliasing switch that asks for 4 samples when its device filter passed. The log hook
// and its crash-report text are the shared one (games/kit/scene/LogHandler.h), installed by the intro.
// TextureController loads the device-chosen textures it lists when asked to (nothing asks yet).
#pragma once

#include "games/cooking/Export.h"

#include "games/kit/behaviour/SingleBehaviour.h"
#include "games/kit/screen/DeviceLockFilter.h"
#include "games/kit/screen/ProxyTexture.h"

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"

#include <string>
#include <vector>

namespace Brasko {

class GAMES_COOKING_API FPSCounter : public engine::Component {
public:
    float frequency = 0.5f;
    int nbDecimal = 1;
    bool updateColor = true;
    float accum = 0.0f, fixedAccum = 0.0f;
    int frames = 0, fixedFrames = 0;
    engine::Color color{1, 1, 1, 1}, fixedColor{1, 1, 1, 1};
    std::string sFPS, sFFPS, sMS;

    // At least 30: green; above 10: red; 10 or less: yellow.
    static engine::Color RateColour(float rate);

    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    // Works the texts and colours out of the sums and starts the sums again (0 / 0 counts as 0).
    void Refresh();
    // The two lines the counter draws.
    std::string FirstLine() const { return sFPS + " FPS " + sMS + " ms"; }
    std::string SecondLine(int qualityLevel) const { return sFFPS + " Fixed Q: " + std::to_string(qualityLevel); }

private:
    engine::Routine RefreshCO();
};

class GAMES_COOKING_API FrameRate : public engine::Component {
public:
    void Awake() override;
};

class GAMES_COOKING_API Version : public engine::Component {
public:
    std::string version, build;
    std::string Label() const { return " Build " + version + ": " + build; }
};

class GAMES_COOKING_API QualitySet : public engine::Component {
public:
    engine::Ref<GamesKit::Zuduze::DeviceLockFilter> AntialiasingFilter;
    void Start() override;
};

class GAMES_COOKING_API TextureController : public GamesKit::Zuduze::SingleBehaviour<TextureController> {
public:
    std::vector<engine::Ref<GamesKit::Zuduze::ProxyTexture>> Textures;
    // Loads every listed texture through its proxy (an empty slot is skipped); returns how many
    // came with a texture.
    int Load();
};

} // namespace Brasko

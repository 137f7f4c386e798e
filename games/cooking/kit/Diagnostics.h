// Small parts the kitchen's scenes carry for developers and per-device settings; none affects
// play. The frame-rate counter's texts and colours (worked out every `frequency` seconds from the
// frames and physics steps counted since the last time), the 60 fps cap, the build label's text,
// and the anti-aliasing switch that asks for 4 samples when its device filter passed. The log hook
// and its crash-report text are the shared one (games/kit/scene/LogHandler.h), installed by the intro.
// TextureController loads the device-chosen textures it lists when asked to (nothing asks yet).
#pragma once

#include "games/cooking/Export.h"

#include "games/kit/behaviour/SingleBehaviour.h"
#include "games/kit/scene/FPSCounter.h"
#include "games/kit/screen/DeviceLockFilter.h"
#include "games/kit/screen/ProxyTexture.h"

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"

#include <string>
#include <vector>

namespace Brasko {

// The kitchen's readout is the shared one (games/kit/scene/FPSCounter.h): a readout before any
// frame reads 0; it draws its two lines on the developer overlay.
class GAMES_COOKING_API FPSCounter : public GamesKit::FPSCounter {
public:
    FPSCounter() {
        policy.zeroWithoutFrames = true;
        policy.overlayWindow = "Kitchen frame rate";
    }
};

// A line of developer text on the overlay at `at` (pixels from the top left), right-aligned in
// `width` when asked; drawn only while the overlay draws.
GAMES_COOKING_API void DrawDeveloperText(const std::string& text, engine::Vector2 at, float width,
                                         const engine::Color& colour, bool alignRight);

class GAMES_COOKING_API FrameRate : public engine::Component {
public:
    void Awake() override;
};

// The build label: " Build <version>: <build>" in cyan at the top right (from 10 pixels down,
// 10 in from the right), on the developer overlay.
class GAMES_COOKING_API Version : public engine::Component {
public:
    struct Rect {
        float x = 0, y = 10, width = 0, height = 150;
    } pos;
    engine::Color textColor{0.0f, 1.0f, 1.0f, 1.0f};
    std::string version, build;
    std::string Label() const { return " Build " + version + ": " + build; }
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    int m_Window = -1;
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

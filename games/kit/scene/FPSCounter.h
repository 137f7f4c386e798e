// FPSCounter: the games' developer frame-rate readout. Each frame adds time scale / frame time to
// a sum and counts the frame, each fixed step the same with the fixed step; at start and then every
// `frequency` seconds the readout works out the rate (sum / count), the frame time in ms (one
// decimal), the fixed rate, and their colours (green at 30 and above, red above 10, yellow below),
// then starts the sums again. It reads "<fps> FPS <ms> ms" at startRect and "<fixed> Fixed Q:
// <quality>" 20 pixels below, white when updateColor is off. What differs by game is its policy:
// whether a readout before any frame reads 0 or not-a-number, and whether it draws itself on the
// developer overlay (under the window name given).
#pragma once

#include "games/kit/scene/Export.h"

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"

#include <string>
#include <vector>

namespace GamesKit {

struct FPSCounterPolicy {
    // 0 / 0 reads 0 (else not-a-number, as the division gives).
    bool zeroWithoutFrames = false;
    // The developer overlay's window the counter draws itself in; none draws nothing.
    const char* overlayWindow = nullptr;
};

class GAMES_KIT_SCENE_API FPSCounter : public engine::Component {
public:
    struct Rect {
        float x = 10, y = 10, width = 75, height = 10;
    };
    struct Line {
        std::string text;
        engine::Color color;
        Rect rect;
    };

    FPSCounterPolicy policy;
    Rect startRect;
    bool updateColor = true;
    float frequency = 0.5f;
    int nbDecimal = 1;
    float accum = 0.0f, fixedAccum = 0.0f;
    int frames = 0, fixedFrames = 0;
    engine::Color color{1, 1, 1, 1}, fixedColor{1, 1, 1, 1};
    std::string sFPS, sFFPS, sMS;

    // At least 30: green; above 10: red; else (and not-a-number) yellow.
    static engine::Color RateColour(float rate);
    static engine::Color RateColor(float rate) { return RateColour(rate); }

    // Works the texts and colours out of the sums and starts the sums again.
    void Refresh();
    std::string FirstLine() const { return sFPS + " FPS " + sMS + " ms"; }
    std::string SecondLine(int qualityLevel) const { return sFFPS + " Fixed Q: " + std::to_string(qualityLevel); }
    // The two lines as drawn, at the current quality level.
    std::vector<Line> Lines() const;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void FixedUpdate() override;

private:
    engine::Routine RefreshEvery();
    int m_Window = -1;
};

} // namespace GamesKit

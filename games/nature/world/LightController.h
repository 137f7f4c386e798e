// The endless day: the light controller advances the time through the authored light sets (day,
// dusk, night, dawn, wrapping), blends the current set into the next one and publishes the result
// as the global shader values "_AmbientColor", "_AmbientPosition", "_KeyColor", "_KeyDirection",
// "_FillColor" and "_FillDirection" (each a vector of four), as the key light's rotation, colour and
// shadows, the fill light's colour, and as the sky textures and their blend `Progress` the sky draws.
//
// The day starts at a random point of a random set on each visit and never stops. When the
// current set is 40 % through, OnLightChanged announces the time of day of the set coming next
// (the ambience changes its sound ahead of the light).
//
// A frame in which the day does not move (time standing still, no scroll) changes nothing: the
// blend, the lights and the globals are left as they are, so nothing is drawn again for it. The
// globals belong to the visit: the game's exit reset takes them back.
#pragma once

#include "games/nature/Export.h"
#include "games/nature/world/LightSet.h"

#include "games/kit/behaviour/SingleBehaviour.h"

#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/core/Ref.h"

#include <vector>

namespace engine {
class Light;
class Texture;
} // namespace engine

namespace Feldra {

class TextureController;

class GAMES_NATURE_API LightController : public GamesKit::Zuduze::SingleBehaviour<LightController> {
public:
    // The point of a set at which the next set's time of day is announced.
    static constexpr float kAnnounceAt = 0.4f;

    engine::Event<Feldra::DayTime> OnLightChanged;
    // The sets of one day, in order; the scene fills it (LightSetTable::Load) before Start. An empty
    // cycle at Start takes the built-in one.
    std::vector<LightSet> LightCycle;
    engine::Ref<engine::Light> KeyLight;
    engine::Ref<engine::Light> FillLight;
    engine::Ref<engine::Texture> CurrentSkyTexture;
    engine::Ref<engine::Texture> NextSkyTexture;
    float Progress = 0.0f;

    int _AmbientColor = -1, _AmbientPosition = -1, _KeyColor = -1, _KeyDirection = -1, _FillColor = -1,
        _FillDirection = -1;
    int currentLightSet = 0;
    int nextLightSet = 0;
    float currentTime = 0.0f;
    float NormalizedTime = 0.0f;
    TextureController* texC = nullptr;
    float dayDuration = 0.0f;
    float totalTime = 0.0f;
    float NormalizedDayTime = 0.0f;
    float MidNightTime = 0.0f;
    float MidNightTimeNormalized = 0.0f;

    Feldra::DayTime DayTime() const { return GetTimeOfCurrentLightSet(); }
    Feldra::DayTime GetTimeOfCurrentLightSet() const;
    // Moves the day by `time` seconds (negative runs it back); 0 does nothing.
    void ScrollTime(float time);
    // Places the day `time` seconds into the set at `index` (Start draws both at random).
    void StartCycleAt(int index, float time);
    // Applies one set as it stands, as blending does at 0.
    void ApplyLightSet(const LightSet& set);
    static engine::Vector4 PrepareColor(const engine::Color& colour, float intensity);
    static engine::Vector4 PrepareAmbiantColor(const engine::Color& colour, float intensity, float minFill);

    void Start() override;
    void Update() override;

    // How many blends have been made (each one publishes the globals and sets the lights).
    int blendCount() const { return m_BlendCount; }

private:
    void Blend(const LightSet& a, const LightSet& b, float p);
    float m_PreviousNormalizedTime = 0.0f;
    bool m_Started = false;
    // What the last blend was made of; the same again is not blended again.
    struct BlendKey {
        int current = -1, next = -1;
        float time = 0.0f;
        const TextureController* textures = nullptr;
        const engine::Light* key = nullptr;
        const engine::Light* fill = nullptr;
        bool operator==(const BlendKey&) const = default;
    };
    BlendKey m_Blended;
    int m_BlendCount = 0;
};

} // namespace Feldra

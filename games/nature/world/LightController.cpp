// The day's clock, its step from set to set, and the blend of two light sets into the shader
// globals and the two lights.
#include "games/nature/world/LightController.h"

#include "games/nature/world/TextureController.h"

#include "games/nature/base/Statics.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/io/ProcessState.h"
#include "engine/render/Light.h"
#include "engine/render/Shader.h"
#include "engine/render/ShaderGlobals.h"
#include "engine/render/Texture.h"

#include <algorithm>
#include <cmath>

namespace Feldra {
namespace {

// The globals the day publishes, by name; each visit's exit takes them back.
constexpr const char* kGlobalNames[] = {"_AmbientColor", "_AmbientPosition", "_KeyColor",
                                        "_KeyDirection", "_FillColor",       "_FillDirection"};

// Removal goes by name because the property ids are members of a controller, which this callback
// has no access to.
const bool kLightGlobalsReset = engine::ProcessState::Register(kStaticsScope, engine::ProcessState::Stage::Services,
                                                               "world: the day's light globals", [] {
                                                                   for (const char* name : kGlobalNames)
                                                                       engine::ShaderGlobals::Remove(name);
                                                               });

// An e of 0 gives x and 1 gives y; values outside that range would run past the ends, so Blend
// clamps e beforehand.
float LightLerp(float x, float y, float e) { return x + e * (y - x); }

engine::Vector3 LightLerp(const engine::Vector3& x, const engine::Vector3& y, float e) { return x + e * (y - x); }

} // namespace

// An index outside the cycle, as with an empty one, answers Day.
Feldra::DayTime LightController::GetTimeOfCurrentLightSet() const {
    if (currentLightSet < 0 || currentLightSet >= static_cast<int>(LightCycle.size())) return Feldra::DayTime::Day;
    return LightCycle[static_cast<size_t>(currentLightSet)].DayTime;
}

engine::Vector4 LightController::PrepareColor(const engine::Color& c, float i) {
    return {c.r * i, c.g * i, c.b * i, i};
}

// Unlike PrepareColor, w holds the minimum fill here, so the intensity reaches the shader just as
// a factor in the colour.
engine::Vector4 LightController::PrepareAmbiantColor(const engine::Color& c, float i, float minFill) {
    return {c.r * i, c.g * i, c.b * i, minFill};
}

// The order matters: the ids must exist before Blend publishes through them, the cycle must be
// usable before its durations are summed, and dayDuration must be known before StartCycleAt
// divides by it.
void LightController::Start() {
    _AmbientColor = engine::Shader::PropertyToID("_AmbientColor");
    _AmbientPosition = engine::Shader::PropertyToID("_AmbientPosition");
    _KeyColor = engine::Shader::PropertyToID("_KeyColor");
    _KeyDirection = engine::Shader::PropertyToID("_KeyDirection");
    _FillColor = engine::Shader::PropertyToID("_FillColor");
    _FillDirection = engine::Shader::PropertyToID("_FillDirection");
    // Every set divides by its duration and the day by their sum: an unusable cycle runs the
    // built-in day rather than none.
    bool usable = !LightCycle.empty();
    // One bad set rejects the whole cycle; a NaN duration fails the comparison with 0, and an
    // infinite one fails isfinite.
    for (const LightSet& set : LightCycle) usable = usable && set.Duration > 0.0f && std::isfinite(set.Duration);
    if (!usable) LightCycle = LightSetTable::DefaultCycle();

    const int count = static_cast<int>(LightCycle.size());
    dayDuration = 0.0f;
    MidNightTime = 0.0f;
    for (int i = 0; i < count; ++i) {
        // Midnight is the start of the last Night set, or 0 when the cycle has none. With
        // durations 60, 20, 40 and 20 and Night last, it is 120 of 140, about 0.86 normalized.
        if (LightCycle[static_cast<size_t>(i)].DayTime == Feldra::DayTime::Night) MidNightTime = dayDuration;
        dayDuration += LightCycle[static_cast<size_t>(i)].Duration;
    }
    MidNightTimeNormalized = MidNightTime / dayDuration;

    const int index = engine::Random::Range(0, count - 1);
    StartCycleAt(index, engine::Random::Range(0.0f, LightCycle[static_cast<size_t>(index)].Duration));
    // Fetched before the first Blend, which takes the sky textures from it.
    texC = TextureController::Instance();
    m_Started = true;
    // The first frame draws this visit's light, never what the globals held before it.
    Blend(LightCycle[static_cast<size_t>(currentLightSet)], LightCycle[static_cast<size_t>(nextLightSet)],
          NormalizedTime);
}

// With durations 60, 20 and 40, index 2 and time 10 give next set 0, a total of 90, a set progress
// of 10 / 40 = 0.25 and a day progress of 90 / 120 = 0.75. dayDuration must already be summed.
void LightController::StartCycleAt(int index, float time) {
    if (LightCycle.empty()) return;
    const int count = static_cast<int>(LightCycle.size());
    currentLightSet = std::clamp(index, 0, count - 1);
    nextLightSet = (currentLightSet + 1) % count;
    currentTime = time;
    totalTime = currentTime;
    for (int i = 0; i < currentLightSet; ++i) totalTime += LightCycle[static_cast<size_t>(i)].Duration;
    NormalizedTime = currentTime / LightCycle[static_cast<size_t>(currentLightSet)].Duration;
    // Starting level with the current progress means that a start already past the announcing mark
    // invokes nothing for that set.
    m_PreviousNormalizedTime = NormalizedTime;
    NormalizedDayTime = std::fmod(totalTime, dayDuration) / dayDuration;
}

// Moves just the two clocks, backwards for a negative time; the next Update steps the sets and
// blends. A NaN or infinity let in here would stay in both sums for good.
void LightController::ScrollTime(float time) {
    if (time == 0.0f || !std::isfinite(time)) return;
    currentTime += time;
    totalTime += time;
}

// Advances the clocks, steps to a neighbouring set if the time has left the current one, announces
// the coming time of day, then blends. A call crosses at most one set boundary, so a long scroll
// is worked off over several frames.
void LightController::Update() {
    if (!m_Started || LightCycle.empty()) return;
    const int count = static_cast<int>(LightCycle.size());
    const float dt = engine::Time::deltaTime();
    currentTime += dt;
    totalTime += dt;
    // A day scrolled back before its start still places the moon on the same circle.
    float dayTime = std::fmod(totalTime, dayDuration);
    if (dayTime < 0.0f) dayTime += dayDuration;
    NormalizedDayTime = dayTime / dayDuration;

    // Stepping back makes the current set the next one. Adding count keeps the index from going
    // negative: with 4 sets, index 0 and time -5, the current set becomes 3, and if that lasts 20
    // the time becomes 15.
    if (currentTime < 0.0f) {
        nextLightSet = currentLightSet;
        currentLightSet = (currentLightSet - 1 + count) % count;
        currentTime += LightCycle[static_cast<size_t>(currentLightSet)].Duration;
    } else if (currentTime >= LightCycle[static_cast<size_t>(currentLightSet)].Duration) {
        // The ending set's duration must come off before the index moves on; the remainder carries
        // over, so 62 in a set of 60 starts the next one at 2.
        currentTime -= LightCycle[static_cast<size_t>(currentLightSet)].Duration;
        currentLightSet = nextLightSet;
        nextLightSet = (currentLightSet + 1) % count;
    }

    NormalizedTime = currentTime / LightCycle[static_cast<size_t>(currentLightSet)].Duration;
    // Comparing with the previous frame's progress fires the event on the frame that crosses the
    // mark and not on those after it; the low progress of a newly begun set arms it again.
    if (m_PreviousNormalizedTime < kAnnounceAt && NormalizedTime >= kAnnounceAt)
        OnLightChanged.Invoke(LightCycle[static_cast<size_t>(nextLightSet)].DayTime);
    m_PreviousNormalizedTime = NormalizedTime;
    // A day standing still (and the texture controller unchanged) blends to what it showed.
    if (m_Blended == BlendKey{currentLightSet, nextLightSet, currentTime, TextureController::Instance(), KeyLight.get(),
                              FillLight.get()})
        return;
    // Refreshed before Blend, which stores texC in the key that the check above compares with the
    // current instance.
    texC = TextureController::Instance();
    Blend(LightCycle[static_cast<size_t>(currentLightSet)], LightCycle[static_cast<size_t>(nextLightSet)],
          NormalizedTime);
}

// The same set serves as both ends, so the result is that set unmixed. The cycle's indices and
// clock stay as they are, and a later Update blend replaces this light.
void LightController::ApplyLightSet(const LightSet& set) {
    Blend(set, set, 0.0f);
    // What the cycle blends next differs from one set as it stands.
    m_Blended = {};
}

// Mixes two sets and publishes the result to the shader globals and to whichever lights are
// assigned. The key is built from the members and not from a, b and p, so callers must have the
// indices, the clock and texC up to date first.
void LightController::Blend(const LightSet& a, const LightSet& b, float p) {
    m_Blended = {currentLightSet, nextLightSet, currentTime, texC, KeyLight.get(), FillLight.get()};
    ++m_BlendCount;
    // After a long scroll the clock can still lie outside the current set, giving a p below 0 or
    // above 1; the mix is held at the nearer end while Progress keeps the raw value.
    const float e = std::clamp(p, 0.0f, 1.0f);
    // Without a texture controller the two sky textures keep their earlier values.
    if (texC) {
        CurrentSkyTexture = texC->GetSkyBoxTexture(a.SkyTexture);
        NextSkyTexture = texC->GetSkyBoxTexture(b.SkyTexture);
    }
    Progress = p;

    const float ambient = LightLerp(a.AmbientIntencity, b.AmbientIntencity, e);
    const engine::Color ambientColour = engine::Color::Lerp(a.AmbientColor, b.AmbientColor, e);
    engine::ShaderGlobals::SetVector(
        _AmbientColor, PrepareAmbiantColor(ambientColour, ambient, LightLerp(a.AmbientMinFill, b.AmbientMinFill, e)));
    engine::ShaderGlobals::SetVector(_AmbientPosition,
                                     engine::Vector4(LightLerp(a.AmbientPosition, b.AmbientPosition, e), 1.0f));

    const float key = LightLerp(a.KeyIntencity, b.KeyIntencity, e);
    const engine::Color keyColour = engine::Color::Lerp(a.KeyColor, b.KeyColor, e);
    engine::ShaderGlobals::SetVector(_KeyColor, PrepareColor(keyColour, key));
    const engine::Quaternion keyRotation = glm::slerp(a.KeyDirection, b.KeyDirection, e);
    // The direction is the rotated negative z axis, so an unrotated light publishes (0, 0, -1).
    engine::ShaderGlobals::SetVector(_KeyDirection, engine::Vector4(keyRotation * engine::Vector3(0, 0, -1), 1.0f));
    if (KeyLight) {
        KeyLight->transform()->SetRotation(keyRotation);
        // The light gets the plain colour; the intensity is multiplied into the shader global
        // alone.
        KeyLight->SetColor(keyColour);
        KeyLight->SetShadowStrength(LightLerp(a.ShadowStrength, b.ShadowStrength, e));
        KeyLight->SetShadowBias(LightLerp(a.ShadowBias, b.ShadowBias, e));
    }

    const float fill = LightLerp(a.FillIntencity, b.FillIntencity, e);
    const engine::Color fillColour = engine::Color::Lerp(a.FillColor, b.FillColor, e);
    engine::ShaderGlobals::SetVector(_FillColor, PrepareColor(fillColour, fill));
    const engine::Quaternion fillRotation = glm::slerp(a.FillDirection, b.FillDirection, e);
    engine::ShaderGlobals::SetVector(_FillDirection, engine::Vector4(fillRotation * engine::Vector3(0, 0, -1), 1.0f));
    if (FillLight) FillLight->SetColor(fillColour);
}

} // namespace Feldra

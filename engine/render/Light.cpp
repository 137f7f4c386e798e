// Light: settings and the list of enabled lights the renderer lights with.
#include "engine/render/Light.h"

#include "engine/core/ChangeTracker.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Keeps the enabled lights in one process-wide list of raw pointers that owns none of them. Each
// light remembers its slot, with -1 for not listed, so it can be removed without a search. Setters
// that take numbers bring them into range, and a change is reported only while the light is
// listed.
std::vector<Light*>& LightRegistry() {
    static auto* r = new std::vector<Light*>();
    return *r;
}

// std::clamp passes NaN through, and std::max lets infinity through, so both are replaced first.
float Finite(float v, float fallback) { return std::isfinite(v) ? v : fallback; }

} // namespace

// The registry index is not copied: the copy stays unlisted until its own OnEnable.
Light::Light(const Light& other)
    : Component(other), m_Type(other.m_Type), m_Color(other.m_Color), m_Intensity(other.m_Intensity),
      m_Range(other.m_Range), m_SpotAngle(other.m_SpotAngle), m_Shadows(other.m_Shadows),
      m_ShadowStrength(other.m_ShadowStrength), m_ShadowBias(other.m_ShadowBias) {}

Light::~Light() {
    if (m_RegistryIndex >= 0) OnDisable();
}

void Light::Changed() {
    if (m_RegistryIndex >= 0) ChangeTracker::MarkVisualChange();
}

void Light::SetType(LightType t) {
    m_Type = t;
    Changed();
}

void Light::SetColor(const Color& c) {
    m_Color = c;
    Changed();
}

void Light::SetIntensity(float v) {
    m_Intensity = std::max(0.0f, Finite(v, 0.0f));
    Changed();
}

void Light::SetRange(float v) {
    m_Range = std::max(0.0f, Finite(v, 0.0f));
    Changed();
}

void Light::SetSpotAngle(float degrees) {
    m_SpotAngle = std::clamp(Finite(degrees, 30.0f), 1.0f, 179.0f);
    Changed();
}

void Light::SetShadows(LightShadows s) {
    m_Shadows = s;
    Changed();
}

void Light::SetShadowStrength(float v) {
    m_ShadowStrength = std::clamp(Finite(v, 1.0f), 0.0f, 1.0f);
    Changed();
}

void Light::SetShadowBias(float v) {
    m_ShadowBias = std::clamp(Finite(v, 0.05f), 0.0f, 10.0f);
    Changed();
}

void Light::OnEnable() {
    if (m_RegistryIndex >= 0) return;
    auto& r = LightRegistry();
    m_RegistryIndex = static_cast<int>(r.size());
    r.push_back(this);
    ChangeTracker::MarkVisualChange();
}

void Light::OnDisable() {
    if (m_RegistryIndex < 0) return;
    auto& r = LightRegistry();
    Light* last = r.back();
    // The last light fills the gap: removing slot 1 of four moves the light in slot 3 to slot 1.
    // If this light is itself the last, the move changes nothing, and its index becomes -1
    // afterwards.
    r[static_cast<size_t>(m_RegistryIndex)] = last;
    last->m_RegistryIndex = m_RegistryIndex;
    r.pop_back();
    m_RegistryIndex = -1;
    ChangeTracker::MarkVisualChange();
}

const std::vector<Light*>& Light::enabledLights() { return LightRegistry(); }

} // namespace engine

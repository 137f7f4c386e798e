// Light: a light for lit shaders (ShaderDesc::lit). A directional light shines along its object's
// forward axis from infinitely far; a point light from the object's position within `range`; a
// spot light likewise, inside a cone of `spotAngle` degrees (the full angle) around forward.
//
// A lit point with normal N receives from each light colour × intensity × max(0, N·L) × a:
//   directional: a = 1 (times the shadow for the main light);
//   point: with q = (distance / range)², a = 1 / (1 + 25 q), faded linearly to 0 as q goes
//          from 0.9 to 1, and 0 beyond the range;
//   spot: the point light's a times smoothstep(cos(h), cos(0.8 h), cos θ), where h is half the
//         spot angle and θ the angle between forward and the direction to the point.
// Plus the ambient colour of RenderSettings.
//
// Each renderer is lit by the main light (the brightest enabled directional light) and up to
// four other lights that reach its bounds, the most important first (intensity × brightest
// channel × attenuation at its nearest point). Only the main light casts a shadow: one shadow
// map, drawn from the light over what the camera sees (up to QualitySettings' shadow distance),
// by renderers whose shadowCastingMode is not Off, onto renderers that receive shadows. Soft
// shadows filter their edges over 3 × 3 samples; hard ones take one (bilinear) sample.
#pragma once

#include "engine/render/Export.h"

#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <vector>

namespace engine {

enum class LightType { Spot = 0, Directional = 1, Point = 2 };
enum class LightShadows { None = 0, Hard = 1, Soft = 2 };

class ENGINE_RENDER_API Light : public Component {
public:
    Light() = default;
    Light(const Light& other);
    ~Light() override;

    // Point until set.
    LightType type() const { return m_Type; }
    void SetType(LightType t);
    Color color() const { return m_Color; }
    void SetColor(const Color& c);
    float intensity() const { return m_Intensity; }
    void SetIntensity(float v);
    // Point and spot lights: how far the light reaches, in world units.
    float range() const { return m_Range; }
    void SetRange(float v);
    // Spot lights: the cone's full angle in degrees (1 to 179).
    float spotAngle() const { return m_SpotAngle; }
    void SetSpotAngle(float degrees);

    LightShadows shadows() const { return m_Shadows; }
    void SetShadows(LightShadows s);
    // 0 (no darkening) to 1 (shadowed points get no light from it).
    float shadowStrength() const { return m_ShadowStrength; }
    void SetShadowStrength(float v);
    // Pushes the shadow's test away from the light, in world units (against shadow acne).
    float shadowBias() const { return m_ShadowBias; }
    void SetShadowBias(float v);

    void OnEnable() override;
    void OnDisable() override;

    // Internal: the lights that are enabled and active, in no particular order.
    static const std::vector<Light*>& enabledLights();

private:
    void Changed();

    LightType m_Type = LightType::Point;
    Color m_Color = Color::white();
    float m_Intensity = 1.0f;
    float m_Range = 10.0f;
    float m_SpotAngle = 30.0f;
    LightShadows m_Shadows = LightShadows::None;
    float m_ShadowStrength = 1.0f;
    float m_ShadowBias = 0.05f;
    int m_RegistryIndex = -1;
};

} // namespace engine

// The sloshing liquid surface (see the header) and its shader.
#include "games/plant_lab/chart_and_toys/LiquidCondiment.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"

#include <algorithm>
#include <cmath>

namespace Gruvio {

namespace {

float ClampUnit(float v) { return std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 0.0f; }
engine::Vector2 XY(engine::Vector3 v) { return {v.x, v.y}; }

// Rings of waves run out from the middle of the surface (its local x-z plane), higher towards the
// rim and with the slosh; the surface is lit softly in its vertex colours.
const char* kLiquidVertex = R"(
uniform float _Magnitude;
uniform float _Timer;
out vec3 v_World;
out vec3 v_Normal;
out vec4 v_Color;
void main() {
    vec3 p = a_Position;
    float r = length(p.xz);
    float wave = sin(_Timer + r * 24.0) * 0.6 + sin(_Timer * 0.7 + p.x * 18.0) * 0.4;
    p.y += _Magnitude * 0.08 * wave * clamp(r * 6.0, 0.0, 1.0);
    vec4 world = u_ObjectToWorld * vec4(p, 1.0);
    gl_Position = u_MatrixVP * world;
    v_World = world.xyz;
    v_Normal = transpose(inverse(mat3(u_ObjectToWorld))) * a_Normal;
    v_Color = a_Color;
}
)";

const char* kLiquidFragment = R"(
uniform vec4 _Color;
uniform float _Magnitude;
in vec3 v_World;
in vec3 v_Normal;
in vec4 v_Color;
void main() {
    vec3 albedo = v_Color.rgb * _Color.rgb * (1.0 + 0.25 * _Magnitude);
    vec3 n = normalize(v_Normal);
    if (n.y < 0.0) n = -n;
    o_Color = vec4(albedo * PipkinLighting(v_World, n), 1.0);
}
)";

} // namespace

void LiquidCondiment::RegisterShader() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    engine::ShaderDesc d;
    d.name = kShader;
    d.vertexSource = kLiquidVertex;
    d.fragmentSource = kLiquidFragment;
    d.renderQueue = engine::RenderQueue::Geometry;
    d.blend = engine::BlendMode::Opaque;
    d.cull = engine::CullMode::Off;
    d.lit = true;
    d.objectSpaceVertices = true;
    d.properties = {{"_Color", engine::ShaderPropertyType::Color, engine::Vector4(1.0f), ""},
                    {"_Magnitude", engine::ShaderPropertyType::Float, engine::Vector4(0.0f), ""},
                    {"_Timer", engine::ShaderPropertyType::Float, engine::Vector4(0.0f), ""}};
    engine::Shader::Register(std::move(d));
}

void LiquidCondiment::SetMagnitude(float magnitude) {
    _prevMagnitude = std::isfinite(magnitude) ? std::clamp(magnitude, 0.0f, maxMagnitude) : 0.0f;
}

void LiquidCondiment::Setup() {
    _renderer = GetComponent<engine::Renderer>();
    if (!_renderer) _renderer = GetComponentInChildren<engine::Renderer>(true);
    _magnitudeParam = engine::Shader::PropertyToID("_Magnitude");
    _timerParam = engine::Shader::PropertyToID("_Timer");
}

void LiquidCondiment::Tick() { Step(engine::Time::deltaTime()); }

void LiquidCondiment::Step(float dt) {
    if (!std::isfinite(dt) || dt <= 0.0f) return;
    auto t = transform();
    // To where the liquid stands, and back toward level.
    const engine::Vector3 target = _isHeld ? heldPosition : nonHeldPosition;
    t->SetLocalPosition(t->localPosition() + (target - t->localPosition()) * ClampUnit(8.0f * dt));
    const engine::Quaternion rotation = t->rotation();
    const engine::Quaternion level =
        engine::Quat::FromToRotation(t->up(), engine::Vector3(0.0f, 1.0f, 0.0f)) * rotation;
    t->SetRotation(engine::Quat::Slerp(rotation, level, ClampUnit(5.0f * dt)));

    // The slosh: from the movement and the tipping since the last frame; it rises quickly and
    // dies away slowly.
    const engine::Vector2 position = XY(t->position()), up = XY(t->up());
    float m = 0.0f;
    if (_hasPrevious)
        m = glm::length(position - _prevPosition) * movementMagnitudeModifier +
            directionMagnitudeModifier * std::abs(1.0f - glm::dot(up, _prevUp));
    if (!std::isfinite(m)) m = 0.0f;
    const float k = m > _prevMagnitude ? ClampUnit(dt * 10.0f) : ClampUnit(dt * 3.0f);
    SetMagnitude(_prevMagnitude + (m - _prevMagnitude) * k);
    _prevPosition = position;
    _prevUp = up;
    _hasPrevious = true;
    const float rise = maxMagnitude > 0.0f ? ClampUnit(_prevMagnitude / maxMagnitude) : 0.0f;
    _timer += dt * (minSpeed + (maxSpeed - minSpeed) * rise);
    // The waves' clock goes round well before a float loses its fine steps.
    if (_timer > 10000.0f) _timer = std::fmod(_timer, 6.28318531f * 100.0f);

    if (!_renderer) return;
    if (auto material = _renderer->material()) {
        material->SetFloat(_timerParam, _timer);
        material->SetFloat(_magnitudeParam, _prevMagnitude);
    }
}

} // namespace Gruvio

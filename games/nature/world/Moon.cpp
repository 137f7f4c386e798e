// The moon's circle through the sky and its cut-off shader.
#include "games/nature/world/Moon.h"

#include "games/nature/world/LightController.h"
#include "games/nature/world/internal/ScopedContent.h"
#include "games/nature/world/internal/SkyShader.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"

#include <cmath>
#include <numbers>

namespace Feldra {
namespace {

// The moon's own vertex colour times its colour, unlit (it glows by itself), and nothing
// below the world height "_YLimit".
const char* kMoonVertex = R"(
out vec4 v_Color;
out float v_WorldY;
void main() {
    vec4 world = u_ObjectToWorld * vec4(a_Position, 1.0);
    gl_Position = u_MatrixVP * world;
    v_Color = a_Color;
    v_WorldY = world.y;
}
)";
// The cut compares the interpolated world height of each fragment, so the edge is a level line
// across the model, however it is turned. The output alpha is fixed at 1, whatever the colours
// carry.
const char* kMoonFragment = R"(
uniform vec4 _Color;
uniform float _YLimit;
in vec4 v_Color;
in float v_WorldY;
void main() {
    if (v_WorldY < _YLimit) discard;
    o_Color = vec4((v_Color * _Color).rgb, 1.0);
}
)";

} // namespace

engine::Ref<engine::Mesh> Moon::LoadModel() { return Runtime::Nature::internal::LoadScopedMesh(kModelPath); }

void Moon::RegisterShader() {
    // The flag lasts as long as the process and is set before the registration, so later calls
    // return at once.
    static bool registered = false;
    if (registered) return;
    registered = true;
    internal::RegisterSkyShader(kShaderName, kMoonVertex, kMoonFragment,
                                {{"_Color", engine::ShaderPropertyType::Color, engine::Vector4(1), ""},
                                 {"_YLimit", engine::ShaderPropertyType::Float, engine::Vector4(-100000.0f), ""}},
                                engine::RenderQueue::Geometry, true);
}

void Moon::Start() {
    trans = transform();
    lc = LightController::Instance();
    rend = GetComponent<engine::Renderer>();
    // The base height of the circle, relative to the holder. UpdateHolder reads it, and it is 0
    // until Start has run.
    mid = -115.0f;
    _YLimit = engine::Shader::PropertyToID("_YLimit");
}

// Works before Start as well, since the transform and the controller are fetched when absent. The
// renderer is not, so until it is set the moon moves without being hidden or cut off.
void Moon::UpdateHolder(const engine::Vector3& p) {
    if (!trans) trans = transform();
    if (!lc) lc = LightController::Instance();
    if (Holder) Holder->SetPosition(p);
    const float dayTime = lc ? lc->NormalizedDayTime : 0.0f;
    const float midnight = lc ? lc->MidNightTimeNormalized : 0.0f;
    // The day's share since midnight as a full turn: 0 at midnight, pi half a day later. Values
    // below 0 or above 1 need no wrapping, as sine and cosine repeat.
    const float angle = (dayTime - midnight) * 2.0f * std::numbers::pi_v<float>;
    // With `mid` at -115 the height runs from -115 + 20 + 30 = -65 at midnight down to -125 half a
    // day later. The moon is hidden below -115, which is where the cosine falls under -2/3.
    const float height = mid + kCentreAboveMid + kHeightSpan * std::cos(angle);
    trans->SetLocalPosition({kRadius * std::sin(angle), height, kRadius * std::cos(angle)});
    if (rend) {
        const bool visible = height >= mid;
        rend->SetEnabled(visible);
        // The shader compares world heights, so the holder's height is added to the local limit:
        // with `p.y` at 50 the cut lies at 50 - 115 + 10 = -55.
        if (visible)
            if (auto material = rend->material()) material->SetFloat(_YLimit, p.y + mid + 10.0f);
    }
    trans->Rotate(engine::Vector3(0.0f, RotSpeed, 0.0f));
}

} // namespace Feldra

// The splat: set-up, growth, fading and the way back to the pool.
#include "games/elements_lab/tools/SpinnerSplat.h"

#include "games/elements_lab/kit/Ease.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Type.h"
#include "engine/core/TypeOf.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"

namespace Zintra {

// Runs a splat from Setup until it switches its own object off. Setup calls Start itself, so a
// splat can be set up while its object is still off, and the started flag keeps the material from
// being fetched twice. Update works out strength from the share of life left, which shrinks only
// while the controller keeps CoolDown set.
void SpinnerSplat::Start() {
    if (started) return;
    started = true;
    if (auto rend = GetComponent<engine::Renderer>()) mat = rend->material();
}

void SpinnerSplat::SetScale() {
    if (mat) mat->SetVector("_Scale", {s, 2.0f, s, 1.0f});
}

void SpinnerSplat::Setup() {
    Start();
    // Any mesh but the last, which is taken only when it is the only one.
    if (!SplatMeshes.empty()) {
        const int pick = engine::Random::Range(0, static_cast<int>(SplatMeshes.size()) - 1);
        if (auto filter = GetComponent<engine::MeshFilter>())
            filter->SetSharedMesh(SplatMeshes[static_cast<size_t>(pick)]);
    } else {
        engine::Debug::LogWarning("[Spinner] A splat has no meshes; it keeps the one it has");
    }
    s = orgS = engine::Random::Range(0.5f, 2.0f) + 0.8f;
    if (mat) mat->SetColor(Color);
    SetScale();
    s = orgS * 0.6f;
    // Both start equal, so the share of life begins at 1.
    life = OrgLifeTime = engine::Random::Range(0.8f, 3.0f);
    orgAlpha = engine::Random::Range(0.4f, 0.8f);
    CoolDown = false;
}

void SpinnerSplat::Update() {
    if (CoolDown) life -= engine::Time::deltaTime();
    const float a = Ease::ExpoEaseOut(OrgLifeTime > 0.0f ? life / OrgLifeTime : 0.0f, 0.0f, 1.0f, 1.0f);
    if (mat) {
        engine::Color c = Color;
        c.a = a * orgAlpha;
        mat->SetColor(c);
    }
    // A wet splat goes from orgS towards half of it as a falls; a dry one closes a fifth of the
    // gap each frame: with orgS 2, 1.2, 1.36, 1.488.
    s = Wet ? (0.5f * a + 0.5f) * orgS : s + (orgS - s) * 0.2f;
    SetScale();
    if (life < 0.0f) {
        // The switched-off object is the sign by which SpinnerController takes the splat back into
        // its pool.
        gameObject()->SetActive(false);
        CoolDown = false;
    }
}

void RegisterSpinnerSplat() { engine::TypeRegistry::Register<SpinnerSplat>(); }

} // namespace Zintra

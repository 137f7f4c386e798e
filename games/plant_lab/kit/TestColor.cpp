// The tint swing on the renderer's own material copy.
#include "games/plant_lab/kit/TestColor.h"

#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

#include <cmath>

namespace Gruvio {

void TestColor::Start() {
    if (!rend) rend = GetComponent<engine::Renderer>();
    if (rend) mat = rend->material();
}

void TestColor::Update() {
    if (mat) mat->SetFloat("_TintAmount", std::sin(engine::Time::time()) * 0.5f + 0.5f);
}

} // namespace Gruvio

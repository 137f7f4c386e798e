// The kitchen's developer and device-setting parts (see the header).
#include "games/cooking/kit/Diagnostics.h"

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/QualitySettings.h"
#include "engine/core/Time.h"
#include "engine/render/Texture2D.h"

#include <algorithm>
#include <cstdio>

namespace Brasko {

void FrameRate::Awake() { engine::Application::SetTargetFrameRate(60); }

void QualitySet::Start() {
    if (AntialiasingFilter && AntialiasingFilter->Passed()) {
        engine::Debug::Log("AntialisingFilter passed");
        engine::QualitySettings::SetAntiAliasing(4);
    } else {
        engine::Debug::Log("AntialisingFilter NOT passed");
    }
}

int TextureController::Load() {
    int loaded = 0;
    for (const auto& proxy : Textures) {
        if (!proxy) continue;
        proxy->Load();
        if (proxy->GetTexture()) ++loaded;
    }
    return loaded;
}

} // namespace Brasko

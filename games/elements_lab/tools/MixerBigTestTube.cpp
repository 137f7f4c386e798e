// The mixer's big tube (see the header).
#include "games/elements_lab/tools/MixerBigTestTube.h"

#include "games/elements_lab/creature/BlobWaterLimit.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

#include <algorithm>

namespace Zintra {

using engine::Vector3;

// A fill of 0.65 gives half the range, 1.21. The clamp keeps an overflowing fill of 1.2 at 2.42.
float MixerBigTestTube::LiquidHeight(float fill) { return std::clamp((fill - 0.3f) / 0.7f, 0.0f, 1.0f) * 2.42f; }

// A fill of 0.15 leaves the body 2 below its rest place.
float MixerBigTestTube::LiquidDrop(float fill) { return 4.0f * (1.0f - std::clamp(fill / 0.3f, 0.0f, 1.0f)); }

void MixerBigTestTube::Start() {
    if (Fluid) {
        // The rest place is read once, and each frame's drop is measured from it, so drops do not
        // add up.
        fluidOrgPos = Fluid->position();
        if (auto r = Fluid->gameObject()->GetComponentInChildren<engine::Renderer>()) fluidMat = r->material();
    }
}

void MixerBigTestTube::PushWater() { waterActivity = std::min(1.0f, waterActivity + 0.05f); }

void MixerBigTestTube::Shake() {
    shakeOrgPos.clear();
    // An empty slot still stores a position, so both lists keep the same indices.
    for (const auto& o : ShakeObjects) shakeOrgPos.push_back(o ? o->position() : Vector3(0.0f));
    shakeing = true;
    engine::Debug::Log("SHAKE");
}

void MixerBigTestTube::MaxOut() {
    maxingOut = true;
    maxOutFill = Fill;
}

void MixerBigTestTube::Update() {
    const float dt = engine::Time::deltaTime();
    if (shakeing) {
        // One offset serves every object, so they shake as one, and it is added to the saved
        // positions, so they do not drift.
        const float r = engine::Random::Range(-0.2f, 0.2f);
        for (size_t i = 0; i < ShakeObjects.size() && i < shakeOrgPos.size(); ++i)
            if (ShakeObjects[i]) ShakeObjects[i]->SetPosition(shakeOrgPos[i] + Vector3(r, 0.0f, 0.0f));
        waterActivity += (1.0f - waterActivity) * 0.1f;
    }
    t += 4.0f * dt * waterActivity;
    if (maxingOut) {
        // The overflow counts in its own variable because MixerController keeps easing Fill
        // towards the poured amount; writing it back here each frame overrides that.
        maxOutFill = std::min(maxOutFill + 0.05f, kMaxOverflow);
        Fill = maxOutFill;
    }
    // Scales the waves down while the liquid is low, so an almost empty tube lies still.
    const float d = std::clamp(Fill / 0.3f, 0.0f, 1.0f);
    const float height = LiquidHeight(Fill);
    if (Fluid) {
        const Vector3 at = fluidOrgPos - Vector3(0.0f, LiquidDrop(Fill), 0.0f);
        Fluid->SetPosition(at);
        if (WaterLimit) WaterLimit->SetRootHeight(at.y + 2.0f * height + 2.0f);
    }
    if (fluidMat) {
        fluidMat->SetFloat("_Height", height);
        fluidMat->SetFloat("_WaveHeight", d * waterActivity * 0.28f);
        fluidMat->SetFloat("_Progress", t);
        fluidMat->SetColor(Color);
    }
    waterActivity -= waterActivity * std::clamp(dt, 0.0f, 1.0f);
}

} // namespace Zintra

// The flame: lighting and dying, growth, flicker, wobble, joints, "_Base" and the hiss.
#include "games/elements_lab/tools/BurnFlame.h"

#include "games/elements_lab/kit/Ease.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/Type.h"
#include "engine/core/TypeOf.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

#include <algorithm>
#include <cmath>

namespace Zintra {

namespace {

engine::Ref<engine::Transform> BurnFlameFirstChild(const engine::Ref<engine::Transform>& t) {
    return t && t->childCount() > 0 ? t->GetChild(0) : nullptr;
}

// Sets a joint's world height, its x and z kept (the flame's own when the joint has none yet).
void BurnFlameSetHeight(engine::Transform& joint, const engine::Vector3& flame, float y) {
    engine::Vector3 p = joint.position();
    if (!std::isfinite(p.x) || !std::isfinite(p.z)) p = flame;
    joint.SetPosition({p.x, y, p.z});
}

} // namespace

void BurnFlame::Start() {
    mAudio = GetComponent<engine::AudioSource>();
    trans = transform();
    visible = false;
    scale = targetScale = 0.0f;
    rootNode = trans->Find(kRootJoint);
    midNode = BurnFlameFirstChild(rootNode);
    topNode = BurnFlameFirstChild(midNode);
    if (!topNode)
        engine::Debug::LogWarning("[Burner] The flame lacks its joints under \"flameJoint1\"; it burns without them");
    if (rootNode) orgRootAngels = rootNode->localEulerAngles();
    rend = gameObject()->GetComponentInChildren<engine::Renderer>();
    mat = rend ? rend->material() : nullptr;
    Heat = 0.0f;
}

void BurnFlame::Update() {
    const float dt = engine::Time::deltaTime();
    if (Gas <= DEAD_LIMIT) {
        visible = false;
        if (mAudio) mAudio->Stop();
        Heat = 0.0f;
        targetScale = 0.0f;
        flameSpeed = 10.0f;
    } else {
        if (!visible) {
            visible = true;
            if (mAudio) mAudio->Play();
            scale = 0.0f;
        }
        targetScale = Gas;
        Heat = scale;
        flameSpeed = 5.0f;
    }
    scale += (targetScale - scale) * std::clamp(flameSpeed * dt, 0.0f, 1.0f);

    const engine::Vector3 at = trans->position();
    if (rootNode) {
        const float r = engine::Random::Range(0.0f, 0.1f);
        const float flicker = Ease::CircEaseOut(std::min(scale * (r + scale) / 0.1f, 1.0f), 0.0f, 1.0f, 1.0f);
        rootNode->SetLocalScale(engine::Vector3(flicker));
    }
    rot = engine::Random::Range(0.0f, 360.0f);
    const float wobble = engine::Random::Range(-5.0f, 5.0f) * (1.0f - std::min(scale / 0.75f, 1.0f));
    trans->SetLocalEulerAngles({wobble, rot, wobble});
    if (mat) mat->SetFloat("_Base", 1.0f - 0.2f * scale);
    // The joints are placed in the world's height; under a root shrunk to nothing (a flame that is
    // out) there is no place to give them, and they wait for the flame to light.
    const bool placeable = rootNode && std::abs(rootNode->localScale().x) > 1e-4f;
    if (midNode && placeable) BurnFlameSetHeight(*midNode, at, at.y + scale * MaxHeight * 0.6f);
    if (topNode) {
        if (placeable)
            BurnFlameSetHeight(*topNode, at, at.y + (MaxHeight + engine::Random::Range(-0.1f, 0.1f)) * scale);
        const float f = 1.0f + 4.0f * std::max(4.0f * (scale - 0.75f), 0.0f);
        topNode->SetLocalScale({f, 1.0f, f});
    }
    if (mAudio) {
        const float s = std::clamp(scale, 0.0f, 1.0f);
        mAudio->SetVolume(s * 0.5f);
        mAudio->SetPitch(1.0f + s * 0.5f);
    }
}

void RegisterBurnFlame() { engine::TypeRegistry::Register<BurnFlame>(); }

} // namespace Zintra

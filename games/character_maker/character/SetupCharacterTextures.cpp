// The stamp layers' set-up (SetupCharacterTextures.h): sizes by the machine's memory, one clear
// render texture per body part bound as "_Current" on the part's own material.
#include "games/character_maker/character/SetupCharacterTextures.h"

#include "games/character_maker/base/BodyParts.h"

#include "engine/core/Debug.h"
#include "engine/core/TypeOf.h"
#include "engine/input/SystemInfo.h"
#include "engine/render/GL.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace Dolbo {

// Gives each of the six body parts its own transparent stamp layer and binds it to the material of
// that part's renderer. Two edge lengths are worked out from the memory size, small first and
// large second, and each part's entry in kBodyParts picks one. The textures stay in rt1 to rt6.
std::array<int, 2> SetupCharacterTextures::SizesForMemory(int totalMemoryMb) {
    return {StampLayerSize(StampLayerClass::Small, totalMemoryMb),
            StampLayerSize(StampLayerClass::Large, totalMemoryMb)};
}

void SetupCharacterTextures::CreateRenderTextures() {
    const auto sizes =
        SizesForMemory(engine::SystemInfo::graphicsMemorySize() + engine::SystemInfo::systemMemorySize());
    smallTexWidth = sizes[0];
    largeTexWidth = sizes[1];
    // One index reads this list, the layer list and kBodyParts together, so all three must keep
    // the same part order; otherwise a part would get another's size and texture name.
    const engine::Ref<engine::GameObject> parts[6] = {head, body, leftArm, rightArm, leftFoot, rightFoot};
    engine::Ref<engine::RenderTexture>* layers[6] = {&rt1, &rt2, &rt3, &rt4, &rt5, &rt6};
    for (int i = 0; i < 6; ++i) {
        const int size =
            kBodyParts[static_cast<size_t>(i)].stampLayer == StampLayerClass::Large ? largeTexWidth : smallTexWidth;
        auto rt = engine::MakeRef<engine::RenderTexture>(size, size, 0, engine::RenderTextureFormat::ARGB32);
        rt->SetName(std::string(kBodyParts[static_cast<size_t>(i)].objectName) + kStampLayerProperty);
        CreateRenderTexture(rt);
        *layers[i] = rt;
        // The layer is already made and stored by now, so a missing part loses only the binding
        // and the remaining parts still get theirs.
        if (!parts[i]) {
            engine::Debug::LogWarning(std::string("SetupCharacterTextures: no ") +
                                      kBodyParts[static_cast<size_t>(i)].objectName);
            continue;
        }
        if (auto renderer = parts[i]->GetComponent<engine::Renderer>())
            if (auto material = renderer->material()) material->SetTexture(kStampLayerProperty, rt);
    }
}

bool SetupCharacterTextures::CreateRenderTexture(const engine::Ref<engine::RenderTexture>& rt) {
    if (!rt || !rt->Create()) return false;
    // The active target is remembered and put back below, so that later drawing does not land in
    // this layer.
    const engine::Ref<engine::RenderTexture> previous = engine::RenderTexture::active();
    engine::RenderTexture::SetActive(rt);
    engine::GL::PushMatrix();
    // Clears colour only, as the layers are made with no depth buffer. Alpha zero matters: it lets
    // the paint layer show wherever nothing is stamped.
    engine::GL::Clear(false, true, engine::Color(0.0f, 0.0f, 0.0f, 0.0f));
    engine::GL::PopMatrix();
    engine::RenderTexture::SetActive(previous);
    return true;
}

void RegisterSetupCharacterTextures() { engine::TypeRegistry::Register<SetupCharacterTextures>(); }

} // namespace Dolbo

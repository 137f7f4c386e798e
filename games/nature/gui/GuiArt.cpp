// The interface's pictures: loading them from the bundle, their shader and their sprites.
#include "games/nature/gui/GuiArt.h"

#include "framework/core/Resources/ResourceReferenceLoader.h"
#include "framework/core/Resources/ResourceReferenceLoaderRequest.h"
#include "framework/core/ScopedAssetMaps/ScopedAssetMap.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/render/ShaderSources.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"

#include <algorithm>
#include <set>

namespace Feldra::Runtime::Gui {

namespace {

// The fade multiplies the alpha already reached by the texture, vertex colour and tint, so a texel
// of alpha 0.8 under a white tint with _Alpha at 0.5 draws at 0.4. The clamp keeps an overshooting
// fade value from brightening the picture or turning its alpha negative.
const char* kGuiPictureFragment = R"(
uniform sampler2D _MainTex;
uniform vec4 _Color;
uniform float _Alpha;
in vec4 v_Color;
in vec2 v_UV;
void main() {
    vec4 c = texture(_MainTex, v_UV) * v_Color * _Color;
    c.a *= clamp(_Alpha, 0.0, 1.0);
    o_Color = c;
}
)";

// Made once for the process; the materials hold the shader itself, so a reset of the engine's
// shader names leaves them drawing.
const engine::Ref<engine::Shader>& GuiPictureShader() {
    static const engine::Ref<engine::Shader> shader = [] {
        engine::ShaderDesc desc;
        desc.name = kGuiPictureShader;
        desc.vertexSource = engine::ShaderSources::kTexturedVertex;
        desc.fragmentSource = kGuiPictureFragment;
        // The defaults are neutral factors of the product above: a material that sets nothing
        // shows its vertex colour at full alpha.
        desc.properties = {{"_MainTex", engine::ShaderPropertyType::Texture, engine::Vector4(1), "white"},
                           {"_Color", engine::ShaderPropertyType::Color, engine::Vector4(1), "white"},
                           {"_Alpha", engine::ShaderPropertyType::Float, engine::Vector4(1, 0, 0, 0), "white"}};
        desc.blend = engine::BlendMode::Alpha;
        // Pictures write no depth, so the see-through corners of one cannot block another drawn
        // after it.
        desc.zWrite = false;
        desc.renderQueue = engine::RenderQueue::Transparent;
        return engine::Shader::Register(desc);
    }();
    return shader;
}

// Says once per picture that it is missing.
void LogMissing(const std::string& name) {
    static std::set<std::string> said;
    // insert reports true just for a name not yet in the set, which lives as long as the process.
    if (said.insert(name).second) engine::Debug::LogWarning("[Gui] no picture " + GuiPicturePath(name));
}

} // namespace

void RegisterGuiShaders() { GuiPictureShader(); }

std::string GuiPicturePath(const std::string& name) { return "Gui/" + name + ".svg"; }

engine::Ref<engine::Sprite> LoadGuiSprite(const std::string& name) {
    // A failed lookup or load leaves the asset null; neither cast below then matches, and the call
    // ends in the warning and a null sprite.
    auto reference = VumoScopedAssetMaps::ScopedAssetMap::GetResourceReference(GuiPicturePath(name));
    engine::Ref<engine::Object> asset;
    if (reference)
        if (auto request = VumoCore::Resources::ResourceReferenceLoader::Load<engine::Object>(reference))
            asset = request->asset();
    if (auto sprite = asset.As<engine::Sprite>()) {
        // The drawing's own pivot may sit anywhere: the interface centres every picture.
        auto texture = sprite->texture();
        // The new sprite shares the texture, rectangle and pixels per unit, so only the pivot
        // differs.
        return engine::Sprite::Create(texture, sprite->rect(), {0.5f, 0.5f}, sprite->pixelsPerUnit());
    }
    if (auto texture = asset.As<engine::Texture2D>()) {
        // A plain texture is taken whole. Its pixels per unit do not affect the final size, since
        // AddGuiPicture scales by the sprite's bounds.
        return engine::Sprite::Create(
            texture, engine::Rect(0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())),
            {0.5f, 0.5f});
    }
    LogMissing(name);
    return nullptr;
}

const engine::Ref<engine::Material>& SharedGuiPictureMaterial() {
    // Setting "_Alpha" on this one would fade every picture that uses it, so a fading piece takes
    // its own from NewGuiPictureMaterial.
    static const engine::Ref<engine::Material> shared = NewGuiPictureMaterial();
    return shared;
}

engine::Ref<engine::Material> NewGuiPictureMaterial() {
    auto m = engine::MakeRef<engine::Material>(GuiPictureShader());
    m->SetFloat("_Alpha", 1.0f);
    return m;
}

engine::Ref<engine::SpriteRenderer> AddGuiPicture(const engine::Ref<engine::GameObject>& go, const std::string& name,
                                                  float size, int order,
                                                  const engine::Ref<engine::Material>& material) {
    auto renderer = go->AddComponent<engine::SpriteRenderer>();
    renderer->SetSharedMaterial(material ? material : SharedGuiPictureMaterial());
    renderer->SetSortingOrder(order);
    auto sprite = LoadGuiSprite(name);
    // The caller still gets a renderer, with its material and order set, when the picture is
    // missing.
    if (!sprite) return renderer;
    renderer->SetSprite(sprite);
    // Extents are half sizes, hence the doubling. A sprite 2 by 1 units with size 0.5 gets the
    // scale 0.25 and shows as 0.5 by 0.25.
    const engine::Vector3 extent = sprite->bounds().extents * 2.0f;
    const float across = std::max(extent.x, extent.y);
    if (across > 0.0f) {
        const float s = size / across;
        // This replaces the object's own scale, so an object that is scaled for other reasons
        // should carry its picture on a child.
        go->transform()->SetLocalScale({s, s, s});
    }
    return renderer;
}

} // namespace Feldra::Runtime::Gui

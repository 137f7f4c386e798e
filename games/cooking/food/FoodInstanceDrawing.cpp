// How a piece of food looks: its three materials, the textures and tint of its cooking state, the
// drawing order of its tree (all backs at one queue, then every front at the next queue up) and
// the spice splats painted into its own mesh's vertex colours.
#include "games/cooking/food/FoodInstance.h"

#include "games/cooking/food/FoodController.h"
#include "games/cooking/food/FoodGameObject.h"

#include "games/kit/screen/ProxyTexture.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture2D.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace Brasko {

namespace {

// Textures by blueprint key, loaded once through the game's scoped assets (the key without its
// extension names the picture in its three resolutions).
engine::Ref<engine::Texture> FoodTexture(const std::string& key) {
    // A blueprint field left empty gives no texture, and nothing is cached for it.
    if (key.empty()) return nullptr;
    static std::map<std::string, engine::Ref<engine::Texture2D>> cache;
    auto it = cache.find(key);
    if (it != cache.end()) return it->second;
    std::string name = key;
    // The extension is cut only when no slash follows the last dot, so "food/egg.png" becomes
    // "food/egg" while "set.2/egg" keeps its folder name whole.
    if (auto dot = name.find_last_of('.'); dot != std::string::npos && name.find('/', dot) == std::string::npos)
        name.erase(dot);
    auto tex = GamesKit::Zuduze::ProxyTexture::LoadScoped(name);
    // The cache is keyed by the full key, extension included, and a null result is kept as well,
    // so a picture that failed to load is not asked for again.
    cache[key] = tex;
    return tex;
}

} // namespace

// Makes this piece's own copies of the controller's three materials, so that its queue, tint and
// blend do not leak into other food. If the controller or a template is not there yet it returns
// without a change, and the next draw tries again.
void FoodInstance::EnsureMaterials() {
    if (backMaterial && frontMaterial && frontTex2Material) return;
    auto fc = FoodController::Instance();
    if (!fc || !fc->FoodBackMaterial || !fc->FoodFrontMaterial || !fc->FoodFrontTex2Material) return;
    backMaterial = engine::MakeRef<engine::Material>(*fc->FoodBackMaterial);
    frontMaterial = engine::MakeRef<engine::Material>(*fc->FoodFrontMaterial);
    frontTex2Material = engine::MakeRef<engine::Material>(*fc->FoodFrontTex2Material);
    if (OriginBlueprint) {
        const FoodBlueprint& b = *OriginBlueprint;
        frontMaterial->SetTexture("_MainTex", FoodTexture(b.Texture));
        frontMaterial->SetFloat("_Threshold", b.RimThreshold);
        frontMaterial->SetFloat("_Strength", b.RimStrength);
        frontTex2Material->SetTexture("_MainTex", FoodTexture(b.Texture));
        backMaterial->SetFloat("_Strength", b.RimStrength);
    }
    // SetSplatOffset may have run before the materials existed, so the stored offset is applied
    // here.
    const engine::Vector4 offset(splatOffset.x, splatOffset.y, 0.0f, 0.0f);
    frontMaterial->SetVector("_SplatOffset", offset);
    frontTex2Material->SetVector("_SplatOffset", offset);
}

// Turns the cooking amounts into textures and a blend. Deep frying wins over frying and baking;
// without a blueprint the default choice comes back.
FoodInstance::FrontChoice FoodInstance::ChooseFront() const {
    FrontChoice c;
    if (!OriginBlueprint) return c;
    const FoodBlueprint& b = *OriginBlueprint;
    const float f = Fryed, k = Baked, d = DeepFryed;
    c.mainTex = b.Texture;
    if (d >= 1.0f) {
        c.mainTex = b.DeepFryedTexture;
    } else if (d > 0.0f) {
        c.twoTextures = true;
        c.setsBlend = true;
        c.mainTex = b.DeepFryedTexture;
        // The look from before deep frying becomes the second texture, and its share shrinks as d
        // grows. With d = 0.3, f = 0.5 and k = 0.2 the pair is deep-fried and fried at blend 0.7.
        // Equal f and k pick the baked texture.
        c.secTex = (f != 0.0f || k != 0.0f) ? (f > k ? b.FryedTexture : b.BakedTexture) : b.Texture;
        c.blend = 1.0f - d;
    } else if (f != 0.0f && k == 0.0f) {
        c = {true, b.Texture, b.FryedTexture, f, true};
    } else if (f == 0.0f && k != 0.0f) {
        c = {true, b.Texture, b.BakedTexture, k, true};
    } else if (f != 0.0f && k != 0.0f) {
        // With both effects present, the primary one is blended over the other, and only its own
        // amount counts: f = 0.6, k = 0.3 and FRYING give baked to fried at 0.6.
        if (PrimaryEffect == ToolEffect::FRYING) c = {true, b.BakedTexture, b.FryedTexture, f, true};
        else c = {true, b.FryedTexture, b.BakedTexture, k, true};
    }
    return c;
}

void FoodInstance::DrawFront(const engine::Matrix4x4& world, int queue, int layer) {
    lastFrontQueue_ = queue;
    EnsureMaterials();
    const FrontChoice c = ChooseFront();
    const engine::Ref<engine::Material>& m = c.twoTextures ? frontTex2Material : frontMaterial;
    if (!m) return;
    m->SetTexture("_MainTex", FoodTexture(c.mainTex));
    if (!c.secTex.empty()) m->SetTexture("_SecTex", FoodTexture(c.secTex));
    if (c.setsBlend) m->SetFloat("_Blend", c.blend);
    m->SetRenderQueue(queue);
    // Set on whichever material this draw uses, so the tint carries over when the choice switches
    // between one and two textures.
    if (Boiled > 0.0f && OriginBlueprint) {
        m->SetFloat("_ModColorBlend", Boiled);
        m->SetColor("_ModColor", OriginBlueprint->BoiledColor);
    }
    if (DisplayMesh) engine::Graphics::DrawMesh(DisplayMesh, world, m, layer);
}

void FoodInstance::RootRender(const engine::Matrix4x4& parent, int layer, int& queue, bool backs) {
    Render(parent, layer, queue, backs, nullptr);
}

// Starts the walk at this piece and leaves queue at the last front used, so the caller can go on
// from there. Entering with 10 gives back 11, own front 12 and the next fronts 13, 14 and so on.
// With backs false the back's number is still used up.
void FoodInstance::Render(const engine::Matrix4x4& parent, int layer, int& queue, bool backs,
                          const FoodAttachmentPoint* comingFrom) {
    // objectTransform is already relative to the root's object, so neighbours get the same parent
    // matrix, not this product.
    worldTransform = parent * objectTransform;
    ++queue;
    const int backQueue = queue;
    ++queue;
    const int frontQueue = queue;
    if (backs) {
        lastBackQueue_ = backQueue;
        EnsureMaterials();
        if (backMaterial) {
            backMaterial->SetRenderQueue(backQueue);
            if (DisplayMesh) engine::Graphics::DrawMesh(DisplayMesh, worldTransform, backMaterial, layer);
        }
        // Skipping comingFrom stops the walk from turning back. A link without CombineRender hides
        // everything beyond it from this walk.
        for (const auto& p : AttachmentPoints)
            if (p.get() != comingFrom && p->CombineRender)
                if (FoodInstance* far = p->farInstance()) far->RenderBack(parent, layer, backQueue, p->connectedPoint);
    }
    DrawFront(worldTransform, frontQueue, layer);
    for (const auto& p : AttachmentPoints)
        if (p.get() != comingFrom && p->CombineRender)
            if (FoodInstance* far = p->farInstance()) far->RenderFront(parent, layer, queue, p->connectedPoint);
}

// backQueue is passed by value because the backs share it, whereas RenderFront takes queue by
// reference and raises it for each piece.
void FoodInstance::RenderBack(const engine::Matrix4x4& parent, int layer, int backQueue,
                              const FoodAttachmentPoint* comingFrom) {
    worldTransform = parent * objectTransform;
    lastBackQueue_ = backQueue;
    EnsureMaterials();
    if (backMaterial) {
        backMaterial->SetRenderQueue(backQueue);
        if (DisplayMesh) engine::Graphics::DrawMesh(DisplayMesh, worldTransform, backMaterial, layer);
    }
    for (const auto& p : AttachmentPoints)
        if (p.get() != comingFrom && p->CombineRender)
            if (FoodInstance* far = p->farInstance()) far->RenderBack(parent, layer, backQueue, p->connectedPoint);
}

void FoodInstance::RenderFront(const engine::Matrix4x4& parent, int layer, int& queue,
                               const FoodAttachmentPoint* comingFrom) {
    worldTransform = parent * objectTransform;
    ++queue;
    DrawFront(worldTransform, queue, layer);
    for (const auto& p : AttachmentPoints)
        if (p.get() != comingFrom && p->CombineRender)
            if (FoodInstance* far = p->farInstance()) far->RenderFront(parent, layer, queue, p->connectedPoint);
}

void FoodInstance::SetSplatOffset(const engine::Vector2& offset) {
    splatOffset = offset;
    const engine::Vector4 v(offset.x, offset.y, 0.0f, 0.0f);
    if (frontMaterial) frontMaterial->SetVector("_SplatOffset", v);
    if (frontTex2Material) frontTex2Material->SetVector("_SplatOffset", v);
}

// With project set, the splat lands where the ray meets the collider; on a miss p stays as given.
void FoodInstance::RootAddSpiceSplat(engine::Color32 c, engine::Vector3 p, bool project, const engine::Ray* ray) {
    if (!DisplayMesh) return;
    if (project && ray) {
        if (auto collider = GetCollider()) {
            engine::RaycastHit hit;
            if (collider->Raycast(*ray, hit, 1000.0f)) p = hit.point();
        }
    }
    // Vertices are in mesh space, so the point is brought there through worldTransform, which the
    // render walk last wrote.
    const engine::Vector3 q = engine::MultiplyPoint3x4(glm::inverse(worldTransform), p);
    const engine::Vector3 size = rootFoodInstance ? rootFoodInstance->rootAABBSize : rootAABBSize;
    // Sized by the whole tree's box: y = 2 and z = 1 give inner 1.5 and outer 2.25, both compared
    // with d2 below.
    const float inner = 0.5f * size.y + 0.5f * size.z;
    const float outer = 1.5f * inner;
    const float k = project ? 0.4f : 0.1f;
    const auto& vertices = DisplayMesh->vertices();
    std::vector<engine::Color32> colours = DisplayMesh->colors32();
    // A mesh without colours is filled with OrgColor, which the loop takes as not yet spiced.
    colours.resize(vertices.size(), OrgColor);
    auto toward = [k](uint8_t from, uint8_t to) {
        // Moves a channel by the share k and drops the fraction: 100 toward 200 at k = 0.4 gives
        // 140. The result lies between the two inputs, so it fits a byte.
        return static_cast<uint8_t>(static_cast<int>(from + k * (static_cast<float>(to) - from)));
    };
    for (size_t i = 0; i < vertices.size(); ++i) {
        const engine::Vector3 d = q - vertices[i];
        // Squared distance against plain lengths, as the splat has always been sized.
        const float d2 = glm::dot(d, d);
        if (!(d2 < outer)) continue;
        engine::Color32& v = colours[i];
        // The first splat on a vertex sets the full spice colour; later ones only mix towards
        // theirs. Alpha plays no part in this test.
        if (v.r == OrgColor.r && v.g == OrgColor.g && v.b == OrgColor.b) {
            v.r = c.r;
            v.g = c.g;
            v.b = c.b;
        } else {
            v.r = toward(v.r, c.r);
            v.g = toward(v.g, c.g);
            v.b = toward(v.b, c.b);
        }
        // Alpha climbs in steps of 20 and stops short of c.a: from 0 with c.a = 100 it goes 20,
        // 40, 60, 80 and stays there.
        if (d2 < inner && v.a + 20 < c.a) v.a = static_cast<uint8_t>(std::min(255, v.a + 20));
    }
    DisplayMesh->SetColors32(colours);
}

} // namespace Brasko

// ProxyTexture bodies: the choice by the two filters, the load through the scoped asset map and
// the resource loader, and the release through the engine.
#include "games/kit/screen/ProxyTexture.h"

#include "framework/core/Resources/ResourceReferenceLoader.h"
#include "framework/core/Resources/ResourceReferenceLoaderRequest.h"
#include "framework/core/ScopedAssetMaps/ScopedAssetMap.h"

#include "engine/core/Debug.h"
#include "engine/core/Resources.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"

namespace GamesKit::Zuduze {

// Picks one of three picture names by the device filters and keeps its texture after the first
// request. GetTexture calls Load when needed, Load takes the name from ChosenName and goes through
// the custom loader or LoadScoped, and Unload returns the object to its unloaded state.
// UseProxyTexture drives this path from Start.
const std::string& ProxyTexture::ChosenName() const {
    if (HighResPasses()) return HighResTexture;
    if (MediumResPasses()) return MediumResTexture;
    return DefaultResTexture;
}

engine::Ref<engine::Texture2D> ProxyTexture::GetTexture() {
    // A failed load also sets loaded, so a missing picture is not looked up again unless
    // reloadWhileMissing is set.
    if (!loaded || (reloadWhileMissing && !texture)) Load();
    return texture;
}

void ProxyTexture::Load() {
    // The old texture has to be released before the assignment below replaces the reference to it.
    if (texture) Unload();
    const std::string& name = ChosenName();
    texture = loader ? loader(name) : LoadScoped(name);
    loaded = true;
    // Repeated tries for the same missing name stay silent, which matters when reloadWhileMissing
    // loads on each request.
    if (texture || loggedMissing == name) return;
    loggedMissing = name;
    engine::Debug::LogWarning("ProxyTexture: no texture \"" + name + "\"");
}

void ProxyTexture::Unload() {
    if (texture) engine::Resources::UnloadAsset(texture);
    texture = nullptr;
    loaded = false;
}

engine::Ref<engine::Texture2D> ProxyTexture::LoadScoped(const std::string& name) {
    if (name.empty()) return nullptr;
    for (const char* extension : {".png", ".svg"}) {
        auto reference = VumoScopedAssetMaps::ScopedAssetMap::GetResourceReference(name + extension);
        // Only a key missing from the map moves on to ".svg"; once a reference is found, a failed
        // load ends the search.
        if (!reference) continue;
        auto request = VumoCore::Resources::ResourceReferenceLoader::Load<engine::Object>(reference);
        auto asset = request ? request->asset() : nullptr;
        if (auto t = asset.As<engine::Texture2D>()) return t;
        if (auto sprite = asset.As<engine::Sprite>()) return sprite->texture();
        return nullptr; // found, but not a picture
    }
    return nullptr;
}

void UseProxyTexture::Start() {
    if (!Texture) return;
    auto renderer = GetComponent<engine::Renderer>();
    auto material = renderer ? renderer->material() : nullptr;
    // The picture is loaded only once a material is there to take it.
    if (material) material->SetMainTexture(Texture->GetTexture());
}

} // namespace GamesKit::Zuduze

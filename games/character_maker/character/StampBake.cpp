// The editor's bake material (StampBake.h).
#include "games/character_maker/character/StampBake.h"

#include "games/character_maker/character/CharacterShaders.h"

#include "framework/core/Resources/ResourceReferenceLoader.h"
#include "framework/core/Resources/ResourceReferenceLoaderRequest.h"
#include "framework/core/ScopedAssetMaps/ScopedAssetMap.h"

#include "engine/render/Shader.h"

namespace Dolbo {

// Hands out a material of the caller's own: the authored asset is copied, so changing the result
// leaves the loaded asset as it was. The three lookups are nested, so an empty result at any of
// them drops through to the shader below.
engine::Ref<engine::Material> NewStampBakeMaterial() {
    RegisterCharacterShaders();
    if (auto reference = VumoScopedAssetMaps::ScopedAssetMap::GetResourceReference("Materials/StampPaintMaterial.mat"))
        if (auto request = VumoCore::Resources::ResourceReferenceLoader::Load<engine::Material>(reference))
            if (auto authored = request->asset().As<engine::Material>())
                return engine::MakeRef<engine::Material>(*authored);
    auto shader = engine::Shader::Find(kStampBakeShader);
    // Null comes back only here, when the authored material and the shader are both missing.
    if (!shader) return nullptr;
    return engine::MakeRef<engine::Material>(shader);
}

} // namespace Dolbo

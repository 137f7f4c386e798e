#include "screens/core/internal/ZeroGlyphFont.h"

#include "framework/core/Resources/ResourceReference.h"
#include "framework/core/Resources/ResourceReferenceLoader.h"

#include "engine/io/ProcessState.h"
#include "engine/ui/FontAsset.h"

namespace VumoStore {

namespace {
engine::Ref<engine::FontAsset> s_Instance;
const bool kReset = engine::ProcessState::Register(engine::ProcessState::Stage::Services, "screens: zero-glyph font",
                                                   [] { s_Instance = nullptr; });
} // namespace

std::shared_ptr<engine::Font> ZeroGlyphFont::Instance() {
    if (!s_Instance) {
        auto reference = VumoCore::Resources::ResourceReference::Create(m_ZeroGlyphFontGuid);
        auto request = VumoCore::Resources::ResourceReferenceLoader::Load<engine::FontAsset>(reference);
        if (request) s_Instance = request->assetAs<engine::FontAsset>();
    }
    return s_Instance ? s_Instance->font() : nullptr;
}

} // namespace VumoStore

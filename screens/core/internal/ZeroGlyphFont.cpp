/*
 * Loads the font asset by GUID on first demand and keeps it in a process-wide reference, which a
 * reset in the Services stage drops so the next call loads afresh.
 */
#include "screens/core/internal/ZeroGlyphFont.h"

#include "framework/core/Resources/ResourceReference.h"
#include "framework/core/Resources/ResourceReferenceLoader.h"

#include "engine/io/ProcessState.h"
#include "engine/ui/FontAsset.h"

namespace VumoStore {

namespace {
engine::Ref<engine::FontAsset> s_Font;
const bool kFontReset = engine::ProcessState::Register(engine::ProcessState::Stage::Services,
                                                       "screens: zero-glyph font", [] { s_Font = nullptr; });
} // namespace

std::shared_ptr<engine::Font> ZeroGlyphFont::Instance() {
    if (!s_Font) {
        auto reference = VumoCore::Resources::ResourceReference::Create(m_ZeroGlyphFontGuid);
        auto request = VumoCore::Resources::ResourceReferenceLoader::Load<engine::FontAsset>(reference);
        // Only a successful load fills s_Font, so a failure is not remembered. The load is
        // synchronous, so the first call bears its cost.
        if (request) s_Font = request->assetAs<engine::FontAsset>();
    }
    return s_Font ? s_Font->font() : nullptr;
}

} // namespace VumoStore

// The photo booth's large picture (HigResPicture.h).
#include "games/elements_lab/table/HigResPicture.h"

#include "games/elements_lab/table/Atlas.h"
#include "games/elements_lab/table/PhotoBooth.h"

#include "engine/core/Debug.h"
#include "engine/io/AtomicFile.h"
#include "engine/render/Texture2D.h"

#include <algorithm>

namespace Zintra {

// Holds one square texture, replaces its pixels with a strengthened copy of a picture, and writes
// it out as a PNG. The dirty flag links the steps: AddTexture sets it, and Save clears it only
// after a successful write, so a failed save can be tried again. Awake must have run first, as
// both do nothing without the texture.
std::filesystem::path HigResPicture::FilePath(const std::string& elementName) const {
    return PhotoBooth::OutputRoot() / directory / (elementName + ".png");
}

void HigResPicture::Awake() {
    // A Size of 0 becomes 8 and 10000 becomes 8192; the field itself keeps its value.
    const int size = std::clamp(Size, 8, 8192);
    texture = engine::MakeRef<engine::Texture2D>(size, size, engine::TextureFormat::ARGB32, false);
}

void HigResPicture::OnDestroy() { texture = nullptr; }

void HigResPicture::AddTexture(const engine::Ref<engine::Texture2D>& add) {
    // A picture of another size is ignored and leaves the flag alone.
    if (!texture || !add || add->width() != texture->width() || add->height() != texture->height()) return;
    texture->SetPixels(StrengthenedPixels(*add, AlphaMultiplier));
    dirty = true;
}

bool HigResPicture::Save(const std::string& elementName) {
    // Having nothing new to write counts as success.
    if (!dirty || !texture) return true;
    const auto path = FilePath(elementName);
    engine::Debug::Log("Save " + directory + elementName);
    const std::vector<uint8_t> png = texture->EncodeToPNG();
    const auto result =
        engine::AtomicFile::Write(path, std::string_view(reinterpret_cast<const char*>(png.data()), png.size()));
    if (!result) {
        engine::Debug::LogError("[PhotoBooth] the picture " + path.string() + " was not saved: " + result.error());
        return false;
    }
    dirty = false;
    return true;
}

} // namespace Zintra

// One picture atlas of the photo booth (Atlas.h).
#include "games/elements_lab/table/Atlas.h"

#include "games/elements_lab/table/PhotoBooth.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/io/AtomicFile.h"
#include "engine/render/Texture2D.h"

#include <algorithm>
#include <system_error>

namespace Zintra {

// Keeps one atlas picture in memory and on disk under the same path. Awake makes the texture and
// reads an earlier PNG into it, AddTexture overwrites a block and marks the atlas dirty, and Save
// encodes the whole picture and clears the mark once the write succeeds. OnDestroy drops the
// texture without writing, so Save has to come before it.
std::vector<engine::Color> StrengthenedPixels(const engine::Texture2D& picture, float alpha) {
    std::vector<engine::Color> pixels = picture.GetPixels();
    for (auto& p : pixels) p.a = std::clamp(p.a * alpha, 0.0f, 1.0f);
    return pixels;
}

// The object's name is the file name, so two atlases with the same name and directory would share
// one PNG.
std::filesystem::path Atlas::FilePath() const {
    return PhotoBooth::OutputRoot() / directory / (gameObject()->name() + ".png");
}

void Atlas::Awake() {
    const int size = std::clamp(Size, 8, 8192);
    texture = engine::MakeRef<engine::Texture2D>(size, size, engine::TextureFormat::ARGB32, false);
    std::error_code error;
    const auto path = FilePath();
    // (photos of another day add to the same atlas; a missing file starts an empty one)
    if (std::filesystem::exists(path, error) && !texture->LoadImageFromFile(path))
        engine::Debug::LogWarning("[PhotoBooth] " + path.string() + " does not read as a picture; a new atlas starts");
}

void Atlas::OnDestroy() { texture = nullptr; }

// A photo of another size, or one reaching past the edge, is dropped silently and leaves dirty as
// it was. In a 1024 wide atlas a 128 wide photo fits at left 896 (896 + 128 = 1024) but not at
// 897.
void Atlas::AddTexture(int left, int bottom, int width, int height, const engine::Ref<engine::Texture2D>& add) {
    if (!texture || !add || add->width() != width || add->height() != height) return;
    if (left < 0 || bottom < 0 || left + width > texture->width() || bottom + height > texture->height()) return;
    texture->SetPixels(left, bottom, width, height, StrengthenedPixels(*add, AlphaMultiplier));
    dirty = true;
}

bool Atlas::Save() {
    // Nothing to write counts as success, so false is left for a failed write.
    if (!dirty || !texture) return true;
    const auto path = FilePath();
    engine::Debug::Log("Save " + directory + gameObject()->name());
    const std::vector<uint8_t> png = texture->EncodeToPNG();
    const auto result =
        engine::AtomicFile::Write(path, std::string_view(reinterpret_cast<const char*>(png.data()), png.size()));
    if (!result) {
        engine::Debug::LogError("[PhotoBooth] the atlas " + path.string() + " was not saved: " + result.error());
        return false;
    }
    dirty = false;
    return true;
}

} // namespace Zintra

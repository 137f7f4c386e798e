// VectorAtlasPacker: grouping the atlas members, packing their pictures and rewriting their sprites.
#include "tools/content_build/VectorAtlasPacker.h"

#include "tools/content_build/ContentProject.h"
#include "tools/content_build/VectorArt.h"
#include "tools/content_build/internal/PathText.h"

#include "engine/render/Texture2D.h"
#include "vector/Gradients.h"

#include <algorithm>
#include <map>
#include <set>

using nlohmann::json;

namespace pipkin::content {
namespace {

// Merges the separately imported pictures of atlas SVGs into shared textures and moves their
// sprite rectangles to match. PackVectorAtlases groups the assets by folder and atlas name, then
// PackOne decodes a group, lays it out, copies the pixels and overwrites the members' entries in
// imported. That vector is both input and output, indexed like project.assets(), so the imports
// have to be finished before packing begins. A decoding, size or path problem ends work on that
// group before its entries are touched, and the next group is still tried.
constexpr int kGap = 2; // transparent pixels between two pictures, so filtering never mixes them

// The index leads back to the asset and its imported entry, which is needed because PackOne sorts
// the members away from asset order.
struct Member {
    std::size_t index = 0; // in the project's assets
    int width = 0, height = 0;
    std::vector<engine::Color32> pixels; // bottom row first
    json sprite;
};

std::string Folder(const std::string& assetPath) { return assetPath.substr(0, assetPath.rfind('/')); }

// Needs a meta with a "vector" object, since operator[] on a const json must not be given a
// missing key; PackVectorAtlases checks VectorArtKind first. Without a string "atlas",
// Assets/A/Icons/x.svg gives Icons.
std::string AtlasName(const SourceAsset& asset) {
    const json& v = asset.meta["vector"];
    if (auto it = v.find("atlas"); it != v.end() && it->is_string()) return it->get<std::string>();
    const std::string folder = Folder(asset.assetPath);
    return folder.substr(folder.rfind('/') + 1);
}

bool Decode(const SourceAsset& asset, const std::vector<ImportedObject>& objects, Member& m, Diagnostics& diagnostics) {
    if (objects.size() != 2 || objects[0].kind != "texture" || objects[1].kind != "sprite") {
        diagnostics.Error(asset.file, "an atlas member did not give a picture and a sprite");
        return false;
    }
    engine::Texture2D picture(1, 1, engine::TextureFormat::RGBA32, false);
    if (!picture.LoadImage(reinterpret_cast<const uint8_t*>(objects[0].bytes.data()), objects[0].bytes.size())) {
        diagnostics.Error(asset.file, "the atlas member's picture cannot be decoded");
        return false;
    }
    m.width = picture.width();
    m.height = picture.height();
    m.pixels = picture.GetPixels32();
    m.sprite = json::parse(objects[1].bytes, nullptr, false);
    // Parsing without exceptions turns bad text into a discarded value, which is_object rejects. A
    // missing rect becomes null on lookup and fails is_array.
    if (!m.sprite.is_object() || !m.sprite["rect"].is_array() || m.sprite["rect"].size() != 4) {
        diagnostics.Error(asset.file, "the atlas member's sprite is not a sprite");
        return false;
    }
    return true;
}

void PackOne(const ContentProject& project, const std::string& atlasPath, std::vector<std::size_t> indices,
             std::vector<std::vector<ImportedObject>>& imported, Diagnostics& diagnostics) {
    const auto& assets = project.assets();
    std::vector<Member> members;
    for (std::size_t i : indices) {
        Member m;
        m.index = i;
        if (!Decode(assets[i], imported[i], m, diagnostics)) return;
        members.push_back(std::move(m));
    }
    // The path breaks ties between equal heights, so the layout does not depend on how std::sort
    // leaves equal elements.
    std::sort(members.begin(), members.end(), [&](const Member& a, const Member& b) {
        if (a.height != b.height) return a.height > b.height;
        return assets[a.index].assetPath < assets[b.index].assetPath;
    });

    std::vector<VumoVectorGraphics::VectorUtils::FillSize> sizes;
    // The gap is part of the size handed to the packer. sizes stays in step with the sorted
    // members, because items[k] is read below as the place of members[k].
    for (const Member& m : members) sizes.emplace_back(nullptr, glm::vec2(m.width + kGap, m.height + kGap));
    glm::vec2 dims(0);
    auto items = VumoVectorGraphics::VectorUtils::PackRects(sizes, dims);
    // The outermost gap has no neighbour and is taken off again: a packed size of 66 x 34 gives a
    // texture of 64 x 32.
    const int width = std::max(1, static_cast<int>(dims.x) - kGap),
              height = std::max(1, static_cast<int>(dims.y) - kGap);
    const std::size_t firstIndex = *std::min_element(indices.begin(), indices.end());
    const SourceAsset& first = assets[firstIndex];
    if (width > kMaxAtlasSide || height > kMaxAtlasSide) {
        diagnostics.Error(first.file, "atlas " + atlasPath + " would be " + std::to_string(width) + "x" +
                                          std::to_string(height) + " pixels; an atlas is at most " +
                                          std::to_string(kMaxAtlasSide) + " a side (split it or lower \"scale\")");
        return;
    }

    std::vector<engine::Color32> atlas(static_cast<std::size_t>(width) * height, engine::Color32(0, 0, 0, 0));
    for (std::size_t k = 0; k < members.size(); ++k) {
        const Member& m = members[k];
        const int ax = static_cast<int>(items[k].Position.x), ay = static_cast<int>(items[k].Position.y);
        // Copied row by row because the atlas may be wider than the picture: with width 100, ax 12
        // and ay 3, row 1 starts at pixel (3 + 1) * 100 + 12 = 412.
        for (int y = 0; y < m.height; ++y)
            std::copy_n(m.pixels.begin() + static_cast<std::ptrdiff_t>(y) * m.width, m.width,
                        atlas.begin() + static_cast<std::ptrdiff_t>(ay + y) * width + ax);
        json sprite = m.sprite;
        sprite["texture"] = atlasPath;
        // The offset that moved the pixels also moves the rectangle, while its size stays: [0, 0,
        // 30, 20] placed at (32, 0) becomes [32, 0, 30, 20].
        json rect = json::array();
        rect.push_back(m.sprite["rect"][0].get<long long>() + ax);
        rect.push_back(m.sprite["rect"][1].get<long long>() + ay);
        rect.push_back(m.sprite["rect"][2]);
        rect.push_back(m.sprite["rect"][3]);
        sprite["rect"] = rect;
        // This drops the member's own texture and leaves the sprite alone. The atlas must be
        // appended after the loop, or this assignment would wipe it from the first member's entry.
        imported[m.index] = {{"sprite", sprite.dump()}};
    }
    engine::Texture2D texture(width, height, engine::TextureFormat::RGBA32, false);
    texture.SetPixels32(atlas);
    std::vector<uint8_t> png = texture.EncodeToPNG();
    if (png.empty()) {
        diagnostics.Error(first.file, "atlas " + atlasPath + " cannot be encoded");
        return;
    }
    // The first member in asset order carries the atlas, so the bundle holding it is the members'.
    imported[firstIndex].push_back({"texture", std::string(png.begin(), png.end()), atlasPath});
}

} // namespace

void PackVectorAtlases(const ContentProject& project, std::vector<std::vector<ImportedObject>>& imported,
                       Diagnostics& diagnostics) {
    const auto& assets = project.assets();
    std::map<std::string, std::vector<std::size_t>> atlases; // atlas path -> members
    std::set<std::string> paths;
    for (std::size_t i = 0; i < assets.size(); ++i) {
        // Recorded before the skip below so that files of other kinds count too; the set must be
        // full before an atlas path is tested against it.
        paths.insert(engine::AsciiLower(assets[i].assetPath));
        if (VectorArtKind(assets[i].meta) != "atlas" || imported[i].empty()) continue;
        atlases[Folder(assets[i].assetPath) + "/" + AtlasName(assets[i]) + ".atlas"].push_back(i);
    }
    for (auto& [atlasPath, members] : atlases) {
        // No importer gives a path ending in ".atlas" today; the check keeps it that way.
        if (paths.count(engine::AsciiLower(atlasPath))) {
            diagnostics.Error(assets[members.front()].file,
                              "atlas " + atlasPath + " would take the asset path of a content file; rename the atlas");
            continue;
        }
        PackOne(project, atlasPath, members, imported, diagnostics);
    }
}

} // namespace pipkin::content

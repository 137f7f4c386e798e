// Fuzz target: a saved level's thumbnail, the PNG file beside its document, as the level grid
// loads it (Tinkra::Scripts::Map::LevelFiles::LoadThumbnail). Properties checked: loading never
// fails hard, and a picture it gives is at most 1024 pixels a side, the size it decoded.
#include "FuzzSupport.h"

#include "games/inventions/kit/LevelFiles.h"

#include "engine/render/Texture2D.h"

#include <fstream>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    pipkin::fuzz::Prepare();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using Tinkra::Scripts::Map::LevelFiles;
    const std::filesystem::path document = LevelFiles::Folder() / "1706951107-2024-2-3-9-5-7VERSION3.json";
    {
        std::ofstream out(LevelFiles::ThumbnailPath(document), std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
        if (!out) pipkin::fuzz::Fail("cannot write the thumbnail");
    }
    auto picture = LevelFiles::LoadThumbnail(document);
    if (picture &&
        (picture->width() < 1 || picture->width() > 1024 || picture->height() < 1 || picture->height() > 1024 ||
         picture->GetPixels32().size() != static_cast<size_t>(picture->width()) * picture->height()))
        pipkin::fuzz::Fail("a thumbnail of an impossible size");
    return 0;
}

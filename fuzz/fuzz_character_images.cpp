// Fuzz target: a saved body-part image of the character maker as the editor reads it back
// (Dolbo::CharacterFiles::ReadImage, then scaled into a layer). Properties checked: reading never
// fails hard, an image it gives is within the bounds (at most 4096 a side) and holds all its
// pixels, and scaling it into a 64 x 32 layer gives exactly that many pixels.
#include "FuzzSupport.h"

#include "games/character_maker/editor/CharacterFiles.h"

#include "engine/render/Texture2D.h"

#include <fstream>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    pipkin::fuzz::Prepare();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace Dolbo;
    const std::filesystem::path path = CharacterFiles::Folder() / CharacterFiles::StampsFileName("Head");
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
        if (!out) pipkin::fuzz::Fail("cannot write the image");
    }
    auto image = CharacterFiles::ReadImage(path);
    if (!image) return 0;
    const int w = image->width(), h = image->height();
    if (w < 1 || h < 1 || w > CharacterFiles::kMaxImageSide || h > CharacterFiles::kMaxImageSide ||
        image->GetPixels32().size() != static_cast<std::size_t>(w) * h)
        pipkin::fuzz::Fail("an image of an impossible size");
    auto layer = CharacterFiles::ScaledTo(image, 64, 32);
    if (!layer || layer->GetPixels32().size() != 64u * 32u) pipkin::fuzz::Fail("a layer of another size");
    return 0;
}

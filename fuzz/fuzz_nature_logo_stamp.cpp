// Fuzz target: the nature sandbox's logo stamp (Feldra::Runtime::Camera::StampLogo), with any logo
// and photo size (negative, zero, larger than the other), lists shorter or longer than their sizes
// and any colour and alpha (NaN, infinite, negative, above 1). Properties checked: nothing is read
// or written out of range (the lists are exactly as long as given, so a sanitizer sees any step
// past them), the photo keeps its length, pixels outside the logo's corner keep their colour, and
// finite pixels stay finite.
#include "FuzzSupport.h"

#include "games/nature/camera/LogoStamp.h"

#include <cmath>
#include <cstring>
#include <vector>

namespace {

struct Reader {
    const std::uint8_t* data;
    std::size_t size, at = 0;
    int Int(int lo, int hi) {
        const int span = hi - lo + 1;
        const int v = at < size ? data[at++] : 0;
        return lo + v % span;
    }
    float Float() {
        if (at + 4 > size) return 0.5f;
        float f;
        std::memcpy(&f, data + at, 4);
        at += 4;
        return f;
    }
};

bool Finite(const engine::Color& c) {
    return std::isfinite(c.r) && std::isfinite(c.g) && std::isfinite(c.b) && std::isfinite(c.a);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    pipkin::fuzz::Prepare();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Reader r{data, size};
    const int w = r.Int(-4, 40), h = r.Int(-4, 40), lw = r.Int(-4, 60), lh = r.Int(-4, 60);
    const int photoCount = r.Int(0, 255) * 8 + r.Int(0, 7), logoCount = r.Int(0, 255) * 8 + r.Int(0, 7);
    std::vector<engine::Color> photo(static_cast<std::size_t>(photoCount), engine::Color(0.25f, 0.5f, 0.75f, 1.0f));
    std::vector<engine::Color> logo;
    logo.reserve(static_cast<std::size_t>(logoCount));
    for (int i = 0; i < logoCount; ++i) logo.emplace_back(r.Float(), r.Float(), r.Float(), r.Float());
    const std::vector<engine::Color> before = photo;
    Feldra::Runtime::Camera::StampLogo(photo, w, h, logo, lw, lh);
    if (photo.size() != before.size()) pipkin::fuzz::Fail("the photo changed its length");
    for (std::size_t k = 0; k < photo.size(); ++k) {
        if (!Finite(photo[k])) pipkin::fuzz::Fail("a pixel became no number");
        if (w <= 0) {
            if (!(photo[k] == before[k])) pipkin::fuzz::Fail("a photo without width changed");
            continue;
        }
        const long long x = static_cast<long long>(k) % w, y = static_cast<long long>(k) / w;
        const bool underLogo = lw > 0 && lh > 0 && y < h && y < lh && x >= static_cast<long long>(w) - lw;
        if (!underLogo && !(photo[k] == before[k])) pipkin::fuzz::Fail("a pixel outside the logo's corner changed");
    }
    return 0;
}

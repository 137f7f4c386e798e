// The family-to-files table (see FontRegistry.h).
#include "engine/text/FontRegistry.h"

#include "engine/text/internal/FamilyNames.h"

#include <algorithm>

namespace engine {

namespace {

// Resolves a family name and style to a font file path and holds the ordered list of fallback
// families. The families sit in one flat vector that each lookup scans from the front with the
// same name comparison, so Register, Unregister and Find agree on what counts as one family. The
// constructor fills the table through ResetToDefaults, which also undoes later changes. Paths are
// stored without a look at the disk; InstalledFamilies is where files are checked.
const std::filesystem::path kTrueType = "/usr/share/fonts/truetype";

} // namespace

// Gives an empty path when the family has no file for the style, so the caller has to test for
// that. The static path gives values outside the enum something to refer to that outlives the
// call.
const std::filesystem::path& FontFamilyFiles::ForStyle(FontStyle style) const {
    static const std::filesystem::path none;
    switch (style) {
    case FontStyle::Normal: return regular;
    case FontStyle::Bold: return bold;
    case FontStyle::Italic: return italic;
    case FontStyle::BoldAndItalic: return boldItalic;
    }
    return none;
}

FontRegistry& FontRegistry::Default() {
    static FontRegistry registry;
    return registry;
}

FontRegistry::FontRegistry() { ResetToDefaults(); }

void FontRegistry::ResetToDefaults() {
    m_Families.clear();
    const auto comfortaa = kTrueType / "comfortaa";
    const auto noto = kTrueType / "noto";
    const auto dejavu = kTrueType / "dejavu";
    Register("Comfortaa", {comfortaa / "Comfortaa-Regular.ttf", comfortaa / "Comfortaa-Bold.ttf", {}, {}});
    Register("Comfortaa Light", {comfortaa / "Comfortaa-Light.ttf", {}, {}, {}});
    Register("Noto Sans", {noto / "NotoSans-Regular.ttf", noto / "NotoSans-Bold.ttf", noto / "NotoSans-Italic.ttf",
                           noto / "NotoSans-BoldItalic.ttf"});
    Register("Noto Sans Arabic", {noto / "NotoSansArabic-Regular.ttf", noto / "NotoSansArabic-Bold.ttf", {}, {}});
    Register("Noto Sans Thai", {noto / "NotoSansThai-Regular.ttf", noto / "NotoSansThai-Bold.ttf", {}, {}});
    Register("Droid Sans Fallback", {kTrueType / "droid" / "DroidSansFallbackFull.ttf", {}, {}, {}});
    Register("DejaVu Sans", {dejavu / "DejaVuSans.ttf", dejavu / "DejaVuSans-Bold.ttf",
                             dejavu / "DejaVuSans-Oblique.ttf", dejavu / "DejaVuSans-BoldOblique.ttf"});
    const FontFamilyFiles mono{dejavu / "DejaVuSansMono.ttf", dejavu / "DejaVuSansMono-Bold.ttf",
                               dejavu / "DejaVuSansMono-Oblique.ttf", dejavu / "DejaVuSansMono-BoldOblique.ttf"};
    Register("DejaVu Sans Mono", mono);
    Register("Courier", mono);
    m_Fallbacks = {"Noto Sans", "Noto Sans Arabic", "Noto Sans Thai", "Droid Sans Fallback", "DejaVu Sans"};
}

// Replacing in place keeps one entry per family, at its old position and with the spelling of its
// first registration.
void FontRegistry::Register(std::string family, FontFamilyFiles files) {
    for (auto& e : m_Families) {
        if (text_internal::SameFamilyName(e.name, family)) {
            e.files = std::move(files);
            return;
        }
    }
    m_Families.push_back({std::move(family), std::move(files)});
}

void FontRegistry::Unregister(std::string_view family) {
    std::erase_if(m_Families, [&](const Entry& e) { return text_internal::SameFamilyName(e.name, family); });
}

// The pointer leads into the vector's own storage, so registering a new family, unregistering one
// or resetting can leave it dangling.
const FontFamilyFiles* FontRegistry::Find(std::string_view family) const {
    for (const auto& e : m_Families) {
        if (text_internal::SameFamilyName(e.name, family)) return &e.files;
    }
    return nullptr;
}

std::vector<std::string> FontRegistry::InstalledFamilies() const {
    std::vector<std::string> names;
    std::error_code ec;
    for (const auto& e : m_Families) {
        // With the error_code overload a path that cannot be examined counts as not installed
        // instead of throwing.
        if (std::filesystem::is_regular_file(e.files.regular, ec)) names.push_back(e.name);
    }
    return names;
}

} // namespace engine

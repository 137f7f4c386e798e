// Where the font files of each family live, and which families back up a font's own.
// A small path table, prefilled with the faces the project installs from Debian packages;
// tests and tools may register others or point a family at different files.
#pragma once

#include "engine/text/Export.h"

#include "engine/text/FontStyle.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The files of one family, one per style; only `regular` is required.
struct FontFamilyFiles {
    std::filesystem::path regular;
    std::filesystem::path bold;
    std::filesystem::path italic;
    std::filesystem::path boldItalic;

    const std::filesystem::path& ForStyle(FontStyle style) const;
};

class ENGINE_TEXT_API FontRegistry {
public:
    // The process-wide table that fonts are created from.
    static FontRegistry& Default();

    FontRegistry(); // prefilled with the installed faces (see ResetToDefaults)

    // Adds or replaces a family; names match without regard to case.
    void Register(std::string family, FontFamilyFiles files);
    void Unregister(std::string_view family);
    const FontFamilyFiles* Find(std::string_view family) const;
    // Families whose regular file exists on this machine, in registration order.
    std::vector<std::string> InstalledFamilies() const;

    // Families tried, in order, for characters a font's own faces lack.
    const std::vector<std::string>& fallbackFamilies() const { return m_Fallbacks; }
    void SetFallbackFamilies(std::vector<std::string> families) { m_Fallbacks = std::move(families); }

    // Back to the Debian faces: Comfortaa for the app, Noto Sans, Noto Sans Arabic,
    // Noto Sans Thai, Droid Sans Fallback (Chinese, Japanese, Korean), DejaVu Sans and
    // DejaVu Sans Mono (also answering to "Courier").
    void ResetToDefaults();

private:
    struct Entry {
        std::string name;
        FontFamilyFiles files;
    };
    std::vector<Entry> m_Families;
    std::vector<std::string> m_Fallbacks;
};

} // namespace engine

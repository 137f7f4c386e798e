// ICU's collation and date formats, from libicui18n opened when they are first asked for rather
// than linked: nothing the start shows sorts names or formats a date by culture, and linked the
// library would be loaded and relocated before the first picture. Its C interface is used, bound
// by the versioned names the headers give it.
#pragma once

#include "framework/core/Export.h"

#include <unicode/ucol.h>
#include <unicode/udat.h>
#include <unicode/udatpg.h>

#include <string>

namespace VumoLocalization {

struct CultureLibrary {
    decltype(&::ucol_open) collatorOpen = nullptr;
    decltype(&::ucol_close) collatorClose = nullptr;
    decltype(&::ucol_strcollUTF8) compareUtf8 = nullptr;
    decltype(&::udat_open) dateFormatOpen = nullptr;
    decltype(&::udat_close) dateFormatClose = nullptr;
    decltype(&::udat_toPattern) dateFormatPattern = nullptr;
    decltype(&::udat_format) dateFormatFormat = nullptr;
    decltype(&::udatpg_open) patternGeneratorOpen = nullptr;
    decltype(&::udatpg_close) patternGeneratorClose = nullptr;
    decltype(&::udatpg_getBestPattern) bestPattern = nullptr;

    // Every function bound; false when the library or one of them was missing (logged once).
    bool available() const { return bestPattern != nullptr; }
};

// Opened and bound on the first call, from any thread.
FRAMEWORK_CORE_API const CultureLibrary& Culture();

// The ICU locale ID of a language tag ("de-DE" -> "de_DE"); the root locale's ("") for a tag that
// does not read. From ICU's common part, which is linked.
FRAMEWORK_CORE_API std::string LocaleIdOf(const std::string& languageTag);

} // namespace VumoLocalization

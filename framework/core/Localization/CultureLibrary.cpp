/*
 * Opens ICU's culture library at run time and hands out its functions as one table of pointers
 * shared by the process. The first Culture() call does the opening and binding, and its result is
 * kept whether full or empty, so a failure is logged once and not tried again. Callers must check
 * available() before calling through the table. LocaleIdOf() does not need the table, as it uses
 * the part of ICU that is linked.
 */
#include "framework/core/Localization/CultureLibrary.h"

#include "engine/core/Debug.h"
#include "engine/io/SystemLibrary.h"

#include <unicode/uloc.h>
#include <unicode/uversion.h>

#include <dlfcn.h>

#include <string>

namespace VumoLocalization {

const CultureLibrary& Culture() {
    static const CultureLibrary library = [] {
        // The version macro is a string literal joined to the name, so headers of ICU 74 would ask
        // for "libicui18n.so.74". Library and headers must agree because the bound names carry the
        // version too.
        void* h = engine::OpenSystemLibrary("libicui18n.so." U_ICU_VERSION_SHORT);
        if (!h) {
            // dlerror() may return null, which must not reach a std::string, hence the "unknown"
            // text.
            const char* why = dlerror();
            engine::Debug::LogWarning(std::string("[Localization] ICU's culture data could not be opened (") +
                                      (why ? why : "unknown") +
                                      "): names sort by their letters' codes and dates use fixed patterns");
            return CultureLibrary{};
        }
        CultureLibrary l;
        // The chain stops at the first function not found. bestPattern is bound last, so
        // available() can test that one pointer for all ten.
        const bool bound = engine::BindSystemFunction(h, l.collatorOpen, PIPKIN_MACRO_TEXT(ucol_open)) &&
                           engine::BindSystemFunction(h, l.collatorClose, PIPKIN_MACRO_TEXT(ucol_close)) &&
                           engine::BindSystemFunction(h, l.compareUtf8, PIPKIN_MACRO_TEXT(ucol_strcollUTF8)) &&
                           engine::BindSystemFunction(h, l.dateFormatOpen, PIPKIN_MACRO_TEXT(udat_open)) &&
                           engine::BindSystemFunction(h, l.dateFormatClose, PIPKIN_MACRO_TEXT(udat_close)) &&
                           engine::BindSystemFunction(h, l.dateFormatPattern, PIPKIN_MACRO_TEXT(udat_toPattern)) &&
                           engine::BindSystemFunction(h, l.dateFormatFormat, PIPKIN_MACRO_TEXT(udat_format)) &&
                           engine::BindSystemFunction(h, l.patternGeneratorOpen, PIPKIN_MACRO_TEXT(udatpg_open)) &&
                           engine::BindSystemFunction(h, l.patternGeneratorClose, PIPKIN_MACRO_TEXT(udatpg_close)) &&
                           engine::BindSystemFunction(h, l.bestPattern, PIPKIN_MACRO_TEXT(udatpg_getBestPattern));
        if (!bound) {
            engine::Debug::LogWarning("[Localization] ICU's culture data lacks a function this app uses: names sort "
                                      "by their letters' codes and dates use fixed patterns");
            // An empty table is returned rather than the partly filled one, so callers see all
            // functions or none.
            return CultureLibrary{};
        }
        return l;
    }();
    return library;
}

std::string LocaleIdOf(const std::string& languageTag) {
    char id[ULOC_FULLNAME_CAPACITY] = {};
    UErrorCode status = U_ZERO_ERROR;
    const int32_t n = uloc_forLanguageTag(languageTag.c_str(), id, sizeof id, nullptr, &status);
    // An ID that exactly fills the buffer gives only a warning, which U_FAILURE does not catch, so
    // it is tested separately. For "de-DE" the length is 5 and the result "de_DE".
    if (U_FAILURE(status) || status == U_STRING_NOT_TERMINATED_WARNING) return {};
    return std::string(id, static_cast<size_t>(n));
}

} // namespace VumoLocalization

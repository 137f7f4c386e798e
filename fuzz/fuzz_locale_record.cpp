// Fuzz target: the locale record (LocaleProvider::TryParseRecord, the JSON the localization
// plug-in answers and the preferences keep) and what the provider derives from it: the locale
// identifier and the preferred languages, each identifier through the identifier grammar.
// Properties checked: a record that reads writes back to a record that reads the same, and the
// derived list is never empty and holds only identifiers the grammar takes.
#include "FuzzSupport.h"

#include "framework/core/Localization/Data.h"
#include "framework/core/Localization/LocaleProvider.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    pipkin::fuzz::Prepare();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace VumoLocalization;
    LocaleProvider::Json record;
    if (!LocaleProvider::TryParseRecord(std::string(pipkin::fuzz::Bytes(data, size)), record)) return 0;
    LocaleProvider::Json again;
    if (!LocaleProvider::TryParseRecord(LocaleProvider::ToText(record), again) || !(again == record))
        pipkin::fuzz::Fail("a record does not read back as it was written");
    const std::string locale = LocaleProvider::GetLocaleIdentifier({record});
    if (!Data::IsValid(locale)) pipkin::fuzz::Fail("the derived locale is not an identifier");
    const std::vector<Language> preferred = LocaleProvider::GetPreferredLanguages({record});
    if (preferred.empty()) pipkin::fuzz::Fail("no preferred language");
    for (const Language& language : preferred) {
        if (!Data::IsValid(language.Identifier())) pipkin::fuzz::Fail("a preferred language is not an identifier");
        Data::GetParentIdentifier(language.Identifier());
    }
    return 0;
}

// Locale: preferred-language normalization and the current locale.
#include "framework/core/Localization/Locale.h"

#include "engine/io/ProcessState.h"
#include "framework/core/Localization/LocaleProvider.h"

#include <algorithm>

namespace VumoLocalization {

// Builds locale values with a cleaned list of preferred languages and keeps the one current locale
// of the process. The constructors with arguments end in the one taking Data, which stores the
// list behind a shared pointer. Current() fills the stored locale from LocaleProvider when it is
// still empty, and SetCurrent() replaces it and tells the listeners of this event.
engine::Event<const Locale&, const Locale&> Locale::OnLocaleDidChange;

namespace {
Locale& Stored() {
    static Locale current;
    return current;
}
} // namespace

Locale::Locale(const std::string& identifier) : Locale(Data::Parse(identifier), nullptr) {}

Locale::Locale(const std::string& identifier, const std::vector<Language>& preferredLanguages)
    : Locale(Data::Parse(identifier), &preferredLanguages) {}

Locale::Locale(const std::string& languageCode, const std::string& scriptCode, const std::string& countryCode)
    : Locale(Data::FromParts(languageCode, scriptCode, countryCode), nullptr) {}

Locale::Locale(const std::string& languageCode, const std::string& scriptCode, const std::string& countryCode,
               const std::vector<Language>& preferredLanguages)
    : Locale(Data::FromParts(languageCode, scriptCode, countryCode), &preferredLanguages) {}

// Copies of a locale share this list and so compare equal, while two locales built separately from
// the same identifier do not, because operator== compares the list pointers.
Locale::Locale(const VumoLocalization::Data& data, const std::vector<Language>* preferredLanguages)
    : m_Data(data), m_Preferred(std::make_shared<const std::vector<Language>>(
                        NormalizePreferredLanguages(data, preferredLanguages))) {}

const std::vector<Language>& Locale::PreferredLanguages() const {
    static const std::vector<Language> none;
    return m_Preferred ? *m_Preferred : none;
}

// With "en-US" alone the list grows to en-US, en, then gets the final "en", which the last loop
// drops again, leaving en-US, en.
std::vector<Language> Locale::NormalizePreferredLanguages(const VumoLocalization::Data& data,
                                                          const std::vector<Language>* preferredLanguages) {
    std::vector<Language> list;
    if (preferredLanguages && !preferredLanguages->empty()) list = *preferredLanguages;
    else list.push_back(Language(data));
    auto listed = [&](const std::string& id) {
        return std::any_of(list.begin(), list.end(), [&](const Language& l) { return l.Identifier() == id; });
    };
    for (size_t i = 0; i < list.size(); ++i) {
        const std::string& id = list[i].Identifier();
        const std::string parent = Data::IsValid(id) ? Data::GetParentIdentifier(id) : std::string();
        // A parent listed anywhere, even later, keeps its place: en-US, fr, en is not reordered.
        if (!parent.empty() && !listed(parent)) {
            list.insert(list.begin() + static_cast<long>(i) + 1, Language(parent));
            ++i; // the walk goes on after the inserted parent
        }
    }
    list.push_back(Language("en"));
    std::vector<Language> out;
    for (const Language& l : list) {
        const bool repeated =
            std::any_of(out.begin(), out.end(), [&](const Language& o) { return o.Identifier() == l.Identifier(); });
        if (!l.Identifier().empty() && !repeated) out.push_back(l);
    }
    return out;
}

// One pass of the loop is enough: the provided locale has a language list, so it cannot equal
// Locale(). The reference is to the stored object itself and shows later changes; copy it to keep
// a value.
const Locale& Locale::Current() {
    Locale& stored = Stored();
    while (stored == Locale()) stored = LocaleProvider::GetLocale();
    return stored;
}

void Locale::SetCurrent(const Locale& locale) {
    Locale& stored = Stored();
    if (locale == stored) return;
    // Copied before the overwrite so listeners get the old value, while Current() already returns
    // the new one. If nothing has read the current locale yet, this is the empty locale, as the
    // provider is not asked here.
    const Locale previous = stored;
    stored = locale;
    if (!OnLocaleDidChange.Empty()) OnLocaleDidChange.Invoke(previous, stored);
}

void Locale::ResetCurrentForTesting() { Stored() = Locale(); }

} // namespace VumoLocalization

namespace {
const bool kLocaleReset =
    engine::ProcessState::Register(engine::ProcessState::Stage::Services, "framework: current locale",
                                   [] { VumoLocalization::Locale::ResetCurrentForTesting(); });
} // namespace

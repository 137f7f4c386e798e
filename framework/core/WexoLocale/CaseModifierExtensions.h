// CaseModifierExtensions: applies a letter-case choice to a text by the current culture's rules
// (ICU's case mapping for the process locale).
#pragma once

#include "framework/core/Export.h"

#include "framework/core/WexoLocale/LocalizeUIText.h"

#include <string>

namespace Wexo::Locale {

class FRAMEWORK_CORE_API CaseModifierExtensions {
public:
    // Throws std::out_of_range ("modifier") for a value outside the enumeration.
    static std::string Apply(LocalizeUIText::CaseModifier modifier, const std::string& text);
};

} // namespace Wexo::Locale

// LocalizeUIText: fills a user-interface text from a key of the plant lab's locale service when
// it starts: the current language's text (the key when there is none), in the chosen letter
// case, with each "{i}" replaced by unlocalizedWords[i] (words keep their own case). An empty key
// shows "Could not find localization key".
//
// The text component belongs to the engine's user interface; the UI layer installs SetTextFunc,
// which writes a string into such a component. Without it the text is only kept (Text()).
#pragma once

#include "framework/core/Export.h"

#include "engine/core/Component.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Wexo::Locale {

class FRAMEWORK_CORE_API LocalizeUIText : public engine::Component {
public:
    enum class CaseModifier : int32_t { Normal = 0, ToUpper = 1, ToLower = 2 };
    using TextSetter = std::function<void(engine::Component& textView, const std::string& text)>;
    static TextSetter& SetTextFunc();

    std::string localizationKey;
    CaseModifier caseModifier = CaseModifier::Normal;
    engine::Ref<engine::Component> textView;
    std::vector<std::string> unlocalizedWords;

    // The text for a key, a case and words, as Start shows it.
    static std::string BuildText(const std::string& localizationKey, CaseModifier caseModifier,
                                 const std::vector<std::string>& unlocalizedWords);
    const std::string& Text() const { return m_Text; }

    void Start() override;

private:
    std::string m_Text;
};

} // namespace Wexo::Locale

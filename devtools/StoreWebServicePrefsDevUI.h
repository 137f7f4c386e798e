// StoreWebServicePrefsDevUI: the overlay page "Store Server Config". It shows the screen layer's
// configured product line, says that mocking is not compiled in, and lets a developer take the
// store model's remote flow configuration and read the text it received, indented. It stores
// nothing and changes no setting.
#pragma once

#include "devtools/Export.h"

#include "screens/core/IAccountModel.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace VumoDebug {
class DevUI;
} // namespace VumoDebug

namespace VumoStore {

class DEVTOOLS_API StoreWebServicePrefsDevUI {
public:
    static constexpr const char* kPageName = "Store Server Config";
    static constexpr const char* kMockingLine = "Mocking enabled : False (VUMO_DEBUG is off)";
    static constexpr const char* JsonIndentString = "    ";

    // Adds the page to the overlay (once per overlay).
    static void Install(VumoDebug::DevUI& overlay);

    // JSON text indented for reading: a line after each comma outside strings and around each
    // brace and bracket.
    static std::string FormatJson(const std::string& json);
    // "Define Flow: <color=...>...</color>" for an operation's state, none giving Unknown.
    static std::string StatusLine(const IDefineFlowOperation* operation);
    // The page's lines as drawn: title, product line, mocking line, status; empty without a
    // store model.
    std::vector<std::string> Lines() const;
    // "Refresh": takes the store model's flow operation and its text ("Empty" when none).
    void Refresh();
    const std::optional<std::string>& DefineFlowJsonString() const { return m_DefineFlowJsonString; }
    bool HideDefineFlowDetails = true;

    void Draw();

private:
    std::shared_ptr<IDefineFlowOperation> m_DefineFlowOperation;
    std::optional<std::string> m_DefineFlowJsonString;
};

} // namespace VumoStore

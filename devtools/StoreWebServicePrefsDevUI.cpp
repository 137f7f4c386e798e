/*
 * Draws an overlay page with the store's web configuration and the state of its define-flow
 * operation. Refresh fetches the operation from the store model and keeps it together with an
 * indented copy of its raw JSON. Draw then runs from those two members, reading the operation's
 * state anew on each call but the JSON only as Refresh left it. Install adds the page to the
 * overlay once and ties it to a scene object.
 */
#include "devtools/StoreWebServicePrefsDevUI.h"

#include "devtools/DevUI.h"
#include "devtools/StoreDevUIHelpers.h"

#include "accounts/web/DefineFlowOperation.h"
#include "screens/core/IStoreModel.h"
#include "screens/core/StorePrefs.h"
#include "screens/core/StoreServices.h"

#include "engine/core/GameObject.h"

#include <imgui.h>

namespace VumoStore {

namespace {
std::string Indent(int level) {
    std::string out;
    for (int i = 0; i < level; ++i) out += StoreWebServicePrefsDevUI::JsonIndentString;
    return out;
}
} // namespace

// Breaks lines after commas and around brackets in one pass, without parsing. A comma breaks the
// line only when an even number of quotes came before it: {"a":1,"b":2} puts each pair on its own
// line, one level in, and the closing brace back at level 0.
std::string StoreWebServicePrefsDevUI::FormatJson(const std::string& json) {
    std::string out;
    int quotes = 0;
    int indentation = 0;
    for (char c : json) {
        int q = quotes;
        if (c == '"') ++quotes;
        if (c == ',' && q % 2 == 0) {
            out += ",\n" + Indent(indentation);
        } else if (c == '{' || c == '[') {
            ++indentation;
            out += c;
            out += "\n" + Indent(indentation);
        } else if (c == '}' || c == ']') {
            // Unbalanced text stays at the left edge.
            indentation = std::max(indentation - 1, 0);
            out += "\n" + Indent(indentation);
            out += c;
        } else {
            out += c;
        }
    }
    return out;
}

// A null operation reads as Unknown; any state besides Unknown and Complete reads as Failed.
std::string StoreWebServicePrefsDevUI::StatusLine(const IDefineFlowOperation* operation) {
    if (!operation || operation->State() == OperationState::Unknown) return "Define Flow: <color=grey>Unknown</color>";
    if (operation->State() == OperationState::Complete) return "Define Flow: <color=green>OK</color>";
    return "Define Flow: <color=red>Failed</color>";
}

// Gives either no lines, when there is no store model, or exactly four; Draw relies on this when
// it indexes after checking only for empty.
std::vector<std::string> StoreWebServicePrefsDevUI::Lines() const {
    if (!StoreServices::Get<IStoreModel>()) return {};
    std::string productLine = "Unknown";
    if (auto prefs = StorePrefs::Instance()) productLine = prefs->WebService().ConfigProductLine();
    if (productLine.empty()) productLine = "Unknown";
    return {"Web Configuration", "Product line : " + productLine, kMockingLine,
            StatusLine(m_DefineFlowOperation.get())};
}

// Each missing link (model, config, operation) passes null on, so the old operation is dropped and
// the text becomes "Empty".
void StoreWebServicePrefsDevUI::Refresh() {
    auto model = StoreServices::Get<IStoreModel>();
    auto config = model ? model->Config() : nullptr;
    m_DefineFlowOperation = config ? config->DefineFlow() : nullptr;
    std::string raw;
    if (auto op = std::dynamic_pointer_cast<Accounts::DefineFlowOperation>(m_DefineFlowOperation)) raw = op->RawData();
    m_DefineFlowJsonString = m_DefineFlowOperation && !raw.empty() ? FormatJson(raw) : "Empty";
}

void StoreWebServicePrefsDevUI::Draw() {
    std::vector<std::string> lines = Lines();
    StoreDevUIHelpers::BeginBox("StoreServerConfig", StoreDevUIHelpers::OpaqueBoxStyle());
    ImGui::Dummy(ImVec2(0, 20));
    if (!lines.empty()) {
        StoreDevUIHelpers::Title(lines[0]);
        ImGui::TextUnformatted(lines[1].c_str());
        ImGui::TextUnformatted(lines[2].c_str());
        if (StoreDevUIHelpers::Button("Refresh", StoreDevUIHelpers::ButtonStyle())) Refresh();
        StoreDevUIHelpers::Subtitle(StatusLine(m_DefineFlowOperation.get()));
        if (m_DefineFlowOperation && m_DefineFlowOperation->State() == OperationState::Complete) {
            // Taken before the click, so storing it flips the flag: details shown (true) become
            // hidden (true). The check below already sees the new value.
            bool shown = !HideDefineFlowDetails;
            if (ImGui::Button(shown ? "Hide Define Flow Info" : "Show Definite Flow Info", ImVec2(400, 50)))
                HideDefineFlowDetails = shown;
            if (!HideDefineFlowDetails && m_DefineFlowJsonString)
                ImGui::TextUnformatted(m_DefineFlowJsonString->c_str());
        }
    }
    ImGui::Dummy(ImVec2(0, 20));
    StoreDevUIHelpers::EndBox();
}

void StoreWebServicePrefsDevUI::Install(VumoDebug::DevUI& overlay) {
    if (overlay.HasPage(kPageName)) return;
    auto page = std::make_shared<StoreWebServicePrefsDevUI>();
    // The page's owner: the page goes from the overlay once this object is gone.
    auto owner = engine::GameObject::Create("StoreWebServicePrefsDevUI");
    engine::Object::DontDestroyOnLoad(owner);
    overlay.Keep(page);
    // The callback holds the page weakly, so it doesn't prolong the page's life and draws nothing
    // once the page is gone.
    std::weak_ptr<StoreWebServicePrefsDevUI> weak = page;
    overlay.AddPage(kPageName, VumoDebug::ContextRef::Of(owner.get()), [weak] {
        if (auto held = weak.lock()) held->Draw();
    });
}

} // namespace VumoStore

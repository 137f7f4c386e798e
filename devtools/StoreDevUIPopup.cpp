/*
 * Separates choosing an option from applying it: the drop-down holds the choice,
 * m_LastSelectedIndex the value last applied, and a choice is pending while the two differ.
 * Changes travel upwards through OnValueUpdatedAction, from the drop-down to its owner and on to
 * the group, while ApplyValue travels down from the group to its members.
 * DefaultValueProviderPopup ties both directions to the preset registry of one mock type.
 */
#include "devtools/StoreDevUIPopup.h"

#include "devtools/StoreDevUIHelpers.h"

#include <imgui.h>

namespace VumoStore {

StoreDevUIPopup::StoreDevUIPopup(std::string displayName, std::vector<std::string> optionNames, int width,
                                 std::function<void(int)> onApplySelectionAction,
                                 std::function<int()> getDefaultValueFunc)
    : GetDefaultValueFunc(std::move(getDefaultValueFunc)), m_DisplayName(std::move(displayName)),
      m_OptionNames(std::move(optionNames)), m_PopupWidth(width) {
    if (onApplySelectionAction) OnApplySelectionAction.push_back(std::move(onApplySelectionAction));
}

VumoDebug::Popup* StoreDevUIPopup::Popup() {
    if (!m_Popup) {
        if (m_OptionNames.empty()) return nullptr;
        m_Popup = std::make_unique<VumoDebug::Popup>(
            engine::Rect(0, 0, static_cast<float>(m_PopupWidth), StoreDevUIHelpers::ButtonStyle().FixedHeight),
            m_OptionNames);
        // Capturing this is sound here because the drop-down is owned by this object and is
        // destroyed with it.
        m_Popup->AddSelectionListener([this](int, int) { Raise(OnValueUpdatedAction); });
        if (GetDefaultValueFunc) {
            // The applied index is stored before it is selected. Selecting an index other than 0
            // raises OnValueUpdatedAction, and a listener asking ValueWasUpdated at that moment
            // must not take the starting value for a pending choice.
            m_LastSelectedIndex = GetDefaultValueFunc();
            m_Popup->SetSelectedIndex(m_LastSelectedIndex);
        }
    }
    return m_Popup.get();
}

bool StoreDevUIPopup::ValueWasUpdated() {
    VumoDebug::Popup* popup = Popup();
    return popup && popup->SelectedIndex() != m_LastSelectedIndex;
}

void StoreDevUIPopup::Draw() {
    VumoDebug::Popup* popup = Popup();
    if (!popup) return;
    // A pending choice sits in a green box until it is applied.
    // (The choice may change while drawn: the box ends as it began.)
    bool pending = ValueWasUpdated();
    float height = ImGui::GetFrameHeightWithSpacing() + 8;
    if (pending) StoreDevUIHelpers::BeginBox(m_DisplayName.c_str(), StoreDevUIHelpers::UpdatedBoxStyle(), height);
    else ImGui::BeginChild(m_DisplayName.c_str(), ImVec2(0, height), true);
    ImGui::AlignTextToFramePadding();
    StoreDevUIHelpers::Label(m_DisplayName, StoreDevUIHelpers::LabelStyle());
    popup->Draw(m_DisplayName.c_str(), static_cast<float>(m_PopupWidth));
    if (pending) StoreDevUIHelpers::EndBox();
    else ImGui::EndChild();
}

void StoreDevUIPopup::ApplyValue() {
    VumoDebug::Popup* popup = Popup();
    if (!popup) return;
    // Stored before anyone is told, so listeners find the choice applied: AppliedIndex() is the
    // new index and ValueWasUpdated() is false.
    m_LastSelectedIndex = popup->SelectedIndex();
    Raise(OnValueAppliedAction);
    auto listeners = OnApplySelectionAction;
    for (auto& listener : listeners)
        if (listener) listener(m_LastSelectedIndex);
}

void StoreDevUIPopupGroup::Add(std::shared_ptr<IStoreDevUIPopup> popup) {
    // The popup must not be null. Its listener is added first, as the pointer is empty once it has
    // been moved into the list.
    popup->OnValueUpdatedAction.push_back([this] { Raise(OnValueUpdatedAction); });
    m_Popups.push_back(std::move(popup));
}

void StoreDevUIPopupGroup::Draw() {
    if (ShowsTitle()) {
        StoreDevUIHelpers::Label(m_Label, StoreDevUIHelpers::TitleStyle());
        ImGui::Dummy(ImVec2(0, 10));
    }
    for (auto& popup : m_Popups) {
        popup->Draw();
        ImGui::Dummy(ImVec2(0, 5));
    }
    if (m_ShowApplyButton && StoreDevUIHelpers::Button("Apply", StoreDevUIHelpers::ButtonStyle())) ApplyValue();
}

void StoreDevUIPopupGroup::ApplyValue() {
    for (auto& popup : m_Popups) popup->ApplyValue();
    // Raised once, after every member has applied its value, so a listener sees the whole group
    // settled.
    Raise(OnValueAppliedAction);
}

DefaultValueProviderPopup::DefaultValueProviderPopup(std::type_index type, std::string displayName)
    : StoreDevUIPopup(std::move(displayName), MockDefaultValueUtil::GetDefaultValueProvider(type).DefaultValueLabels(),
                      400),
      m_Type(type) {
    // The registry keeps the listener below, which can outlive this object. The destructor drops
    // m_Alive, and the listener tests the weak pointer before it touches this.
    std::weak_ptr<bool> alive = m_Alive;
    MockDefaultValueUtil::GetDefaultValueProvider(type).OnSelectedDefaultValueChangedAction.push_back(
        [this, alive](int index) {
            if (alive.expired()) return;
            if (VumoDebug::Popup* popup = Popup()) popup->SetSelectedIndex(index);
        });
    // The base constructor has already run without a default function; setting one now still works
    // because the drop-down is only made on first use.
    GetDefaultValueFunc = [type] { return MockDefaultValueUtil::GetDefaultValueProvider(type).SelectedIndex(); };
    // Should the registry report the applied index back, SetSelectedIndex finds it unchanged and
    // returns, so the two do not call each other without end.
    OnApplySelectionAction.push_back([type](int index) { MockDefaultValueUtil::SetDefaultValue(type, index); });
}

DefaultValueProviderPopup::~DefaultValueProviderPopup() { m_Alive.reset(); }

} // namespace VumoStore

// The store's developer drop-downs: a labelled chooser whose choice is only applied on request
// (a pending choice shows in its own box until "Apply"), a titled group of them with an "Apply"
// button, and a chooser bound to the mock preset registry, through which a developer picks the
// preset a mock type uses.
#pragma once

#include "devtools/Export.h"

#include "devtools/MockDefaultValueUtil.h"
#include "devtools/Popup.h"

#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

namespace VumoStore {

class DEVTOOLS_API IStoreDevUIPopup {
public:
    virtual ~IStoreDevUIPopup() = default;
    std::vector<std::function<void()>> OnValueUpdatedAction;
    std::vector<std::function<void()>> OnValueAppliedAction;
    virtual void Draw() = 0;
    virtual void ApplyValue() = 0;

protected:
    static void Raise(const std::vector<std::function<void()>>& listeners) {
        auto copy = listeners;
        for (auto& listener : copy)
            if (listener) listener();
    }
};

class DEVTOOLS_API StoreDevUIPopup : public IStoreDevUIPopup {
public:
    StoreDevUIPopup(std::string displayName, std::vector<std::string> optionNames, int width,
                    std::function<void(int)> onApplySelectionAction = {},
                    std::function<int()> getDefaultValueFunc = {});

    // The drop-down, made on first use (none without options).
    VumoDebug::Popup* Popup();
    // A choice made and not yet applied.
    bool ValueWasUpdated();
    int AppliedIndex() const { return m_LastSelectedIndex; }
    void Draw() override;
    // Applies the pending choice: applied listeners first, then the selection's own.
    void ApplyValue() override;

    std::vector<std::function<void(int)>> OnApplySelectionAction;
    std::function<int()> GetDefaultValueFunc;

private:
    std::string m_DisplayName;
    std::vector<std::string> m_OptionNames;
    std::unique_ptr<VumoDebug::Popup> m_Popup;
    int m_LastSelectedIndex = 0;
    int m_PopupWidth;
};

class DEVTOOLS_API StoreDevUIPopupGroup : public IStoreDevUIPopup {
public:
    StoreDevUIPopupGroup(std::string label, bool showApplyButton)
        : m_Label(std::move(label)), m_ShowApplyButton(showApplyButton) {}
    void Add(std::shared_ptr<IStoreDevUIPopup> popup);
    void Draw() override;
    void ApplyValue() override;
    bool ShowsTitle() const { return !m_Label.empty(); }
    bool ShowsApplyButton() const { return m_ShowApplyButton; }

private:
    std::vector<std::shared_ptr<IStoreDevUIPopup>> m_Popups;
    std::string m_Label;
    bool m_ShowApplyButton;
};

// A chooser of the presets of one mock type: it follows choices made elsewhere as pending ones,
// and applying it chooses the preset in the registry.
class DEVTOOLS_API DefaultValueProviderPopup : public StoreDevUIPopup {
public:
    DefaultValueProviderPopup(std::type_index type, std::string displayName);
    ~DefaultValueProviderPopup() override;
    template <class T>
    static std::shared_ptr<DefaultValueProviderPopup> Create(std::string displayName) {
        return std::make_shared<DefaultValueProviderPopup>(std::type_index(typeid(T)), std::move(displayName));
    }

private:
    std::type_index m_Type;
    std::shared_ptr<bool> m_Alive = std::make_shared<bool>(true);
};

} // namespace VumoStore

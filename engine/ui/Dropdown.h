// Dropdown: a button showing the chosen option that, when pressed, opens a list of its options
// (text and an optional image each). Choosing one sets `value` and closes the list; a press
// anywhere else closes it too, as does Escape.
//
// The list is made from a template under the dropdown (inactive, with a Toggle item inside whose
// text and image the itemText and itemImage point at): Show copies the template, makes one item
// per option, sizes the list to them (flipping it above the dropdown when it would leave the
// canvas), and puts a full-canvas blocker behind it; both draw over the rest of the canvas.
#pragma once

#include "engine/ui/Export.h"

#include "engine/render/Sprite.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

#include <string>
#include <vector>

namespace engine {

class Image;
class RectTransform;
class Text;
class Toggle;

class ENGINE_UI_API Dropdown : public Selectable,
                               public IPointerClickHandler,
                               public ISubmitHandler,
                               public ICancelHandler {
public:
    struct OptionData {
        std::string text;
        Ref<Sprite> image;
        OptionData() = default;
        OptionData(std::string t, Ref<Sprite> i = nullptr) : text(std::move(t)), image(std::move(i)) {}
    };
    using DropdownEvent = UIEvent<int>;

    Dropdown();
    Dropdown(const Dropdown& other);
    ~Dropdown() override;

    Ref<RectTransform> templateRect() const { return m_Template; }
    void SetTemplate(const Ref<RectTransform>& t);
    Ref<Text> captionText() const { return m_CaptionText; }
    void SetCaptionText(const Ref<Text>& t);
    Ref<Image> captionImage() const { return m_CaptionImage; }
    void SetCaptionImage(const Ref<Image>& i);
    Ref<Text> itemText() const { return m_ItemText; }
    void SetItemText(const Ref<Text>& t) { m_ItemText = t; }
    Ref<Image> itemImage() const { return m_ItemImage; }
    void SetItemImage(const Ref<Image>& i) { m_ItemImage = i; }

    const std::vector<OptionData>& options() const { return m_Options; }
    void SetOptions(std::vector<OptionData> options);
    void AddOptions(const std::vector<std::string>& options);
    void AddOptions(const std::vector<OptionData>& options);
    void ClearOptions();

    // The chosen option's index (kept inside the options).
    int value() const { return m_Value; }
    void SetValue(int v) { Set(v, true); }
    void SetValueWithoutNotify(int v) { Set(v, false); }
    DropdownEvent& onValueChanged() { return m_OnValueChanged; }
    // Shows the chosen option in the caption.
    void RefreshShownValue();

    void Show();
    void Hide();
    // True while the option list is open (its blocker exists).
    bool IsExpanded() const;
    // The open list (null while closed), for tests and custom looks.
    Ref<GameObject> dropdownList() const { return m_Dropdown; }
    Ref<GameObject> blocker() const { return m_Blocker; }

    void OnPointerClick(PointerEventData& eventData) override;
    void OnSubmit(BaseEventData& eventData) override;
    void OnCancel(BaseEventData& eventData) override;

    void Start() override;
    void OnDisable() override;
    void OnAfterInstantiate(const CloneMap& map) override;

    // Internal: an item of the open list was chosen.
    void OnSelectItem(Toggle* toggle);

private:
    void Set(int v, bool sendCallback);
    bool SetupTemplate();

    Ref<RectTransform> m_Template;
    Ref<Text> m_CaptionText;
    Ref<Image> m_CaptionImage;
    Ref<Text> m_ItemText;
    Ref<Image> m_ItemImage;
    std::vector<OptionData> m_Options;
    int m_Value = 0;
    DropdownEvent m_OnValueChanged;

    Ref<GameObject> m_Dropdown;
    Ref<GameObject> m_Blocker;
    std::vector<Ref<Toggle>> m_Items;
    bool m_ValidTemplate = false;
};

} // namespace engine

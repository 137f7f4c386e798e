// Dropdown: options and value, and the open list made from the template.
#include "engine/ui/Dropdown.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

#include <algorithm>

namespace engine {

namespace ui_internal {
// Marks the template's item and remembers its parts, so copies of the list find theirs.
class DropdownItem : public UIBehaviour, public ICancelHandler {
public:
    // SetupTemplate fills these four on the template's item. The text and image stay null when the
    // dropdown has no item text or image, so Show tests them before use.
    Ref<Text> text;
    Ref<Image> image;
    Ref<RectTransform> rect;
    Ref<Toggle> toggle;

    // Reaches the dropdown by walking up the parents, which works because Show puts the list
    // beside the template, under the dropdown.
    void OnCancel(BaseEventData&) override {
        if (auto dd = GetComponentInParent<Dropdown>()) dd->Hide();
    }
    // Runs for the copied list and again for each item made from it. Without the remapping every
    // item would write its option into the text and image of the object it was copied from.
    void OnAfterInstantiate(const CloneMap& map) override {
        map.Remap(text);
        map.Remap(image);
        map.Remap(rect);
        map.Remap(toggle);
    }
};
} // namespace ui_internal

using ui_internal::DropdownItem;

namespace {
// Reusing what is there lets SetupTemplate run again on the same template without adding a second
// marker, canvas or raycaster.
template <class T>
Ref<T> GetOrAdd(GameObject* go) {
    if (auto c = go->GetComponent<T>()) return c;
    return go->AddComponent<T>();
}

bool IsUnder(const Ref<Text>& t, Transform* root) { return t && t->transform()->IsChildOf(root); }
bool IsUnder(const Ref<Image>& i, Transform* root) { return i && i->transform()->IsChildOf(root); }
} // namespace

Dropdown::Dropdown() = default;

// Copies the settings only. Listeners, the open list, its blocker and its items are left out, so a
// copy starts closed and with its template unchecked. The references still point at the source's
// objects until OnAfterInstantiate remaps them.
Dropdown::Dropdown(const Dropdown& o)
    : Selectable(o), m_Template(o.m_Template), m_CaptionText(o.m_CaptionText), m_CaptionImage(o.m_CaptionImage),
      m_ItemText(o.m_ItemText), m_ItemImage(o.m_ItemImage), m_Options(o.m_Options), m_Value(o.m_Value) {}

Dropdown::~Dropdown() = default;

void Dropdown::SetTemplate(const Ref<RectTransform>& t) {
    m_Template = t;
    m_ValidTemplate = false;
}

void Dropdown::SetCaptionText(const Ref<Text>& t) {
    m_CaptionText = t;
    RefreshShownValue();
}

void Dropdown::SetCaptionImage(const Ref<Image>& i) {
    m_CaptionImage = i;
    RefreshShownValue();
}

void Dropdown::SetOptions(std::vector<OptionData> options) {
    m_Options = std::move(options);
    // Keeps the index inside the new options: value 5 with three options becomes 2, and with none
    // it becomes 0. Listeners are not told of this change.
    m_Value = m_Options.empty() ? 0 : std::clamp(m_Value, 0, static_cast<int>(m_Options.size()) - 1);
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<std::string>& options) {
    for (const auto& o : options) m_Options.emplace_back(o);
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<OptionData>& options) {
    m_Options.insert(m_Options.end(), options.begin(), options.end());
    RefreshShownValue();
}

void Dropdown::ClearOptions() {
    m_Options.clear();
    m_Value = 0;
    RefreshShownValue();
}

// Without options the call is dropped, so options must be added before a value is set. Clamping
// comes before the comparison: with three options and value 2, Set(9) becomes 2 and ends there
// with no event. The value and caption are already new when listeners run.
void Dropdown::Set(int v, bool sendCallback) {
    if (m_Options.empty()) return;
    v = std::clamp(v, 0, static_cast<int>(m_Options.size()) - 1);
    if (v == m_Value) return;
    m_Value = v;
    RefreshShownValue();
    if (sendCallback) m_OnValueChanged.Invoke(m_Value);
}

// With no option to show, the caption gets an empty text and no sprite. The image is disabled
// then, so it does not draw as a blank box.
void Dropdown::RefreshShownValue() {
    OptionData data;
    if (!m_Options.empty() && m_Value >= 0 && m_Value < static_cast<int>(m_Options.size())) data = m_Options[m_Value];
    if (m_CaptionText) m_CaptionText->SetText(data.text);
    if (m_CaptionImage) {
        m_CaptionImage->SetSprite(data.image);
        m_CaptionImage->SetEnabled(static_cast<bool>(data.image));
    }
}

bool Dropdown::SetupTemplate() {
    m_ValidTemplate = false;
    if (!m_Template) {
        Debug::LogError(
            "The dropdown template is not assigned. The template needs to be assigned and must have a child "
            "GameObject with a Toggle component serving as the item.");
        return false;
    }
    GameObject* templateGo = m_Template->gameObjectPtr();
    // Switched on only for the checks and the setup; the failing and the successful way out both
    // switch it off again.
    templateGo->SetActive(true);
    auto itemToggle = m_Template->GetComponentInChildren<Toggle>();
    std::string problem;
    if (!itemToggle)
        problem = "The dropdown template is not valid. The template must have a child GameObject with a Toggle "
                  "component serving as the item.";
    else if (itemToggle->gameObjectPtr() == templateGo)
        problem = "The dropdown template is not valid. The child GameObject with a Toggle component (the item) cannot "
                  "be the template itself.";
    else if (!dynamic_cast<RectTransform*>(itemToggle->transform()->parentPtr()))
        problem = "The dropdown template is not valid. The child GameObject with a Toggle component (the item) must "
                  "have a RectTransform on its parent.";
    else if (m_ItemText && !IsUnder(m_ItemText, itemToggle->transform().get()))
        problem = "The dropdown template is not valid. The Item Text must be on the item GameObject or children of it.";
    else if (m_ItemImage && !IsUnder(m_ItemImage, itemToggle->transform().get()))
        problem =
            "The dropdown template is not valid. The Item Image must be on the item GameObject or children of it.";
    // The tests above form one chain, so only the first problem found is reported.
    if (!problem.empty()) {
        templateGo->SetActive(false);
        Debug::LogError(problem);
        return false;
    }
    auto item = GetOrAdd<DropdownItem>(itemToggle->gameObjectPtr());
    item->text = m_ItemText;
    item->image = m_ItemImage;
    item->toggle = itemToggle;
    item->rect = itemToggle->transform().As<RectTransform>();
    // The list draws (and takes pointers) above the rest of its canvas.
    auto popup = GetOrAdd<Canvas>(templateGo);
    popup->SetOverrideSorting(true);
    popup->SetSortingOrder(30000);
    GetOrAdd<GraphicRaycaster>(templateGo);
    GetOrAdd<CanvasGroup>(templateGo);
    templateGo->SetActive(false);
    m_ValidTemplate = true;
    return true;
}

void Dropdown::Show() {
    // A set m_Dropdown means the list is already open, so a second press or submit does not build
    // another.
    if (!IsActive() || !IsInteractable() || m_Dropdown) return;
    auto canvas = GetComponentInParent<Canvas>();
    Canvas* root = canvas ? canvas->rootCanvas() : nullptr;
    if (!root) return;
    if (!m_ValidTemplate && !SetupTemplate()) return;

    GameObject* templateGo = m_Template->gameObjectPtr();
    // From here on each way out must switch the template off again, the early return below
    // included.
    templateGo->SetActive(true);
    m_Dropdown = Object::Instantiate(templateGo->self());
    m_Dropdown->SetName("Dropdown List");
    m_Dropdown->SetActive(true);
    auto listRect = m_Dropdown->transform().As<RectTransform>();
    listRect->SetParent(m_Template->parentPtr(), false);

    auto itemTemplate = m_Dropdown->GetComponentInChildren<DropdownItem>();
    if (!itemTemplate || !itemTemplate->rect) {
        templateGo->SetActive(false);
        Object::DestroyImmediate(m_Dropdown);
        m_Dropdown = nullptr;
        return;
    }
    auto content = itemTemplate->rect->parent().As<RectTransform>();
    itemTemplate->gameObject()->SetActive(true);
    Rect contentRect = content->rect();
    Rect itemRect = itemTemplate->rect->rect();
    Vector2 itemLocal(itemTemplate->rect->localPosition());
    // The item's margins inside the content, from its lower and upper corners. Say the content
    // spans y -28 to 0 and the item -10 to 10 at local y -14: offsetMin.y is -10 + 28 - 14 = 4 and
    // offsetMax.y is 10 - 0 - 14 = -4, a margin of 4 on either side.
    Vector2 offsetMin = itemRect.min() - contentRect.min() + itemLocal;
    Vector2 offsetMax = itemRect.max() - contentRect.max() + itemLocal;
    Vector2 itemSize = itemRect.size();

    m_Items.clear();
    for (size_t i = 0; i < m_Options.size(); ++i) {
        const OptionData& data = m_Options[i];
        auto item = Object::Instantiate(itemTemplate);
        item->rect->SetParent(content.get(), false);
        item->gameObject()->SetActive(true);
        item->gameObject()->SetName("Item " + std::to_string(i) + ": " + data.text);
        if (item->text) item->text->SetText(data.text);
        if (item->image) {
            item->image->SetSprite(data.image);
            item->image->SetEnabled(static_cast<bool>(data.image));
        }
        if (item->toggle) {
            item->toggle->SetIsOnWithoutNotify(static_cast<int>(i) == m_Value);
            Toggle* t = item->toggle.get();
            // Added after the toggle got its first state, so marking the current option does not
            // count as a choice. The pointer serves to find the item in m_Items.
            item->toggle->onValueChanged().AddListener([this, t](bool) { OnSelectItem(t); });
            // The position in this list is the option's index; OnSelectItem relies on that order.
            m_Items.push_back(item->toggle);
        }
    }

    Vector2 sd = content->sizeDelta();
    // Three items of height 20 with the margins above give 20 * 3 + 4 + 4 = 68.
    sd.y = itemSize.y * static_cast<float>(m_Items.size()) + offsetMin.y - offsetMax.y;
    content->SetSizeDelta(sd);
    // The list only ever shrinks to its content: 150 against 68 takes off 82. Content taller than
    // the list leaves the list's size alone.
    float extra = listRect->rect().height - content->rect().height;
    if (extra > 0) listRect->SetSizeDelta(Vector2(listRect->sizeDelta().x, listRect->sizeDelta().y - extra));

    // A list that would leave the canvas opens the other way.
    RectTransform* rootRect = root->rectTransformPtr();
    if (rootRect) {
        auto corners = listRect->GetWorldCorners();
        Rect rr = rootRect->rect();
        // Axis 0 is x and 1 is y. One corner outside is enough to flip that axis, while the
        // approximate comparison lets a list that just touches the edge stay. The corners were
        // read before the loop, so both axes are judged by the unflipped place.
        for (int axis = 0; axis < 2; ++axis) {
            bool outside = false;
            for (auto& c : corners) {
                Vector3 p = rootRect->InverseTransformPoint(c);
                if ((p[axis] < rr.min()[axis] && !Mathf::Approximately(p[axis], rr.min()[axis])) ||
                    (p[axis] > rr.max()[axis] && !Mathf::Approximately(p[axis], rr.max()[axis]))) {
                    outside = true;
                    break;
                }
            }
            if (outside) RectTransformUtility::FlipLayoutOnAxis(listRect.get(), axis, false, false);
        }
    }

    for (size_t i = 0; i < m_Items.size(); ++i) {
        auto r = m_Items[i]->transform().As<RectTransform>();
        // Anchored to the content's bottom, so the heights count upward and option 0 gets the
        // highest place. With the numbers above and a pivot of 0.5, the first of three items sits
        // at 4 + 20 * 2 + 10 = 54 and the last at 14.
        r->SetAnchors(Vector2(r->anchorMin().x, 0), Vector2(r->anchorMax().x, 0));
        float n = static_cast<float>(m_Items.size());
        r->SetAnchoredPosition(
            Vector2(r->anchoredPosition().x,
                    offsetMin.y + itemSize.y * (n - 1 - static_cast<float>(i)) + itemSize.y * r->pivot().y));
        r->SetSizeDelta(Vector2(r->sizeDelta().x, itemSize.y));
    }
    // The list's own copy of the template item was only the pattern for the others and must not
    // show as an extra entry.
    itemTemplate->gameObject()->SetActive(false);
    templateGo->SetActive(false);

    // The blocker covers the canvas just below the list: a press anywhere else closes it.
    auto blocker = GameObject::Create("Blocker");
    auto brt = blocker->AddComponent<RectTransform>();
    brt->SetParent(root->transform(), false);
    // Anchors from corner to corner with no size difference stretch the blocker over the whole
    // root canvas.
    brt->SetAnchors(Vector2(0), Vector2(1));
    brt->SetSizeDelta(Vector2(0));
    auto bc = blocker->AddComponent<Canvas>();
    bc->SetOverrideSorting(true);
    auto listCanvas = m_Dropdown->GetComponent<Canvas>();
    bc->SetSortingLayerID(listCanvas ? listCanvas->sortingLayerID() : 0);
    // One below the list, 29999 against 30000, and in the same sorting layer, since orders compare
    // only within a layer. At an equal or higher order the blocker could take the presses meant
    // for the items.
    bc->SetSortingOrder((listCanvas ? listCanvas->sortingOrder() : 30000) - 1);
    blocker->AddComponent<GraphicRaycaster>();
    auto bimg = blocker->AddComponent<Image>();
    // An invisible image still gives the raycaster something to hit.
    bimg->SetColor(Color::clear());
    auto bbutton = blocker->AddComponent<Button>();
    bbutton->SetTransition(Selectable::Transition::None);
    bbutton->onClick().AddListener(this, &Dropdown::Hide);
    m_Blocker = blocker;
}

// Also runs with no list open, as when OnCancel reaches a closed dropdown; then it only selects
// the dropdown. It is called from the list's own toggles and the blocker's button, and clearing
// the references at once lets Show open a new list.
void Dropdown::Hide() {
    if (m_Dropdown) Object::Destroy(m_Dropdown);
    m_Dropdown = nullptr;
    m_Items.clear();
    if (m_Blocker) Object::Destroy(m_Blocker);
    m_Blocker = nullptr;
    if (IsActive()) Select();
}

// Show creates the blocker last, so this turns true only once the list is complete.
bool Dropdown::IsExpanded() const { return static_cast<bool>(m_Blocker); }

void Dropdown::OnSelectItem(Toggle* toggle) {
    // Pressing the option already chosen turns its toggle off. It is put back on silently, so this
    // listener is not entered again; SetValue then finds no change and the list just closes.
    if (!toggle->isOn()) toggle->SetIsOnWithoutNotify(true);
    int index = -1;
    for (size_t i = 0; i < m_Items.size(); ++i)
        if (m_Items[i].get() == toggle) index = static_cast<int>(i);
    if (index < 0) return;
    // Comes before Hide, so value listeners run while the list is still open.
    SetValue(index);
    Hide();
}

void Dropdown::OnPointerClick(PointerEventData& e) {
    if (e.button() != PointerEventData::InputButton::Left) return;
    Show();
}

void Dropdown::OnSubmit(BaseEventData&) { Show(); }
void Dropdown::OnCancel(BaseEventData&) { Hide(); }

void Dropdown::Start() { RefreshShownValue(); }

// Unlike Hide, this destroys the list and blocker at once and does not select the dropdown. The
// blocker hangs under the root canvas, not the dropdown, so it would otherwise stay behind and
// keep covering the canvas.
void Dropdown::OnDisable() {
    if (m_Dropdown) Object::DestroyImmediate(m_Dropdown);
    m_Dropdown = nullptr;
    if (m_Blocker) Object::DestroyImmediate(m_Blocker);
    m_Blocker = nullptr;
    m_Items.clear();
    Selectable::OnDisable();
}

void Dropdown::OnAfterInstantiate(const CloneMap& map) {
    Selectable::OnAfterInstantiate(map);
    map.Remap(m_Template);
    map.Remap(m_CaptionText);
    map.Remap(m_CaptionImage);
    map.Remap(m_ItemText);
    map.Remap(m_ItemImage);
    // The copy's template may be another object than the source's, so the first Show checks it
    // anew.
    m_ValidTemplate = false;
}

} // namespace engine

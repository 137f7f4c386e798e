/*
 * Builds three developer pages wholly in code, one canvas at a time, and keeps the open one in a
 * state shared by the free functions and the class. Open closes what was there, sets up the
 * simulated keyboard and hands over to one of three builders. Each builder gets a canvas, a view
 * and a panel from the same frame function and fills the panel with controls wired by callbacks.
 * The builders find the content and the panel by child position, so the order in which the frame
 * creates its children matters.
 */
#include "screens/showcase/FormShowcase.h"

#include "screens/carousel/InteractiveCarousel.h"
#include "screens/core/View.h"
#include "screens/forms/FormInput.h"
#include "screens/forms/FormInputNavigation.h"
#include "screens/forms/FormOneTimePasscodeInput.h"
#include "screens/forms/FormPasswordInput.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/io/ProcessState.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/DefaultControls.h"
#include "engine/ui/DeveloperGui.h"
#include "engine/ui/DeveloperPages.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Text.h"
#include "engine/ui/TouchScreenKeyboard.h"

#include <imgui.h>

namespace VumoStore {

namespace {
using engine::DefaultControls;
using Palette = DefaultControls::Palette;

// The root is the canvas of the open page and null when none is open. The window id stays below
// zero until Install has run. The height outlives a page, since Open applies it again each time.
struct State {
    engine::Ref<engine::GameObject> root;
    int window = -1;
    int keyboardHeight = -1;
};
// Built on the first call, so it can be used during static initialisation whatever order the
// program's globals are set up in.
State& S() {
    static State s;
    return s;
}
// The constant is there for its initialiser, which registers the callback. The reset clears the
// page and the height but keeps the window id, so a later Install does not add a second entry.
const bool kShowcaseReset =
    engine::ProcessState::Register(engine::ProcessState::Stage::Objects, "screens: form showcase", [] {
        if (S().root) engine::Object::DestroyImmediate(S().root);
        S().root = nullptr;
        S().keyboardHeight = -1;
    });

// Anchors and pivot are all at the middle, so a position is the distance from the parent's centre
// to the centre of the object. In the 640 by 520 panel, {280, 220} puts the 56 unit close button's
// centre 40 from the right and top edges, which leaves a margin of 12.
engine::Ref<engine::RectTransform> Place(const engine::Ref<engine::GameObject>& go,
                                         const engine::Ref<engine::Transform>& parent, engine::Vector2 position,
                                         engine::Vector2 size) {
    auto rt = go->transform().As<engine::RectTransform>();
    // Objects made with GameObject::Create, such as the row of passcode boxes, have no rect
    // transform added before they get here.
    if (!rt) rt = go->AddComponent<engine::RectTransform>();
    rt->SetParent(parent, false);
    rt->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rt->SetPivot({0.5f, 0.5f});
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(position);
    return rt;
}

// Returns the text component so that callers can go on using it: the status lines start empty and
// are filled from callbacks, and the carousel recolours its numbers.
engine::Ref<engine::Text> Label(const engine::Ref<engine::Transform>& parent, const std::string& text,
                                engine::Vector2 at, engine::Vector2 size, int fontSize) {
    auto go = DefaultControls::CreateText(DefaultControls::GetStandardResources(), text, fontSize);
    Place(go, parent, at, size);
    auto t = go->GetComponent<engine::Text>();
    t->SetAlignment(engine::TextAnchor::MiddleCenter);
    t->SetColor(Palette::ink());
    return t;
}

// The page's canvas, a calm backdrop and a panel; returns the view that holds the panel.
engine::Ref<View> Frame(const std::string& title) {
    auto canvas = DefaultControls::CreateCanvas("Form Showcase");
    // A high order draws the page above canvases with a lower one, which lets it open over the
    // screen that is showing.
    canvas->GetComponent<engine::Canvas>()->SetSortingOrder(30000);
    engine::Object::DontDestroyOnLoad(canvas);
    // Everything built below hangs under this canvas, so destroying the root takes the whole page
    // on screen with it.
    S().root = canvas;
    auto backdrop = DefaultControls::CreateImage(DefaultControls::GetStandardResources());
    auto brt = backdrop->transform().As<engine::RectTransform>();
    // The backdrop is parented before the view because siblings are drawn in order; the other way
    // round it would cover the panel.
    brt->SetParent(canvas->transform(), false);
    brt->SetAnchors({0, 0}, {1, 1});
    brt->SetSizeDelta({0, 0});
    backdrop->GetComponent<engine::Image>()->SetColor(Palette::backdrop());
    auto viewObject = engine::GameObject::Create("View");
    auto vrt = viewObject->AddComponent<engine::RectTransform>();
    vrt->SetParent(canvas->transform(), false);
    vrt->SetAnchors({0, 0}, {1, 1});
    vrt->SetSizeDelta({0, 0});
    auto view = viewObject->AddComponent<View>();
    // This has to be the view's first child, and the panel the first child of this one, because
    // Content and PanelOf look them up by index 0.
    auto content = engine::GameObject::Create("Content");
    auto crt = content->AddComponent<engine::RectTransform>();
    crt->SetParent(vrt, false);
    // Hangs from the top edge over the full width, 640 high. The form pages give this rect to the
    // navigation to shift, so the backdrop, which is outside it, stays put. The 520 high panel is
    // centred in it with 60 above and below.
    crt->SetAnchors({0, 1}, {1, 1});
    crt->SetPivot({0.5f, 1});
    crt->SetSizeDelta({0, 640});
    auto panel = DefaultControls::CreatePanel(DefaultControls::GetStandardResources());
    Place(panel, crt, {0, 0}, {640, 520});
    panel->GetComponent<engine::Image>()->SetColor(Palette::panel());
    panel->SetName("Panel");
    Label(panel->transform(), title, {0, 210}, {560, 60}, 40);
    auto close = DefaultControls::CreateButton(DefaultControls::GetStandardResources(), "x", Palette::coral());
    Place(close, panel->transform(), {280, 220}, {56, 56});
    // The click removes the canvas that holds this very button; Close uses Destroy for that, not
    // DestroyImmediate.
    close->GetComponent<engine::Button>()->onClick().AddListener([] { FormShowcase::Close(); });
    return view;
}

// Valid for a view that came from Frame; anything else put under the view has to come after the
// content.
engine::Ref<engine::RectTransform> Content(const engine::Ref<View>& view) {
    return view->transform()->GetChild(0).As<engine::RectTransform>();
}
engine::Ref<engine::Transform> PanelOf(const engine::Ref<View>& view) { return Content(view)->GetChild(0); }

engine::Ref<engine::InputField> Field(const engine::Ref<engine::Transform>& parent, engine::Vector2 at, float width) {
    auto go = DefaultControls::CreateInputField(DefaultControls::GetStandardResources(), "");
    Place(go, parent, at, {width, 64});
    auto field = go->GetComponent<engine::InputField>();
    field->textComponent()->SetFontSize(30);
    // The placeholder is a general graphic, so its font size is set only if it really is a text.
    if (auto p = field->placeholder().As<engine::Text>()) p->SetFontSize(30);
    return field;
}

// Makes a strip along the bottom edge of the field that follows the field's width. The size delta
// of -16 leaves 8 free at each end, so a 520 wide field gets a strip of 504, 5 high and 2 above
// the edge. It comes back as a list of one, ready for m_TintGraphics.
std::vector<engine::Ref<engine::Graphic>> Underline(const engine::Ref<engine::InputField>& field) {
    auto line = DefaultControls::CreateImage(DefaultControls::GetStandardResources());
    auto rt = line->transform().As<engine::RectTransform>();
    rt->SetParent(field->transform(), false);
    rt->SetAnchors({0, 0}, {1, 0});
    rt->SetPivot({0.5f, 0});
    rt->SetSizeDelta({-16, 5});
    rt->SetAnchoredPosition({0, 2});
    return {line->GetComponent<engine::Image>()};
}

void OpenSignIn(bool focus) {
    auto view = Frame("Sign in");
    auto panel = PanelOf(view);
    auto emailField = Field(panel, {0, 90}, 520);
    auto email = emailField->gameObject()->AddComponent<FormEmailInput>();
    email->m_TintGraphics = Underline(emailField);
    email->SetInputField(emailField);
    // This field spans -260 to 140 and the button beside it 150 to 260, so the pair lines up with
    // the 520 wide e-mail field above, with a gap of 10. Change the widths and centres together.
    auto passwordField = Field(panel, {-60, -10}, 400);
    auto password = passwordField->gameObject()->AddComponent<FormPasswordInput>();
    password->m_TintGraphics = Underline(passwordField);
    password->SetInputField(passwordField);
    auto show = DefaultControls::CreateButton(DefaultControls::GetStandardResources(), "", Palette::teal());
    Place(show, panel, {205, -10}, {110, 64});
    // The button was created with an empty label; the password input receives both the button and
    // its text.
    password->SetShowPasswordButton(show->GetComponent<engine::Button>(), show->GetComponentInChildren<engine::Text>());
    auto status = Label(panel, "", {0, -185}, {600, 40}, 26);
    auto submit = DefaultControls::CreateButton(DefaultControls::GetStandardResources(), "Sign in", Palette::green());
    Place(submit, panel, {0, -110}, {260, 70});
    engine::Ref<FormEmailInput> e = email;
    engine::Ref<FormPasswordInput> p = password;
    // The references are captured by value because the click comes long after this function has
    // returned.
    submit->GetComponent<engine::Button>()->onClick().AddListener([e, p, status] {
        // Both fields are highlighted before a message is chosen, so two wrong entries both show
        // although the status line names just the first.
        e->ForceValidationHighlightState();
        p->ForceValidationHighlightState();
        // What was typed stays in the fields either way.
        if (!e->IsInputValid()) status->SetText("That e-mail address does not look right");
        else if (!p->IsInputValid()) status->SetText("The password needs 6 characters or more");
        else status->SetText("Both look right");
    });
    auto navigation = view->gameObject()->AddComponent<FormInputNavigation>();
    navigation->m_ShiftContentContainer = Content(view);
    navigation->m_TopPadding = 16;
    // The e-mail is listed before the password, as they stand on the panel.
    navigation->m_FormNavigationItems = {{email, FormInputNavigation::KeyboardOpenAlignment::Bottom, 24},
                                         {password, FormInputNavigation::KeyboardOpenAlignment::Bottom, 24}};
    // Focus comes last because it can open the keyboard at once, and by then the navigation knows
    // its container and items.
    if (focus) email->ForceActivateItem();
}

// One real input field lies unseen over a row of boxes. The boxes show the characters, while
// typing, focus and validity belong to the field's passcode component.
void OpenPasscode(bool focus) {
    auto view = Frame("Enter the code");
    auto panel = PanelOf(view);
    Label(panel, "We sent 6 digits to your e-mail", {0, 130}, {600, 40}, 26);
    auto row = engine::GameObject::Create("Boxes");
    // Six boxes of 76 with five gaps of 12 take 516, which fits in the 540 of the row. A longer
    // code would need a wider row or smaller boxes.
    auto rowRect = Place(row, panel, {0, 20}, {540, 96});
    auto layout = row->AddComponent<engine::HorizontalLayoutGroup>();
    layout->SetSpacing(12);
    layout->SetChildAlignment(engine::TextAnchor::MiddleCenter);
    auto box = DefaultControls::CreatePanel(DefaultControls::GetStandardResources());
    box->SetName("Box");
    Place(box, rowRect, {0, 0}, {76, 96});
    box->GetComponent<engine::Image>()->SetColor(Palette::field());
    // Only one box is built by hand; it is given to the passcode component as its template, with
    // the row as the container.
    auto character = box->AddComponent<OneTimePasscodeCharacter>();
    character->m_Text = Label(box->transform(), "", {0, 6}, {76, 80}, 48);
    auto on = DefaultControls::CreateImage(DefaultControls::GetStandardResources());
    // Both underlines sit at the same spot and differ in height, 6 against 3, so the active one
    // looks heavier.
    Place(on, box->transform(), {0, -40}, {56, 6});
    auto off = DefaultControls::CreateImage(DefaultControls::GetStandardResources());
    Place(off, box->transform(), {0, -40}, {56, 3});
    character->m_ActiveUnderline = on->GetComponent<engine::Image>();
    character->m_InactiveUnderline = off->GetComponent<engine::Image>();
    // The field takes the typing unseen, over the boxes, so a tap on them focuses it.
    auto field = Field(panel, {0, 20}, 540);
    field->gameObject()->GetComponent<engine::Image>()->SetColor({1, 1, 1, 0});
    field->textComponent()->SetColor({0, 0, 0, 0});
    auto passcode = field->gameObject()->AddComponent<FormOneTimePasscodeInput>();
    // The component has its own colours for text, placeholder and caret. All of them, the error
    // ones included, have zero alpha, so whichever it applies leaves the field unseen.
    passcode->m_InputFieldDefaultColor = {0, 0, 0, 0};
    passcode->m_InputFieldErrorColor = {0, 0, 0, 0};
    passcode->m_PlaceholderDefaultColor = {0, 0, 0, 0};
    passcode->m_PlaceholderErrorColor = {0, 0, 0, 0};
    passcode->m_CaretColor = {0, 0, 0, 0};
    passcode->m_CharacterContainer = rowRect;
    passcode->m_CharacterTemplate = character;
    passcode->SetInputField(field);
    OneTimePasscodeFormat digits;
    digits.number = true;
    digits.length = 6;
    // Comes after the container, the template and the field are set, as the format is applied to
    // them.
    passcode->Initialize(digits);
    auto status = Label(panel, "", {0, -150}, {600, 40}, 26);
    engine::Ref<FormOneTimePasscodeInput> code = passcode;
    // Runs at each change and also clears the line, so deleting the sixth digit takes the ready
    // message away again.
    field->onValueChanged().AddListener(
        [code, status](const std::string&) { status->SetText(code->IsInputValid() ? "Six digits: ready" : ""); });
    auto navigation = view->gameObject()->AddComponent<FormInputNavigation>();
    navigation->m_ShiftContentContainer = Content(view);
    navigation->m_FormNavigationItems = {{passcode, FormInputNavigation::KeyboardOpenAlignment::Bottom, 64}};
    if (focus) passcode->ForceActivateItem();
}

void OpenCarousel() {
    auto view = Frame("Carousel");
    auto panel = PanelOf(view);
    auto scrollObject = DefaultControls::CreateScrollView(DefaultControls::GetStandardResources());
    Place(scrollObject, panel, {0, -20}, {560, 360});
    auto scroll = scrollObject->GetComponent<engine::ScrollRect>();
    scroll->SetVertical(false);
    scroll->SetHorizontal(true);
    // The content may rest outside the view's bounds without being pulled back, so the scroll view
    // does not work against the carousel's positions.
    scroll->SetMovementType(engine::ScrollRect::MovementType::Unrestricted);
    // The bar is hidden first, since the scroll view no longer leads to it once the reference is
    // cleared.
    if (auto bar = scroll->verticalScrollbar()) bar->gameObject()->SetActive(false);
    scroll->SetVerticalScrollbar(nullptr);
    // The pages stand in a row, one page size apart; the carousel moves the row.
    auto row = scroll->content();
    row->SetAnchors({0, 0.5f}, {0, 0.5f});
    row->SetPivot({0, 0.5f});
    row->SetSizeDelta({540, 320});
    row->SetAnchoredPosition({0, 0});
    auto layout = row->gameObject()->AddComponent<engine::HorizontalLayoutGroup>();
    layout->SetSpacing(20);
    layout->SetChildAlignment(engine::TextAnchor::MiddleLeft);
    // With expansion and size control off, the layout places the pages but leaves them at their
    // own 520 by 320.
    layout->SetChildForceExpandWidth(false);
    layout->SetChildForceExpandHeight(false);
    layout->SetChildControlWidth(false);
    layout->SetChildControlHeight(false);
    auto provider = scrollObject->AddComponent<SerializedPageProviderComponent>();
    // One colour for each page: the loop below indexes this array, so its count must not go past
    // the number of entries.
    const engine::Color colours[] = {Palette::blue(), Palette::orange(), Palette::purple()};
    for (int i = 0; i < 3; ++i) {
        auto page = DefaultControls::CreatePanel(DefaultControls::GetStandardResources());
        page->SetName("Page " + std::to_string(i + 1));
        auto rt = page->transform().As<engine::RectTransform>();
        rt->SetAnchors({0, 0.5f}, {0, 0.5f});
        rt->SetPivot({0, 0.5f});
        rt->SetSizeDelta({520, 320});
        page->GetComponent<engine::Image>()->SetColor(colours[i]);
        auto label = Label(page->transform(), std::to_string(i + 1), {0, 0}, {200, 120}, 96);
        label->SetColor(Palette::panel());
        // The page is left inactive and goes to the provider, not into the row; the carousel takes
        // its pages from there.
        page->SetActive(false);
        provider->m_Pages.push_back(page);
    }
    // Added once the provider holds all its pages, so they are there whenever the carousel asks
    // for them.
    auto carousel = scrollObject->AddComponent<InteractiveCarousel>();
    carousel->m_Content = scroll->content();
    // A page width of 520 plus the layout's spacing of 20. If either changes, this must follow, or
    // the carousel's steps drift away from the pages.
    carousel->m_PageSize = 540;
    carousel->m_PageOffset = 20;
    carousel->m_IsTapForNextPageEnabled = true;
}

// Drawn anew each frame; a button returns true only in the frame in which it is clicked, so one
// click opens one page.
void SubmitWindow() {
    {
        if (ImGui::Button("Sign-in form", ImVec2(-1, 0))) FormShowcase::Open(FormShowcase::Page::SignIn);
        if (ImGui::Button("Passcode form", ImVec2(-1, 0))) FormShowcase::Open(FormShowcase::Page::Passcode);
        if (ImGui::Button("Carousel", ImVec2(-1, 0))) FormShowcase::Open(FormShowcase::Page::Carousel);
        if (ImGui::Button("Close", ImVec2(-1, 0))) FormShowcase::Close();
        // Read back from the keyboard each frame, so the box also shows the change when Open has
        // switched the simulation on.
        bool simulate = engine::TouchScreenKeyboard::simulateOnDesktop();
        if (ImGui::Checkbox("Keyboard stand-in", &simulate))
            engine::TouchScreenKeyboard::SetSimulateOnDesktop(simulate);
        int height = engine::TouchScreenKeyboard::simulatedHeight();
        // Goes through the class and not straight to the keyboard, so the height is remembered for
        // the next page.
        if (ImGui::SliderInt("Height (px)", &height, -1, 600)) FormShowcase::SetKeyboardHeight(height);
    }
}
} // namespace

void FormShowcase::Install() {
    // The id doubles as the mark that the window exists, so repeated calls add it once.
    if (S().window < 0) S().window = engine::DeveloperPages::Add("Forms", &SubmitWindow);
}

void FormShowcase::Open(Page page, bool focusFirstField) {
    // There is room for one root, so the old page has to go before a builder stores a new one.
    Close();
    engine::TouchScreenKeyboard::SetSimulateOnDesktop(true);
    // The keyboard is set up before the page is built, because focusing the first field may open
    // it during the build.
    engine::TouchScreenKeyboard::SetSimulatedHeight(S().keyboardHeight);
    switch (page) {
    case Page::SignIn: OpenSignIn(focusFirstField); break;
    case Page::Passcode: OpenPasscode(focusFirstField); break;
    // This page has no input field, so the focus request is dropped.
    case Page::Carousel: OpenCarousel(); break;
    }
}

void FormShowcase::Close() {
    if (S().root) engine::Object::Destroy(S().root);
    // Cleared by hand so that IsOpen is false right after this call, whenever the object itself
    // goes.
    S().root = nullptr;
}

bool FormShowcase::IsOpen() { return static_cast<bool>(S().root); }

// Works with no page open too: the value is kept for the next Open as well as applied now.
void FormShowcase::SetKeyboardHeight(int pixels) {
    S().keyboardHeight = pixels;
    engine::TouchScreenKeyboard::SetSimulatedHeight(pixels);
}

std::string FormShowcase::TypeName(Page page) {
    switch (page) {
    case Page::SignIn: return "VumoStore.FormShowcase.SignIn";
    case Page::Passcode: return "VumoStore.FormShowcase.Passcode";
    case Page::Carousel: return "VumoStore.FormShowcase.Carousel";
    }
    // Reached only by a value outside the three enumerators.
    return {};
}

} // namespace VumoStore

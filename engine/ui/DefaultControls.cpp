// DefaultControls: the object trees of the standard controls and the shape sprites.
#include "engine/ui/DefaultControls.h"

#include "engine/render/Texture2D.h"
#include "engine/text/Font.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
using Palette = DefaultControls::Palette;

// Starts a control: a parentless object of a fixed starting size. The caller places it in a
// hierarchy afterwards. The RectTransform is added first because RT() and the placement helpers
// rely on it.
Ref<GameObject> Root(const std::string& name, Vector2 size) {
    auto go = GameObject::Create(name);
    auto rt = go->AddComponent<RectTransform>();
    rt->SetSizeDelta(size);
    return go;
}

// Parents the part before the caller sets its anchors and offsets, since those are measured
// against the parent's rectangle. The layer is read from the parent once, here.
Ref<GameObject> Child(const std::string& name, const Ref<GameObject>& parent) {
    auto go = GameObject::Create(name);
    auto rt = go->AddComponent<RectTransform>();
    rt->SetParent(parent->transform(), false);
    go->SetLayer(parent->layer());
    return go;
}

// Works for objects made by Root and Child, which both give the object a RectTransform.
Ref<RectTransform> RT(const Ref<GameObject>& go) { return go->transform().As<RectTransform>(); }

// Anchors the part to all four corners of its parent, so the two offsets become insets: positive
// in offsetMin and negative in offsetMax move the edges inward. In a 280 by 96 parent, (16, 4) and
// (-16, -4) leave 248 by 88. The offsets are set last because size and position describe the same
// edges and would overwrite them.
void Stretch(const Ref<GameObject>& go, Vector2 offsetMin = Vector2(0), Vector2 offsetMax = Vector2(0)) {
    auto rt = RT(go);
    rt->SetAnchors(Vector2(0), Vector2(1));
    rt->SetSizeDelta(Vector2(0));
    rt->SetAnchoredPosition(Vector2(0));
    rt->SetOffsetMin(offsetMin);
    rt->SetOffsetMax(offsetMax);
}

// The border must belong to the same sprite as r.standard: slicing keeps the corners inside the
// border at their own size and stretches only the middle. The sprite is white, so the colour given
// here is the colour seen.
Ref<Image> RoundImage(const Ref<GameObject>& go, const DefaultControls::Resources& r, const Color& c) {
    auto img = go->AddComponent<Image>();
    img->SetSprite(r.standard);
    img->SetType(Image::Type::Sliced);
    img->SetSpriteBorder(r.standardBorder);
    img->SetColor(c);
    return img;
}

Ref<Text> Label(const Ref<GameObject>& go, const DefaultControls::Resources& r, const std::string& s, int size,
                const Color& c, TextAnchor a) {
    auto t = go->AddComponent<Text>();
    t->SetFont(r.font);
    t->SetFontSize(size);
    t->SetText(s);
    t->SetColor(c);
    t->SetAlignment(a);
    return t;
}

// Near-white greys, meant to tint a control's own colour rather than replace it, so one block
// serves controls of any colour. States not set here keep the defaults of ColorBlock.
ColorBlock SoftTint() {
    ColorBlock cb;
    cb.highlightedColor = Color(0.97f, 0.97f, 0.97f, 1);
    cb.pressedColor = Color(0.86f, 0.86f, 0.86f, 1);
    cb.selectedColor = Color(1, 1, 1, 1);
    cb.disabledColor = Color(0.85f, 0.85f, 0.85f, 0.55f);
    return cb;
}
} // namespace

// Builds the shape in the alpha channel only, leaving every pixel white so that images can colour
// it freely. Sizes below 4 are raised to 4, and the radius is held between 0 and half the size; at
// exactly half the shape is a disc.
Ref<Sprite> DefaultControls::CreateRoundedRectSprite(int size, float radius) {
    size = std::max(4, size);
    radius = std::clamp(radius, 0.0f, size * 0.5f);
    auto tex = MakeRef<Texture2D>(size, size, TextureFormat::RGBA32, false);
    tex->SetName("Rounded Rect");
    tex->SetWrapMode(TextureWrapMode::Clamp);
    tex->SetFilterMode(FilterMode::Bilinear);
    std::vector<Color32> px(static_cast<size_t>(size) * size);
    // For size 96 and radius 40, half is 48 and the corner centres lie 8 from the middle. Pixel
    // (0, 48) gives qx 39.5 and qy -7.5, so d is -0.5 and it is opaque. Pixel (0, 0) gives 39.5
    // twice, so d is about 15.9 and it is clear.
    float half = size * 0.5f;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // Signed distance to the rounded rectangle; one pixel of smoothing at the edge.
            float qx = std::fabs(x + 0.5f - half) - (half - radius);
            float qy = std::fabs(y + 0.5f - half) - (half - radius);
            float outside =
                std::sqrt(std::max(qx, 0.0f) * std::max(qx, 0.0f) + std::max(qy, 0.0f) * std::max(qy, 0.0f));
            // The middle term counts only when qx and qy are both negative, deep inside the shape,
            // where outside is 0; elsewhere it is 0. Subtracting the radius then rounds the
            // corners.
            float d = outside + std::min(std::max(qx, qy), 0.0f) - radius;
            // Alpha falls from 1 to 0 as d goes from -0.5 to 0.5, with one half exactly on the
            // edge. A distance of 0.25 gives 0.25, stored as 64.
            float a = std::clamp(0.5f - d, 0.0f, 1.0f);
            px[static_cast<size_t>(y) * size + x] = Color32(255, 255, 255, static_cast<uint8_t>(std::lround(a * 255)));
        }
    }
    tex->SetPixels32(px);
    tex->Apply(false);
    return Sprite::Create(tex, Rect(0, 0, static_cast<float>(size), static_cast<float>(size)), Vector2(0.5f), 100.0f);
}

// Returns one shared object, so callers hold a reference to the same sprites and font. Both
// sprites are made together under the first test. The font has its own test, so a call that finds
// none leaves it to be asked for again next time.
const DefaultControls::Resources& DefaultControls::GetStandardResources() {
    static Resources r;
    if (!r.standard) {
        r.standard = CreateRoundedRectSprite(96, 40);
        // The 44 pixel border covers the whole 40 pixel corner curve plus 4 straight pixels. That
        // leaves 96 - 88 = 8 pixels in the middle to stretch. If the radius above grows past the
        // border, the curves themselves would be stretched.
        r.standardBorder = Vector4(44, 44, 44, 44);
        r.knob = CreateRoundedRectSprite(64, 32);
    }
    if (!r.font) r.font = Text::GetDefaultFont();
    return r;
}

Ref<GameObject> DefaultControls::CreateCanvas(const std::string& name, Vector2 referenceResolution, float match) {
    auto go = GameObject::Create(name);
    go->AddComponent<RectTransform>();
    auto canvas = go->AddComponent<Canvas>();
    canvas->SetRenderMode(RenderMode::ScreenSpaceOverlay);
    auto scaler = go->AddComponent<CanvasScaler>();
    scaler->SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution(referenceResolution);
    scaler->SetMatchWidthOrHeight(match);
    // Runs the scaler at once, after its mode, resolution and match are set, so that the root
    // rectangle updated below is worked out with the scale already applied.
    scaler->Handle();
    go->AddComponent<GraphicRaycaster>();
    canvas->UpdateRootRect();
    return go;
}

Ref<GameObject> DefaultControls::CreatePanel(const Resources& r) {
    auto go = Root("Panel", Vector2(100));
    // Replaces the size given to Root: the panel fills whatever parent it is later put under.
    Stretch(go);
    RoundImage(go, r, Palette::panel());
    return go;
}

Ref<GameObject> DefaultControls::CreateText(const Resources& r, const std::string& text, int fontSize) {
    auto go = Root("Text", Vector2(320, 60));
    Label(go, r, text, fontSize, Palette::ink(), TextAnchor::MiddleCenter);
    return go;
}

Ref<GameObject> DefaultControls::CreateImage(const Resources& r) {
    auto go = Root("Image", Vector2(100));
    go->AddComponent<Image>();
    return go;
}

Ref<GameObject> DefaultControls::CreateRawImage(const Resources& r) {
    auto go = Root("RawImage", Vector2(100));
    go->AddComponent<RawImage>();
    return go;
}

Ref<GameObject> DefaultControls::CreateButton(const Resources& r, const std::string& label, Color color) {
    auto go = Root("Button", Vector2(280, 96));
    auto img = RoundImage(go, r, color);
    // The shade under the button: the same shape, darker, a little lower.
    auto shade = go->AddComponent<Shadow>();
    // Each colour channel is multiplied by 0.78 and alpha is kept, so the default green (0.494,
    // 0.773, 0.361) gets a shade of about (0.385, 0.603, 0.282).
    shade->SetEffectColor(Palette::Shade(color));
    shade->SetEffectDistance(Vector2(0, -8));
    shade->SetUseGraphicAlpha(true);
    auto button = go->AddComponent<Button>();
    // Only the background takes the state tints; the label keeps its white.
    button->SetTargetGraphic(img);
    button->SetColors(SoftTint());
    auto text = Child("Text", go);
    Stretch(text, Vector2(16, 4), Vector2(-16, -4));
    auto t = Label(text, r, label, 36, Color(1, 1, 1, 1), TextAnchor::MiddleCenter);
    t->SetFontStyle(FontStyle::Bold);
    return go;
}

Ref<GameObject> DefaultControls::CreateToggle(const Resources& r, const std::string& label) {
    auto go = Root("Toggle", Vector2(320, 64));
    auto toggle = go->AddComponent<Toggle>();
    auto bg = Child("Background", go);
    auto brt = RT(bg);
    brt->SetAnchors(Vector2(0, 0.5f), Vector2(0, 0.5f));
    brt->SetSizeDelta(Vector2(56, 56));
    // Anchored to the middle of the left edge, the 56 wide box is centred at 28 and so spans 0 to
    // 56. The label below starts at 76, which leaves a gap of 20.
    brt->SetAnchoredPosition(Vector2(28, 0));
    auto bgImg = RoundImage(bg, r, Palette::field());
    auto check = Child("Checkmark", bg);
    RT(check)->SetSizeDelta(Vector2(32, 32));
    auto checkImg = check->AddComponent<Image>();
    checkImg->SetSprite(r.knob);
    checkImg->SetColor(Palette::teal());
    auto text = Child("Label", go);
    Stretch(text, Vector2(76, 0), Vector2(0, 0));
    Label(text, r, label, 32, Palette::ink(), TextAnchor::MiddleLeft);
    toggle->SetTargetGraphic(bgImg);
    toggle->SetGraphic(checkImg);
    toggle->SetColors(SoftTint());
    // Set after the checkmark is connected, so the toggle already has the graphic that shows its
    // state.
    toggle->SetIsOn(true);
    return go;
}

Ref<GameObject> DefaultControls::CreateInputField(const Resources& r, const std::string& placeholder) {
    auto go = Root("InputField", Vector2(520, 88));
    auto bg = RoundImage(go, r, Palette::field());
    auto field = go->AddComponent<InputField>();
    auto ph = Child("Placeholder", go);
    // The placeholder and the typed text use the same insets, font size and alignment, so the text
    // appears exactly where the hint stood. Change both together.
    Stretch(ph, Vector2(32, 8), Vector2(-32, -8));
    auto phText = Label(ph, r, placeholder, 32, Palette::softInk(), TextAnchor::MiddleLeft);
    auto tx = Child("Text", go);
    Stretch(tx, Vector2(32, 8), Vector2(-32, -8));
    auto text = Label(tx, r, "", 32, Palette::ink(), TextAnchor::MiddleLeft);
    // Typed markup stays visible as plain characters instead of being read as formatting.
    text->SetSupportRichText(false);
    field->SetTargetGraphic(bg);
    field->SetColors(SoftTint());
    field->SetTextComponent(text);
    field->SetPlaceholder(phText);
    field->SetCustomCaretColor(true);
    field->SetCaretColor(Palette::coral());
    field->SetCaretWidth(3);
    // The palette's yellow at 0.55 alpha, so the selected text stays readable.
    field->SetSelectionColor(Color(1.0f, 0.835f, 0.345f, 0.55f));
    return go;
}

Ref<GameObject> DefaultControls::CreateDropdown(const Resources& r) {
    auto go = Root("Dropdown", Vector2(520, 88));
    auto bg = RoundImage(go, r, Palette::field());
    auto dropdown = go->AddComponent<Dropdown>();

    auto label = Child("Label", go);
    // The right inset of 88 keeps the caption clear of the arrow, which is 32 wide, centred 44
    // from the right edge, and so begins 60 from it.
    Stretch(label, Vector2(32, 6), Vector2(-88, -6));
    auto labelText = Label(label, r, "", 32, Palette::ink(), TextAnchor::MiddleLeft);

    auto arrow = Child("Arrow", go);
    auto art = RT(arrow);
    art->SetAnchors(Vector2(1, 0.5f), Vector2(1, 0.5f));
    art->SetSizeDelta(Vector2(32, 32));
    art->SetAnchoredPosition(Vector2(-44, 0));
    auto arrowImg = arrow->AddComponent<Image>();
    arrowImg->SetSprite(r.knob);
    arrowImg->SetColor(Palette::orange());

    auto templ = Child("Template", go);
    auto trt = RT(templ);
    // Anchored along the bottom edge with its pivot at the top, the list hangs below the control:
    // as wide as the control, 300 high and 8 lower.
    trt->SetAnchors(Vector2(0, 0), Vector2(1, 0));
    trt->SetPivot(Vector2(0.5f, 1));
    trt->SetAnchoredPosition(Vector2(0, -8));
    trt->SetSizeDelta(Vector2(0, 300));
    RoundImage(templ, r, Palette::panel());
    auto scroll = templ->AddComponent<ScrollRect>();

    auto viewport = Child("Viewport", templ);
    Stretch(viewport, Vector2(8, 8), Vector2(-8, -8));
    RT(viewport)->SetPivot(Vector2(0, 1));
    viewport->AddComponent<RectMask2D>();

    auto content = Child("Content", viewport);
    auto crt = RT(content);
    // Pinned to the top of the viewport and as wide as it, so added height grows downward. The
    // starting height of 80 fits the single pattern item.
    crt->SetAnchors(Vector2(0, 1), Vector2(1, 1));
    crt->SetPivot(Vector2(0.5f, 1));
    crt->SetAnchoredPosition(Vector2(0));
    crt->SetSizeDelta(Vector2(0, 80));

    auto item = Child("Item", content);
    auto irt = RT(item);
    irt->SetAnchors(Vector2(0, 0.5f), Vector2(1, 0.5f));
    irt->SetSizeDelta(Vector2(0, 80));
    auto itemToggle = item->AddComponent<Toggle>();
    auto itemBg = Child("Item Background", item);
    Stretch(itemBg);
    auto itemBgImg = RoundImage(itemBg, r, Palette::panel());
    auto itemCheck = Child("Item Checkmark", item);
    auto icrt = RT(itemCheck);
    icrt->SetAnchors(Vector2(0, 0.5f), Vector2(0, 0.5f));
    icrt->SetSizeDelta(Vector2(28, 28));
    icrt->SetAnchoredPosition(Vector2(32, 0));
    auto itemCheckImg = itemCheck->AddComponent<Image>();
    itemCheckImg->SetSprite(r.knob);
    itemCheckImg->SetColor(Palette::teal());
    auto itemLabel = Child("Item Label", item);
    Stretch(itemLabel, Vector2(64, 2), Vector2(-16, -2));
    auto itemText = Label(itemLabel, r, "Option A", 32, Palette::ink(), TextAnchor::MiddleLeft);
    itemToggle->SetTargetGraphic(itemBgImg);
    itemToggle->SetGraphic(itemCheckImg);
    itemToggle->SetIsOn(true);
    ColorBlock itemColors = SoftTint();
    // Only this local copy gets the warmer highlight; the other controls keep the grey one.
    itemColors.highlightedColor = Color(0.96f, 0.93f, 0.86f, 1);
    itemToggle->SetColors(itemColors);

    scroll->SetContent(crt);
    scroll->SetViewport(RT(viewport));
    scroll->SetHorizontal(false);
    scroll->SetMovementType(ScrollRect::MovementType::Clamped);
    // Hidden once its parts are connected, so the closed control does not show its list.
    templ->SetActive(false);

    dropdown->SetTargetGraphic(bg);
    dropdown->SetColors(SoftTint());
    dropdown->SetTemplate(trt);
    dropdown->SetCaptionText(labelText);
    dropdown->SetItemText(itemText);
    // The options come last, when the caption and item texts they are shown in are already set.
    dropdown->SetOptions({{"Option A"}, {"Option B"}, {"Option C"}});
    return go;
}

Ref<GameObject> DefaultControls::CreateScrollbar(const Resources& r) {
    auto go = Root("Scrollbar", Vector2(320, 40));
    auto bg = RoundImage(go, r, Palette::field());
    auto area = Child("Sliding Area", go);
    Stretch(area, Vector2(8, 8), Vector2(-8, -8));
    auto handle = Child("Handle", area);
    // Starts by filling the sliding area, which is inset by 8 on each side; the scrollbar then
    // places the handle within that area through SetHandleRect. Tints go to the handle, not to the
    // background.
    Stretch(handle);
    auto handleImg = RoundImage(handle, r, Palette::teal());
    auto sb = go->AddComponent<Scrollbar>();
    sb->SetHandleRect(RT(handle));
    sb->SetTargetGraphic(handleImg);
    sb->SetColors(SoftTint());
    (void)bg;
    return go;
}

Ref<GameObject> DefaultControls::CreateSlider(const Resources& r) {
    auto go = Root("Slider", Vector2(320, 48));
    auto bgo = Child("Background", go);
    auto brt = RT(bgo);
    brt->SetAnchors(Vector2(0, 0.25f), Vector2(1, 0.75f));
    brt->SetSizeDelta(Vector2(0));
    RoundImage(bgo, r, Palette::field());
    auto fillArea = Child("Fill Area", go);
    auto fart = RT(fillArea);
    fart->SetAnchors(Vector2(0, 0.25f), Vector2(1, 0.75f));
    // Takes 12 off each end of the area, 296 of 320. The fill's own extra 24 gives it back, so a
    // fill spanning the whole area reaches 320, the width of the background.
    fart->SetSizeDelta(Vector2(-24, 0));
    auto fill = Child("Fill", fillArea);
    RT(fill)->SetSizeDelta(Vector2(24, 0));
    RoundImage(fill, r, Palette::teal());
    auto handleArea = Child("Handle Slide Area", go);
    // The inset of 24 is half the 48 wide handle, so its centre travels 272 and its edges stay
    // inside the slider at both ends.
    Stretch(handleArea, Vector2(24, 0), Vector2(-24, 0));
    auto handle = Child("Handle", handleArea);
    RT(handle)->SetSizeDelta(Vector2(48, 0));
    auto handleImg = handle->AddComponent<Image>();
    handleImg->SetSprite(r.knob);
    handleImg->SetColor(Palette::orange());
    auto slider = go->AddComponent<Slider>();
    slider->SetFillRect(RT(fill));
    slider->SetHandleRect(RT(handle));
    slider->SetTargetGraphic(handleImg);
    slider->SetColors(SoftTint());
    return go;
}

Ref<GameObject> DefaultControls::CreateScrollView(const Resources& r) {
    auto go = Root("Scroll View", Vector2(400, 400));
    RoundImage(go, r, Palette::panel());
    auto scroll = go->AddComponent<ScrollRect>();
    auto viewport = Child("Viewport", go);
    // The right inset of 48 makes room for the scrollbar: 40 for its width, 4 for its margin at
    // the edge and 4 for the gap between them.
    Stretch(viewport, Vector2(8, 8), Vector2(-48, -8));
    RT(viewport)->SetPivot(Vector2(0, 1));
    viewport->AddComponent<RectMask2D>();
    auto content = Child("Content", viewport);
    auto crt = RT(content);
    crt->SetAnchors(Vector2(0, 1), Vector2(1, 1));
    crt->SetPivot(Vector2(0, 1));
    crt->SetSizeDelta(Vector2(0, 600));
    // The scrollbar comes as a parentless horizontal control, so it is renamed, parented, resized
    // and turned here.
    auto vbar = CreateScrollbar(r);
    vbar->SetName("Scrollbar Vertical");
    auto vrt = RT(vbar);
    vrt->SetParent(go->transform(), false);
    vrt->SetAnchors(Vector2(1, 0), Vector2(1, 1));
    vrt->SetPivot(Vector2(1, 1));
    // With anchors spanning the full height, -16 leaves 8 free at the top and bottom: 384 in a 400
    // high view. The content above is 600 high, so 216 of it can be scrolled.
    vrt->SetSizeDelta(Vector2(40, -16));
    vrt->SetAnchoredPosition(Vector2(-4, -8));
    auto sb = vbar->GetComponent<Scrollbar>();
    sb->SetDirection(Scrollbar::Direction::BottomToTop);
    scroll->SetContent(crt);
    scroll->SetViewport(RT(viewport));
    scroll->SetHorizontal(false);
    scroll->SetVerticalScrollbar(sb);
    return go;
}

} // namespace engine

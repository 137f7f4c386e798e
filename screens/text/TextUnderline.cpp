/*
 * Draws a text's underline by sizing and placing a child image. Awake finds or creates that child,
 * and Start places it once. Update then takes a snapshot of the inputs each frame and calls
 * Rebuild when it differs from the stored one. Rebuild reads the live text and rectangle itself,
 * so the snapshot serves only to detect change.
 */
#include "screens/text/TextUnderline.h"

#include "screens/text/TextSizeUtil.h"

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace VumoStore {

// Called by RegisterScreens() (screens/RegisterScreens.cpp).
void RegisterTextUnderline() { ViewTemplate::RegisterComponent<TextUnderline>(); }

namespace {

float SquaredDistance(const engine::Vector4& a, const engine::Vector4& b) {
    engine::Vector4 d = a - b;
    return d.x * d.x + d.y * d.y + d.z * d.z + d.w * d.w;
}
} // namespace

// Colour and position may differ by a distance below 1e-5 (1e-10 squared); the rest must be equal.
// One 8-bit colour step, about 0.0039, is far above that and causes a rebuild.
bool TextUnderline::TextUnderlineState::Same(const TextUnderlineState& o) const {
    engine::Vector3 dp = position - o.position;
    return text == o.text && previousFontValue == o.previousFontValue && previousTextAnchor == o.previousTextAnchor &&
           lineHeight == o.lineHeight && padding == o.padding &&
           SquaredDistance(previousTextColor.ToVector4(), o.previousTextColor.ToVector4()) < 1e-10f &&
           dp.x * dp.x + dp.y * dp.y + dp.z * dp.z < 1e-10f;
}

void TextUnderline::Awake() {
    m_Text = GetComponent<engine::Text>();
    m_TextRectTransform = transform().As<engine::RectTransform>();
    auto first = transform()->childCount() > 0 ? transform()->GetChild(0) : nullptr;
    // A first child with an image is reused as the line; otherwise a new child is made.
    if (first && first->GetComponent<engine::Image>()) {
        m_UnderlineImage = first->GetComponent<engine::Image>();
        m_UnderlineTransform = first.As<engine::RectTransform>();
    } else {
        auto go = engine::GameObject::Create("Underline");
        m_UnderlineTransform = go->AddComponent<engine::RectTransform>();
        m_UnderlineTransform->SetParent(transform(), false);
        m_UnderlineImage = go->AddComponent<engine::Image>();
        m_UnderlineImage->SetRaycastTarget(false);
    }
    // Both anchors meet at one point, so the size delta is the line's own size, which the zero
    // size in Rebuild relies on.
    if (m_UnderlineTransform) m_UnderlineTransform->SetAnchors({0, 1}, {0, 1});
}

void TextUnderline::Start() { Rebuild(); }

TextUnderline::TextUnderlineState TextUnderline::CurrentState() const {
    TextUnderlineState s;
    if (!m_Text) return s;
    s.text = m_Text->text();
    // Best fit can change the drawn size while fontSize() stays the same, so the picked size is
    // compared instead.
    s.previousFontValue = m_Text->resizeTextForBestFit()
                              ? static_cast<int>(m_Text->cachedTextGenerator().fontSizeUsedForBestFit())
                              : m_Text->fontSize();
    s.previousTextAnchor = m_Text->alignment();
    s.previousTextColor = m_Text->color();
    s.lineHeight = m_LineHeight;
    s.padding = m_Padding;
    s.position = transform()->position();
    return s;
}

void TextUnderline::Update() {
    TextUnderlineState state = CurrentState();
    if (state.Same(m_PreviousState)) return;
    m_PreviousState = state;
    Rebuild();
}

void TextUnderline::Rebuild() {
    if (!m_Text || !m_UnderlineTransform || !m_TextRectTransform) return;
    if (m_Text->text().empty()) {
        // A zero size hides the line; the next rebuild with text sets both sizes again.
        m_UnderlineTransform->SetSizeDelta({0, 0});
        return;
    }
    engine::Vector2 size = m_TextRectTransform->rect().size();
    engine::TextGenerator generator;
    generator.Populate(m_Text->text(), m_Text->GetGenerationSettings(size));
    if (generator.lines().empty()) return;
    const float w = TextSizeUtil::GetTextWidth(m_Text->text(), m_Text, size);
    // The offset places the line's centre, given a centred pivot. For w = 80, left alignment gives
    // anchor 0 and offset 40, centre 0.5 and 0, right 1 and -40.
    float ax = 0, ox = w / 2;
    switch (m_Text->alignment()) {
    case engine::TextAnchor::UpperCenter:
    case engine::TextAnchor::MiddleCenter:
    case engine::TextAnchor::LowerCenter: ax = 0.5f, ox = 0; break;
    case engine::TextAnchor::UpperRight:
    case engine::TextAnchor::MiddleRight:
    case engine::TextAnchor::LowerRight: ax = 1, ox = -w / 2; break;
    default: break;
    }
    m_UnderlineTransform->SetAnchors({ax, 1}, {ax, 1});
    // Counted down from the top edge: height 40 with padding 2 gives -42, below the rectangle;
    // padding -20 gives -20, its middle.
    m_UnderlineTransform->SetAnchoredPosition({ox, -(size.y + m_Padding)});
    // Resized around its pivot: each edge moves by its share of the change.
    m_UnderlineTransform->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, w);
    m_UnderlineTransform->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, m_LineHeight);
    if (m_UnderlineImage) m_UnderlineImage->SetColor(m_Text->color());
}

void TextUnderline::ApplyTemplateFields(const nlohmann::json& fields, const TemplateReferences&) {
    m_LineHeight = fields.value("m_LineHeight", m_LineHeight);
    m_Padding = fields.value("m_Padding", m_Padding);
}

} // namespace VumoStore

#include "app/startup/VersionLabel.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeOf.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace PipkinApp {

using namespace engine;

namespace {

const Color kInk = Color32(0x3B, 0x2F, 0x4A);
const Color kPanel = Color32(0xFF, 0xF4, 0xDF, 0xE6);
} // namespace

// Called by RegisterApp() (app/RegisterApp.cpp).
void RegisterVersionLabel() { TypeRegistry::Register<VersionLabel>(); }

namespace {

Ref<RectTransform> MakeRect(const std::string& name, const Ref<Transform>& parent) {
    auto go = GameObject::Create(name);
    auto rect = go->AddComponent<RectTransform>();
    rect->SetParent(parent, false);
    return rect;
}

} // namespace

void VersionLabel::Awake() {
    // The drawer holds no reference to this component: it finds the label through a weak one.
    WeakRef<VersionLabel> self(SelfRef<VersionLabel>());
    VumoVersionUtil::VersionDisplayUtil::DrawLabelFunc() =
        [self](const Rect& area, const std::string& text,
               const VumoVersionUtil::VersionDisplayUtil::LabelStyle& style) {
            auto label = self.Lock();
            if (!label || !label->Label || !label->Panel) return;
            label->Panel->SetActive(true);
            label->Label->SetFontSize(style.fontSize);
            label->Label->SetFontStyle(style.bold ? FontStyle::Bold : FontStyle::Normal);
            label->Label->SetText(text);
            // The area's top is counted from the top of the screen.
            label->Panel->GetComponent<RectTransform>()->SetAnchoredPosition({0.0f, -area.y});
        };
}

void VersionLabel::LateUpdate() {
    if (Display && Display->Display()) Display->OnGUI();
    else if (Panel && Panel->activeSelf()) Panel->SetActive(false);
}

void VersionLabel::OnDestroy() { VumoVersionUtil::VersionDisplayUtil::DrawLabelFunc() = nullptr; }

Ref<VersionLabel> AddVersionLabel(const Ref<Transform>& parent,
                                  const Ref<VumoVersionUtil::VersionDisplayUtil>& display) {
    auto canvasObject = GameObject::Create("VersionCanvas");
    canvasObject->transform()->SetParent(parent, false);
    auto canvasRect = canvasObject->AddComponent<RectTransform>();
    auto canvas = canvasObject->AddComponent<Canvas>();
    canvas->SetRenderMode(RenderMode::ScreenSpaceOverlay);
    canvas->SetSortingOrder(30000);
    auto panel = MakeRect("VersionPanel", canvasRect);
    panel->SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    panel->SetPivot({0.5f, 1.0f});
    panel->SetSizeDelta({0.0f, 44.0f});
    panel->gameObject()->AddComponent<Image>()->SetColor(kPanel);
    auto line = MakeRect("VersionText", panel);
    line->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    line->SetSizeDelta({0.0f, 0.0f});
    // The panel's pivot is its top edge: a new child stands there until it is put on the
    // anchors, and its text would hang half out of the panel, above the screen.
    line->SetAnchoredPosition({0.0f, 0.0f});
    auto text = line->gameObject()->AddComponent<Text>();
    text->SetFont(Text::GetDefaultFont());
    text->SetAlignment(TextAnchor::MiddleCenter);
    text->SetColor(kInk);
    text->SetSupportRichText(false);
    panel->gameObject()->SetActive(false);

    auto label = canvasObject->AddComponent<VersionLabel>();
    label->Display = display;
    label->Panel = panel->gameObject();
    label->Label = text;
    return label;
}

} // namespace PipkinApp

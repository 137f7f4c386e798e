/*
 * Puts a developer's text into the 3D scene and edits it from an overlay page. Install makes an
 * object with the component and registers a page callback that holds it weakly. Each frame
 * LateUpdate asks Drawing whether the text is wanted, then Placement for position, size and
 * wording, and hands them to the shared text renderer. DrawPage changes the same public fields, so
 * an edit shows at the next LateUpdate.
 */
#include "devtools/TextLabelPage.h"

#include "devtools/DevUI.h"
#include "devtools/Label.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

#include <imgui.h>

#include <cmath>
#include <cstdio>

namespace VumoDebug {

void TextLabelPage::Install(DevUI& overlay) {
    if (overlay.HasPage(kPageName)) return;
    auto owner = engine::GameObject::Create("DevUI3DText");
    // The object has to outlive scene loads, because the page is registered once and its callback
    // does nothing when the component is gone.
    engine::Object::DontDestroyOnLoad(owner);
    auto page = owner->AddComponent<TextLabelPage>();
    engine::WeakRef<TextLabelPage> weak = page;
    overlay.AddPage(kPageName, ContextRef::Of(owner.get()), [weak] {
        if (auto held = weak.Lock()) held->DrawPage();
    });
}

bool TextLabelPage::Placement(engine::Vector3& position, float& size, std::string& text) const {
    // The main camera, else the first camera of the frame (a scene without a tagged one).
    auto camera = engine::Camera::main();
    if (!camera) {
        auto all = engine::Camera::allCameras();
        if (all.empty()) return false;
        camera = all.front();
    }
    // Height of the view ten units away, the depth used for the fallback position below.
    // Orthographic size 5 gives 10 units, and a 60 degree field of view gives about 11.55, so a
    // RelativeSize of 0.08 makes lines of 0.8 or about 0.92 units.
    const float viewHeight = camera->orthographic()
                                 ? 2.0f * camera->orthographicSize()
                                 : 2.0f * 10.0f * std::tan(0.5f * camera->fieldOfView() * 3.14159265f / 180.0f);
    size = viewHeight * RelativeSize;
    text = Text;
    DevUI* ui = DevUI::Instance();
    if (ui && ui->DebugCameraTarget && !ui->DebugCameraTarget->IsDestroyed()) {
        position = ui->DebugCameraTarget->position();
        if (auto go = ui->DebugCameraTarget->gameObject()) text = go->name() + ": " + Text;
        return true;
    }
    // Ten units in front of the camera, along the top of its view (where scenes keep little).
    position = camera->ViewportToWorldPoint(engine::Vector3(0.15f, 0.9f, 10.0f));
    return true;
}

bool TextLabelPage::Drawing() const {
    if (Shown) return true;
    // The page open in the overlay's window shows its text too.
    DevUI* ui = DevUI::Instance();
    if (!ui || ui->state() != DevUI::State::Visible) return false;
    const auto names = ui->pageNames();
    const int at = ui->CurrentPageIndex();
    return at >= 0 && at < static_cast<int>(names.size()) && names[static_cast<size_t>(at)] == kPageName;
}

void TextLabelPage::LateUpdate() {
    if (!Drawing()) return;
    engine::Vector3 position;
    float size = 0;
    std::string text;
    if (Placement(position, size, text)) Label::DebugTextRenderer().Draw(text, position, Color, size);
}

void TextLabelPage::DrawPage() {
    ImGui::Checkbox("Keep showing when the window closes", &Shown);
    // The edit buffer holds 255 bytes and a terminator. Text is replaced only when InputText
    // reports an edit.
    char buffer[256];
    std::snprintf(buffer, sizeof buffer, "%s", Text.c_str());
    if (ImGui::InputText("Text", buffer, sizeof buffer)) Text = buffer;
    ImGui::SliderFloat("Size", &RelativeSize, 0.02f, 0.3f);
    float rgba[4] = {Color.r, Color.g, Color.b, Color.a};
    if (ImGui::ColorEdit4("Colour", rgba)) Color = engine::Color(rgba[0], rgba[1], rgba[2], rgba[3]);
    const TextRenderer& r = Label::DebugTextRenderer();
    ImGui::Text("Characters cached: %d", static_cast<int>(r.CharMeshMap().size()));
    ImGui::TextUnformatted("Shown over the object the follow camera follows, else along the top.");
}

} // namespace VumoDebug

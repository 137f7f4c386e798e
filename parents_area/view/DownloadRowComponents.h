// The finer parts of a download row: the cancel control of the waiting and downloading states,
// revealed only by a long press and put away by a touch anywhere else, and the circular progress
// ring of the downloading state, which smooths the downloader's progress frame by frame.
#pragma once

#include "screens/core/ViewTemplate.h"

#include "engine/core/Component.h"
#include "engine/core/Delegate.h"

namespace engine {
class Button;
class Canvas;
class Image;
class RectTransform;
} // namespace engine

namespace VumoStore {
class ButtonLongPress;
}

namespace VumoParentsArea {

// A cancel button kept out of small hands: a hold on the state area reveals it, a tap on it
// cancels, and the next touch that begins outside it hides it again.
class CancelDownloadComponent : public engine::Component {
public:
    engine::Ref<VumoStore::ButtonLongPress> m_ButtonLongPress;
    engine::Ref<engine::Button> m_CancelDownloadButton;
    engine::Ref<engine::GameObject> m_CancelObject;
    // The content model's cancel request, set by the state that owns the control.
    engine::Action CancelDownloadAction;

    // Wires the hold and the button; the button starts hidden.
    void Init(engine::Ref<VumoStore::ButtonLongPress> longPress, engine::Ref<engine::Button> button,
              engine::Ref<engine::GameObject> cancelObject);
    // Lets a hold reveal the button again (its state disarms it while it fades).
    void ArmLongPress();
    void ShowCancelDownloadButton();
    void HideCancelDownloadButton();
    bool IsShowingCancelDownloadButton() const;
    void OnCancelDownload();
    void Update() override;
    void OnDestroy() override;
    void OnAfterInstantiate(const engine::CloneMap& map) override;

private:
    engine::Ref<engine::Canvas> m_Canvas;
};

// A ring filled clockwise from the top, with round caps at both ends of the filled arc. The shown
// progress follows the target by a fixed share per frame, so a jump is eased in over a few
// tenths of a second at the app's frame rate. Template fields "m_Fill" (a filled image),
// "m_FillRadius", "m_CapStart" and "m_CapEnd" (rectangles).
class CircularProgressBarComponent : public engine::Component, public VumoStore::ITemplateFields {
public:
    static constexpr float KeptShare = 0.896f;
    static constexpr float TargetShare = 0.104f;

    engine::Ref<engine::Image> m_Fill;
    float m_FillRadius = 0;
    engine::Ref<engine::RectTransform> m_CapStart;
    engine::Ref<engine::RectTransform> m_CapEnd;

    float Progress() const { return m_Progress; }
    // Clamped to 0..1.
    void SetProgress(float progress);
    float SmoothedProgress() const { return m_SmoothedProgress; }
    void Update() override;
    void ApplyTemplateFields(const nlohmann::json& fields, const VumoStore::TemplateReferences& references) override;
    void OnAfterInstantiate(const engine::CloneMap& map) override;

private:
    float m_Progress = 0;
    float m_SmoothedProgress = 0;
};

} // namespace VumoParentsArea

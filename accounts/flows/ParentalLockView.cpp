/*
 * Turns keypad presses into a verdict on a year of birth and keeps the panel fitted to the view.
 * Each press goes through Add, which changes m_Values, has Recalculate derive m_Result from them
 * and then repaints, so the three stay in step. The fourth digit settles it: a pass calls Pass at
 * once, a fail goes through the Shake coroutine, which calls Fail and so Clear at its end. Each
 * frame's Update advances the time-out and checks the view's size. Start must have run before
 * Repaint touches colours, as it saves the authored ones.
 */
#include "accounts/flows/ParentalLockView.h"

#include "screens/core/ReferenceableViewAttribute.h"
#include "screens/core/StoreContext.h"

#include "framework/core/Localization/LocalizationUtil.h"
#include "framework/core/Utils/Dates/DateTime.h"
#include "framework/presentation/UI/EllipseGraphic.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <algorithm>

namespace VumoStore::Accounts {

// Called by RegisterAccounts() (accounts/RegisterAccounts.cpp).
void RegisterParentalLockView() {
    ViewTemplate::RegisterComponent<ParentalLockView>();
    ReferenceableViewAttribute::Mark<AgeVerificationParentalLockView>();
}

namespace {

constexpr const char* kEmptyDigit = "\xC2\xB7"; // a middle dot
// Seconds for each of the shake's six moves, so the whole shake takes at least 0.3 s.
constexpr float kShakeStep = 0.05f;
constexpr float kShakeDistance = 10.0f;
// The portrait arrangement: the information above the keypad, the panel's padding around them
// and a gap between; the panel keeps this much of the view free at each edge.
constexpr float kPortraitPadding = 40.0f;
constexpr float kPortraitGap = 20.0f;
constexpr float kScreenMargin = 16.0f;

// A null rect gives a zero size, which LayOutForScreen takes as nothing to lay out yet.
engine::Vector2 SizeOf(const engine::Ref<engine::RectTransform>& rect) {
    if (!rect) return {0, 0};
    const engine::Rect r = rect->rect();
    return {r.width, r.height};
}

} // namespace

// [SECTION] Gate base

void ParentalLockView::OnDidAppear(bool animated) {
    AnimatedView::OnDidAppear(animated);
    // Each appearance starts a fresh count, so time spent hidden or before showing does not
    // matter.
    TimeSinceLastInput = 0;
    IsTimeoutActive = true;
}

void ParentalLockView::OnWillDisappear(bool animated) {
    // Stopped before the base class handles the disappearance, so no time-out fires from a view on
    // its way out.
    IsTimeoutActive = false;
    AnimatedView::OnWillDisappear(animated);
}

void ParentalLockView::OnEscapeButtonPressed() {
    IsTimeoutActive = false;
    Cancel();
}

void ParentalLockView::Update() { TickTimeout(engine::Time::deltaTime(), engine::Input::touchCount() > 0); }

// With a time-out of 30, a touch after 29 idle seconds sets the count back to 0 and another 30
// idle seconds are needed. The count also runs when no time-out is set, but then never triggers
// anything.
void ParentalLockView::TickTimeout(float dt, bool fingerDown) {
    if (!IsTimeoutActive) return;
    if (fingerDown) {
        TimeSinceLastInput = 0;
        return;
    }
    TimeSinceLastInput += dt;
    if (TimeoutInSeconds > 0 && TimeSinceLastInput >= TimeoutInSeconds) {
        // Cleared before the call so that the time-out fires at most once per appearance.
        IsTimeoutActive = false;
        Timeout();
    }
}

void ParentalLockView::Cancel() { InvokeIfNotBusy(CancelAction); }
void ParentalLockView::Fail() { InvokeIfNotBusy(FailAction); }
void ParentalLockView::Pass() { InvokeIfNotBusy(PassAction); }
void ParentalLockView::Timeout() { InvokeIfNotBusy(TimeoutAction); }

// [SECTION] Year of birth

AgeVerificationParentalLockView::Result AgeVerificationParentalLockView::Evaluate(const std::vector<int>& digits,
                                                                                  int currentYear, int minAge,
                                                                                  int maxAge) {
    Result r;
    if (digits.size() != 4 || minAge < 0 || maxAge < minAge) return r;
    // The digits 1, 9, 8, 5 give 19, 198, then 1985; in 2024 that is age 39, a pass for 18 to 110.
    // Months play no part, so 2006 counts as 18 through all of 2024. A future year such as 2030
    // gives -6 and fails.
    r.Year = ((digits[0] * 10 + digits[1]) * 10 + digits[2]) * 10 + digits[3];
    r.Age = currentYear - r.Year;
    r.Status = r.Age < minAge || r.Age > maxAge ? AgeVerificationStatus::Fail : AgeVerificationStatus::Pass;
    return r;
}

// A view without a canvas group counts as interactable.
bool AgeVerificationParentalLockView::Interactable() {
    auto group = Group();
    return !group || group->interactable();
}

void AgeVerificationParentalLockView::Recalculate() {
    // With fewer than four digits this returns to Unknown and year -1, so removing a digit also
    // withdraws an earlier verdict.
    m_Result = Evaluate(m_Values, VumoUtils::DateTime::Now().Year(), MinAge, MaxAge);
}

void AgeVerificationParentalLockView::Add(int value) {
    if (!Interactable()) return;
    if (value >= 0 && value <= 9) {
        if (m_Values.size() >= 4) return;
        m_Values.push_back(value);
        Recalculate();
        Repaint();
        // Only a fourth digit can bring a verdict. Fail is not called here but at the end of the
        // shake, so the wrong year stays visible until then; after a pass the digits stay as they
        // are.
        if (m_Result.Status == AgeVerificationStatus::Fail)
            StartCoroutine(Shake(Self().As<AgeVerificationParentalLockView>()));
        else if (m_Result.Status == AgeVerificationStatus::Pass) Pass();
    } else if (value == -1) {
        if (m_Values.empty()) return;
        m_Values.pop_back();
        Recalculate();
        Repaint();
    } else {
        StoreContext::LogError("Invalid value: " + std::to_string(value));
    }
}

// Static, with the view passed as a reference: the coroutine keeps its own hold on the view across
// the frames it waits for.
engine::Routine AgeVerificationParentalLockView::Shake(engine::Ref<AgeVerificationParentalLockView> self) {
    self->m_Shaking = true;
    auto group = self->Group();
    const bool wasInteractable = !group || group->interactable();
    // Add ignores input while the group is off, so the digits cannot change during the shake.
    if (group) group->SetInteractable(false);
    auto container = self->m_ShakeContainer ? self->m_ShakeContainer : self->Transform();
    const engine::Vector3 rest = container->localPosition();
    const float centre = self->Transform()->localPosition().x;
    const float targets[] = {centre - kShakeDistance, centre + kShakeDistance, centre - kShakeDistance,
                             centre + kShakeDistance, centre - kShakeDistance, centre};
    for (float target : targets) {
        const float from = container->localPosition().x;
        float elapsed = 0;
        while (elapsed < kShakeStep) {
            co_await engine::NextFrame();
            elapsed += engine::Time::deltaTime();
            float t = std::min(1.0f, elapsed / kShakeStep);
            // Eases in and out of each move: t of 0.25 gives about 0.16, 0.5 gives 0.5 and 0.75
            // about 0.84. At 20 ms a frame, a move takes three frames, with t at 0.4, 0.8 and 1.
            float eased = t * t * (3.0f - 2.0f * t);
            container->SetLocalPosition({from + (target - from) * eased, rest.y, rest.z});
        }
        // Lands exactly on the target, so rounding does not build up over the moves.
        container->SetLocalPosition({target, rest.y, rest.z});
    }
    // Input and the shaking flag are restored before Fail, so a fail callback finds the view out
    // of its shake.
    if (group) group->SetInteractable(wasInteractable);
    self->m_Shaking = false;
    self->Fail();
}

void AgeVerificationParentalLockView::Fail() {
    // The callback runs first and can still read the failed year; Clear then wipes it, even when a
    // busy view skipped the callback.
    ParentalLockView::Fail();
    Clear();
}

void AgeVerificationParentalLockView::Clear() {
    m_Values.clear();
    for (auto& button : m_KeypadButtons) {
        if (!button) continue;
        // Disabling and enabling drops a held press.
        button->SetEnabled(false);
        button->SetEnabled(true);
    }
    Recalculate();
    Repaint();
}

void AgeVerificationParentalLockView::Start() {
    AnimatedView::Start();
    if (m_CancelButton) {
        // Old listeners go first, so that one press never counts twice; the same holds for the
        // keypad and backspace below.
        m_CancelButton->onClick().RemoveAllListeners();
        m_CancelButton->onClick().AddListener([this] { Cancel(); });
    }
    for (int digit = 0; digit < 10; ++digit) {
        if (!m_KeypadButtons[digit]) continue;
        m_KeypadButtons[digit]->onClick().RemoveAllListeners();
        m_KeypadButtons[digit]->onClick().AddListener([this, digit] { Add(digit); });
    }
    if (m_BackspaceButton) {
        m_BackspaceButton->onClick().RemoveAllListeners();
        m_BackspaceButton->onClick().AddListener([this] { Add(-1); });
    }
    // Such bounds are only reported. Evaluate answers Unknown for them, so four digits neither
    // pass nor fail.
    if (MinAge < 0 || MaxAge < 0 || MaxAge < MinAge) StoreContext::LogError("Invalid MinAge or MaxAge");
    // The authored colours must be read before the first coloured Repaint overwrites them;
    // m_Started, set right after, lets Repaint use them.
    for (size_t i = 0; i < m_YearTexts.size(); ++i)
        if (m_YearTexts[i]) m_HighlightedColors[i] = m_YearTexts[i]->color();
    m_Started = true;
    LayOutForScreen();
    Repaint();
}

void AgeVerificationParentalLockView::Update() {
    ParentalLockView::Update();
    // Runs every frame to catch a rotation or resize; it returns early while the size is
    // unchanged.
    LayOutForScreen();
}

// [SECTION] Layout

void AgeVerificationParentalLockView::LayOutForScreen() {
    if (!m_Panel) {
        if (auto panel = Transform()->Find("Panel")) m_Panel = panel.As<engine::RectTransform>();
        if (!m_Panel) return;
        // Taken once, when the panel is first found and before SetSizeDelta below changes it, so
        // landscape can always be restored.
        m_LandscapePanelSize = m_Panel->sizeDelta();
    }
    const engine::Vector2 view = SizeOf(Transform().As<engine::RectTransform>());
    if (view.x <= 0 || view.y <= 0 || view == m_LaidOutFor) return;
    m_LaidOutFor = view;
    // A square view counts as landscape.
    m_PortraitLayout = view.y > view.x;
    auto row = m_Panel->gameObject()->GetComponent<engine::HorizontalLayoutGroup>();
    auto info = m_Panel->Find("Info").As<engine::RectTransform>();
    auto keypad = m_Panel->Find("Keypad").As<engine::RectTransform>();
    engine::Vector2 size = m_LandscapePanelSize;
    if (m_PortraitLayout && info && keypad) {
        // One above the other, the panel as wide as the wider and as tall as both.
        const engine::Vector2 top = SizeOf(info), bottom = SizeOf(keypad);
        // For information of 400 by 200 and a keypad of 300 by 360 the panel becomes 480 by 660.
        // The information's centre then sits at 190 and the keypad's at -110, leaving the gap of
        // 20 between 90 and 70.
        size = {std::max(top.x, bottom.x) + 2 * kPortraitPadding,
                top.y + bottom.y + kPortraitGap + 2 * kPortraitPadding};
        // The layout group would otherwise set the children's positions itself and undo the ones
        // given here.
        if (row) row->SetEnabled(false);
        for (const auto& part : {info, keypad}) part->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        info->SetAnchoredPosition({0, size.y / 2 - kPortraitPadding - top.y / 2});
        keypad->SetAnchoredPosition({0, -size.y / 2 + kPortraitPadding + bottom.y / 2});
    } else {
        // Also reached in a tall view whose panel lacks either part, so the flag is taken back.
        m_PortraitLayout = false;
        if (row) row->SetEnabled(true);
    }
    m_Panel->SetSizeDelta(size);
    // The tighter side decides, and nothing is enlarged: a 480 by 660 panel in a 360 by 640 view
    // gets the smaller of 328/480 and 608/660, about 0.68. The floor of 0.1 below keeps the scale
    // positive when the margins exceed the view.
    m_PanelScale = std::min({1.0f, (view.x - 2 * kScreenMargin) / size.x, (view.y - 2 * kScreenMargin) / size.y});
    m_PanelScale = std::max(m_PanelScale, 0.1f);
    m_Panel->SetLocalScale({m_PanelScale, m_PanelScale, 1.0f});
}

void AgeVerificationParentalLockView::Repaint() {
    AnimatedView::Repaint();
    for (size_t i = 0; i < m_YearTexts.size(); ++i) {
        if (!m_YearTexts[i]) continue;
        const bool entered = i < m_Values.size();
        m_YearTexts[i]->SetText(entered ? std::to_string(m_Values[i]) : std::string(kEmptyDigit));
        if (m_Started) m_YearTexts[i]->SetColor(entered ? m_UnhighlightedColor : m_HighlightedColors[i]);
    }
    // The keypad takes the colour of the digit it fills next.
    if (m_Started && m_Values.size() < 4) {
        for (auto& button : m_KeypadButtons)
            if (button)
                if (auto ellipse = button->GetComponent<VumoUI::EllipseGraphic>())
                    ellipse->SetColor(m_HighlightedColors[m_Values.size()]);
    }
    using VumoLocalization::LocalizationUtil;
    if (m_TitleText)
        m_TitleText->SetText(LocalizationUtil::GetString("AgeVerificationParentalLockView.Title.Text", "Parents"));
    if (m_InstructionText)
        m_InstructionText->SetText(LocalizationUtil::GetString("AgeVerificationParentalLockView.Instructions.Text",
                                                               "Please enter your year of birth."));
    if (m_PrivacyText)
        m_PrivacyText->SetText(
            LocalizationUtil::GetString("AgeVerificationParentalLockView.Privacy.Text",
                                        "This information is not stored and is only used for age verification."));
}

void AgeVerificationParentalLockView::ApplyTemplateFields(const nlohmann::json& fields,
                                                          const TemplateReferences& references) {
    AnimatedView::ApplyTemplateFields(fields, references);
    m_ShakeContainer = references.Component<engine::Transform>(fields, "m_ShakeContainer");
    m_BackspaceButton = references.Component<engine::Button>(fields, "m_BackspaceButton");
    m_CancelButton = references.Component<engine::Button>(fields, "m_CancelButton");
    m_InstructionText = references.Component<engine::Text>(fields, "m_InstructionText");
    m_PrivacyText = references.Component<engine::Text>(fields, "m_PrivacyText");
    m_TitleText = references.Component<engine::Text>(fields, "m_TitleText");
    // The number in the field's name becomes the array index, which Start uses as the digit the
    // button enters.
    for (int i = 0; i < 10; ++i)
        m_KeypadButtons[i] =
            references.Component<engine::Button>(fields, ("m_KeypadButton" + std::to_string(i)).c_str());
    for (int i = 0; i < 4; ++i)
        m_YearTexts[i] = references.Component<engine::Text>(fields, ("m_YearText" + std::to_string(i)).c_str());
    m_UnhighlightedColor = TemplateReferences::Color(fields, "m_UnhighlightedColor", m_UnhighlightedColor);
}

void AgeVerificationParentalLockView::OnAfterInstantiate(const engine::CloneMap& map) {
    View::OnAfterInstantiate(map);
    // Points the clone's references at its own components instead of the template's. A component
    // reference added to ApplyTemplateFields needs a line here too.
    map.Remap(m_ShakeContainer);
    map.Remap(m_BackspaceButton);
    map.Remap(m_CancelButton);
    map.Remap(m_InstructionText);
    map.Remap(m_PrivacyText);
    map.Remap(m_TitleText);
    for (auto& b : m_KeypadButtons) map.Remap(b);
    for (auto& t : m_YearTexts) map.Remap(t);
}

} // namespace VumoStore::Accounts

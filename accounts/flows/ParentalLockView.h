// The grown-up gate's screens. ParentalLockView is the gate's base view: four callbacks (cancel,
// fail, pass, time-out), each invoked only while the view is not busy, and the optional time-out
// that counts only while no finger is on the screen. AgeVerificationParentalLockView asks for a
// four-digit year of birth on a keypad and passes when the age it gives lies within the
// configured bounds (inclusive); a wrong year shakes the digits and clears them. Its panel lays
// itself out for the screen it is on: the year's information beside the keypad on a landscape
// screen, above it on a portrait one, scaled down to fit a screen smaller than it.
#pragma once

#include "accounts/Export.h"

#include "screens/views/AnimatedView.h"

#include "engine/core/Delegate.h"
#include "engine/core/Math.h"

#include <array>
#include <vector>

namespace engine {
class Button;
class RectTransform;
class Text;
class Transform;
} // namespace engine

namespace VumoStore::Accounts {

enum class AgeVerificationStatus : int { Unknown = 0, Pass = 1, Fail = 2 };

class ACCOUNTS_API ParentalLockView : public AnimatedView {
public:
    engine::Action CancelAction;
    engine::Action FailAction;
    engine::Action PassAction;
    engine::Action TimeoutAction;
    float TimeSinceLastInput = 0;
    bool IsTimeoutActive = false;
    // Seconds; 0 or less never times out.
    float TimeoutInSeconds = 0;

    void OnDidAppear(bool animated) override;
    void OnWillDisappear(bool animated) override;
    void OnEscapeButtonPressed() override;
    void Update() override;
    // Advances the time-out by dt seconds of input-free time (the frame's update calls it).
    void TickTimeout(float dt, bool fingerDown);

    virtual void Cancel();
    virtual void Clear() {}
    virtual void Fail();
    virtual void Pass();
    virtual void Timeout();
};

class ACCOUNTS_API AgeVerificationParentalLockView : public ParentalLockView {
public:
    static constexpr int DefaultMinAge = 18;
    static constexpr int DefaultMaxAge = 110;

    struct Result {
        int Year = -1;
        int Age = -1;
        AgeVerificationStatus Status = AgeVerificationStatus::Unknown;
    };
    // The year the digits form and its verdict; Unknown unless four digits and sound bounds.
    static Result Evaluate(const std::vector<int>& digits, int currentYear, int minAge, int maxAge);

    int MinAge = DefaultMinAge;
    int MaxAge = DefaultMaxAge;

    // 0..9 adds a digit (a fifth is ignored), -1 removes the last; ignored while not interactable.
    void Add(int value);
    const std::vector<int>& Values() const { return m_Values; }
    int Year() const { return m_Result.Year; }
    int Age() const { return m_Result.Age; }
    AgeVerificationStatus Status() const { return m_Result.Status; }
    bool IsShaking() const { return m_Shaking; }

    void Start() override;
    void Update() override;
    void Repaint() override;
    void Clear() override;
    // Lays the panel out for the view's present size (the frame's update does it when the size
    // changes); whether it stands in its portrait arrangement, and the scale it is drawn at.
    void LayOutForScreen();
    bool IsPortraitLayout() const { return m_PortraitLayout; }
    float PanelScale() const { return m_PanelScale; }
    void Fail() override;
    void ApplyTemplateFields(const nlohmann::json& fields, const TemplateReferences& references) override;
    void OnAfterInstantiate(const engine::CloneMap& map) override;

private:
    void Recalculate();
    bool Interactable();
    static engine::Routine Shake(engine::Ref<AgeVerificationParentalLockView> self);

    engine::Ref<engine::Transform> m_ShakeContainer;
    engine::Ref<engine::Button> m_BackspaceButton;
    engine::Ref<engine::Button> m_CancelButton;
    engine::Ref<engine::Text> m_InstructionText;
    std::array<engine::Ref<engine::Button>, 10> m_KeypadButtons;
    engine::Ref<engine::Text> m_PrivacyText;
    engine::Ref<engine::Text> m_TitleText;
    std::array<engine::Ref<engine::Text>, 4> m_YearTexts;
    engine::Color m_UnhighlightedColor{0.55f, 0.5f, 0.6f, 1.0f};
    std::array<engine::Color, 4> m_HighlightedColors{};
    std::vector<int> m_Values;
    Result m_Result;
    bool m_Shaking = false;
    bool m_Started = false;
    // The panel, its size as authored (the landscape arrangement) and the view size it was last
    // laid out for.
    engine::Ref<engine::RectTransform> m_Panel;
    engine::Vector2 m_LandscapePanelSize{0, 0};
    engine::Vector2 m_LaidOutFor{0, 0};
    bool m_PortraitLayout = false;
    float m_PanelScale = 1.0f;
};

} // namespace VumoStore::Accounts

// Account cards taller than the screen are scaled down until they fit; shorter ones keep their size.
// On the forms' cards, in English, Japanese and Arabic, the title, the body's parts and the footer
// buttons lie on the card's face without covering each other, and the consent box stands out of
// the card before it is ticked.
#include "AccountFlowsTestSupport.h"

#include "accounts/flows/AccountContactUsCoordinator.h"
#include "accounts/flows/AccountCreationCoordinator.h"
#include "accounts/flows/AccountSignInCoordinator.h"
#include "accounts/flows/AccountSignInOneTimePasscodeCoordinator.h"
#include "accounts/flows/AccountSignInPasswordCoordinator.h"

#include "screens/core/ViewLoader.h"

#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <cmath>
#include <functional>
#include <string>
#include <vector>

using namespace VumoStore;
using namespace VumoStore::Accounts;

namespace {

class CardFitTest : public accounts_test::FlowsFixture {
protected:
    // Opens the view alone and gives back its card's height on the canvas and the canvas height.
    template <class View>
    std::pair<float, float> CardAndCanvasHeight() {
        runner->OpenView(storeFactory->CreateViewLoader<View>(), false, false);
        Settle();
        Frames(3);
        auto view = Shown<View>();
        EXPECT_TRUE(view);
        if (!view) return {0, 0};
        auto card = view->transform()->Find("Panel").template As<engine::RectTransform>();
        auto canvas = root->CanvasRoot()->transform().template As<engine::RectTransform>();
        EXPECT_TRUE(card && canvas);
        if (!card || !canvas) return {0, 0};
        const float height = card->rect().height * card->localScale().y;
        runner->CloseIfNotBusy();
        Settle();
        return {height, canvas->rect().height};
    }
};

} // namespace

TEST_F(CardFitTest, TallCardsShrinkToTheScreenAndShortOnesKeepTheirSize) {
    struct Case {
        const char* name;
        std::function<std::pair<float, float>()> measure;
        bool tall;
    } cases[] = {
        {"creation form", [this] { return CardAndCanvasHeight<AccountCreationView>(); }, true},
        {"contact form", [this] { return CardAndCanvasHeight<AccountContactUsView>(); }, true},
        {"sign-in e-mail form", [this] { return CardAndCanvasHeight<AccountSignInEmailView>(); }, false},
    };
    for (auto& c : cases) {
        auto [card, canvas] = c.measure();
        ASSERT_GT(canvas, 0) << c.name;
        EXPECT_LE(card, canvas - 100) << c.name << ": the card and the icon above it fit";
        if (!c.tall) {
            EXPECT_GT(card, canvas / 2) << c.name << ": not shrunk for nothing";
        }
    }
}

namespace {

// The rectangle a transform covers on the canvas, in world units.
engine::Rect WorldRect(const engine::Ref<engine::Transform>& t) {
    auto rect = t.As<engine::RectTransform>();
    if (!rect) return {};
    const auto c = rect->GetWorldCorners();
    return engine::Rect::MinMaxRect(std::min(c[0].x, c[2].x), std::min(c[0].y, c[2].y), std::max(c[0].x, c[2].x),
                                    std::max(c[0].y, c[2].y));
}

bool Inside(const engine::Rect& inner, const engine::Rect& outer, float slack) {
    return inner.xMin() >= outer.xMin() - slack && inner.xMax() <= outer.xMax() + slack &&
           inner.yMin() >= outer.yMin() - slack && inner.yMax() <= outer.yMax() + slack;
}

std::string Describe(const engine::Rect& r) {
    return "(" + std::to_string(int(r.xMin())) + "," + std::to_string(int(r.yMin())) + ")-(" +
           std::to_string(int(r.xMax())) + "," + std::to_string(int(r.yMax())) + ")";
}

// WCAG's contrast ratio of two colours (1 to 21).
float Contrast(const engine::Color& a, const engine::Color& b) {
    auto channel = [](float c) { return c <= 0.03928f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f); };
    auto luminance = [&](const engine::Color& c) {
        return 0.2126f * channel(c.r) + 0.7152f * channel(c.g) + 0.0722f * channel(c.b);
    };
    const float la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

void SetEveryAction(AccountCreationView& v) {
    v.BackAction = v.InfoAction = v.SignInAction = v.CreateAccountAction = v.PrivacyPolicyAction =
        v.TermsOfUseAction = [] {};
}
void SetEveryAction(AccountSignInEmailView& v) {
    v.BackAction = v.CloseAction = v.SignInAction = v.CreateAccountAction = v.AboutBundlesAccountsAction =
        v.AboutMopsleAccountsAction = [] {};
}
void SetEveryAction(AccountSignInPasswordView& v) {
    v.BackAction = v.CloseAction = v.SignInAction = v.ResetPasswordAction = v.AboutBundlesAccountsAction =
        v.UseOneTimePasscodeAction = [] {};
}
void SetEveryAction(AccountSignInOneTimePasscodeView& v) {
    v.BackAction = v.AboutBundlesAccountsAction = v.UsePasswordAction = [] {};
    v.SignInAction = [](const std::string&) {};
}

class CardLayoutTest : public CardFitTest {
protected:
    // Opens the view alone in the language, lets it come in and checks its card: the title, each
    // part of the body that shows something and each footer button lie on the card's face, and
    // no two of them overlap. With every action set, every button the form can show shows; with
    // none, the spacers that stand in for some of them.
    template <class View>
    engine::Ref<View> CheckCard(const std::string& language, bool everyAction = true) {
        SetLanguages({language});
        auto loader = storeFactory->CreateViewLoader<View>();
        if (everyAction) loader->OnViewDidLoadAction = [](const engine::Ref<View>& view) { SetEveryAction(*view); };
        runner->OpenView(loader, false, false);
        Settle();
        Frames(10);
        auto view = Shown<View>();
        EXPECT_TRUE(view);
        if (!view) return nullptr;
        CheckCardOf(view->transform());
        return view;
    }
    static void CheckCardOf(const engine::Ref<engine::Transform>& root) {
        auto face = root->Find("Panel/Face");
        auto body = root->Find("Panel/Body");
        auto buttons = root->Find("Panel/Buttons");
        EXPECT_TRUE(face && body && buttons);
        if (!face || !body || !buttons) return;
        const engine::Rect card = WorldRect(face);
        // A unit of the canvas in the world: the slack of a rounding.
        const float unit = card.width / face.As<engine::RectTransform>()->rect().width;
        std::vector<std::pair<std::string, engine::Rect>> parts;
        if (auto title = root->Find("Panel/Title")) parts.push_back({"Title", WorldRect(title)});
        for (int i = 0; i < body->childCount(); ++i) {
            auto child = body->GetChild(i);
            const bool shows = child->gameObject()->activeInHierarchy() &&
                               (child->GetComponentInChildren<engine::Text>() || child->GetComponent<engine::Button>());
            if (shows) parts.push_back({"Body/" + child->gameObject()->name(), WorldRect(child)});
        }
        const size_t firstButton = parts.size();
        for (int i = 0; i < buttons->childCount(); ++i) {
            auto child = buttons->GetChild(i);
            if (child->gameObject()->activeInHierarchy())
                parts.push_back({"Buttons/" + child->gameObject()->name(), WorldRect(child)});
        }
        EXPECT_GT(parts.size(), firstButton) << "a footer button shows";
        for (const auto& [name, rect] : parts)
            EXPECT_TRUE(Inside(rect, card, unit))
                << name << " " << Describe(rect) << " sticks out of the card " << Describe(card);
        for (size_t i = 0; i < parts.size(); ++i)
            for (size_t j = i + 1; j < parts.size(); ++j)
                EXPECT_FALSE(parts[i].second.Overlaps(parts[j].second))
                    << parts[i].first << " " << Describe(parts[i].second) << " and " << parts[j].first << " "
                    << Describe(parts[j].second) << " overlap";
    }
    template <class View>
    static bool Opened(const engine::Ref<View>& view) {
        return static_cast<bool>(view);
    }
    void CloseTop() {
        runner->CloseIfNotBusy();
        Settle();
    }
};

} // namespace

TEST_F(CardLayoutTest, TheFormsButtonsStayOnTheirCardsClearOfTheLinksInEveryLanguage) {
    for (const char* language : {"en", "ja", "ar"}) {
        for (bool every : {true, false}) {
            SCOPED_TRACE(std::string(language) + (every ? ", every action set" : ", no action set"));
            struct Case {
                const char* name;
                std::function<bool()> opened;
            } cases[] = {
                {"creation form", [&] { return Opened(CheckCard<AccountCreationView>(language, every)); }},
                {"sign-in e-mail form", [&] { return Opened(CheckCard<AccountSignInEmailView>(language, every)); }},
                {"sign-in password form",
                 [&] { return Opened(CheckCard<AccountSignInPasswordView>(language, every)); }},
                {"passcode form", [&] { return Opened(CheckCard<AccountSignInOneTimePasscodeView>(language, every)); }},
                {"previous passcode form",
                 [&] { return Opened(CheckCard<AccountSignInFromPreviousOneTimePasscodeView>(language, every)); }},
            };
            for (auto& c : cases) {
                SCOPED_TRACE(c.name);
                EXPECT_TRUE(c.opened());
                CloseTop();
            }
        }
    }
}

TEST_F(CardLayoutTest, TheConsentBoxStandsOutOfTheCardUntickedAndShowsItsTick) {
    auto view = CheckCard<AccountCreationView>("en");
    ASSERT_TRUE(view);
    auto face = view->transform()->Find("Panel/Face");
    auto box = view->transform()->Find("Panel/Body/Policy/Box");
    auto tick = view->transform()->Find("Panel/Body/Policy/Box/Tick");
    ASSERT_TRUE(face && box && tick);
    auto faceGraphic = face->GetComponent<engine::Graphic>();
    auto boxGraphic = box->GetComponent<engine::Graphic>();
    ASSERT_TRUE(faceGraphic && boxGraphic);
    // The box's edge is what tells an unticked box from the card (3:1, as for any control's edge).
    EXPECT_FALSE(tick->gameObject()->activeInHierarchy()) << "unticked at first";
    EXPECT_GE(Contrast(boxGraphic->color(), faceGraphic->color()), 3.0f) << "the unticked box is seen on the card";
    auto toggle = view->transform()->Find("Panel/Body/Policy")->GetComponent<engine::Button>();
    ASSERT_TRUE(toggle);
    toggle->onClick().Invoke();
    Frames(2);
    EXPECT_TRUE(tick->gameObject()->activeInHierarchy()) << "ticked";
}

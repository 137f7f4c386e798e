// Signing out from the home menu and back in, in the app against the local account service, for
// the tests that play it (the app as a child's device starts it, and with the developer aids): a
// signed-in family opens the parents area from the menu, signs out on the Account tab, lands in
// the grown-ups' dialog of the onboarding, signs in again with the password and goes on to play.
// The menu that comes back answers the child: an icon's tap, a drag of the row, the tile's tap
// and the parents-area button. Screens are pressed by their labels and typed into as a keyboard
// types; the menu is touched with the mouse through SDL events.
#pragma once

#include "accounts/flows/AccountGetStartedCoordinator.h"
#include "accounts/flows/AccountSignInCoordinator.h"
#include "accounts/flows/AccountSignInPasswordCoordinator.h"
#include "accounts/flows/ParentalLockView.h"
#include "accounts/model/AccountModel.h"
#include "accounts/tests/AccountsTestSupport.h"

#include "app/startup/AppStartup.h"
#include "app/startup/FlowScenes.h"
#include "app/startup/tests/ShellTestReset.h"

#include "parents_area/core/ConfigElement.h"
#include "parents_area/core/ParentsAreaCoordinator.h"

#include "menu/scene/MenuScene.h"
#include "menu/scene/tests/MenuInAppDriving.h"

#include "hosting/project/ProjectNavigator.h"

#include "screens/core/CoordinatorRunner.h"
#include "screens/core/IStoreModel.h"
#include "screens/core/IViewLoader.h"
#include "screens/core/StoreServices.h"
#include "screens/core/View.h"
#include "screens/core/VumoStoreBindings.h"

#include "framework/core/Scenes/SceneMap.h"
#include "framework/core/Utils/Dates/DateTime.h"
#include "framework/presentation/Navigation/SceneNavigator.h"

#include "engine/audio/AudioEngine.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/render/Window.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <SDL2/SDL.h>

#include <cstdlib>

#include <gtest/gtest.h>

namespace parents_area_test {

using namespace engine;
using menu_test::IconPixel;
using menu_test::MenuPixel;
using PipkinApp::Project::ProjectNavigator;
using VumoNavigation::SceneNavigator;

constexpr const char* kEmail = "grown.up@example.org";
constexpr const char* kPassword = "wooden-spoon";

class SignOutAndBackInFixture : public accounts_test::AccountsFixture {
protected:
    // How the app starts: as a child's device starts it unless a test asks for more.
    virtual PipkinApp::AppStartup::Options StartOptions() const { return {}; }
    // Run once the app has started, before the menu is waited for.
    virtual void AfterStart() {}

    void SetUp() override {
        AccountsFixture::SetUp();
        AudioEngine::SetManualRender(true);
        WindowSettings settings;
        settings.headless = true;
        settings.width = 1280;
        settings.height = 720;
        window = Window::Create(settings);
        ASSERT_NE(window, nullptr) << "no headless GL context";
        window->SetSize(1280, 720);
        setenv("PIPKIN_ACCOUNT_SERVER", base.c_str(), 1);
        pipkin_test::StartAppForTesting(StartOptions(), PipkinBundle::Menu::Scene::kMenuScene);
        AfterStart();
        // What the parents area sets up after the app's first scene (the fixture's reset cleared
        // the start-up entry points the front door registered).
        VumoParentsArea::ParentsAreaStoreSetup::Init();
        ASSERT_TRUE(FramesUntil([] { return IsReady(PipkinBundle::Menu::Scene::kMenuScene); }, 30.0));
    }
    void TearDown() override {
        unsetenv("PIPKIN_ACCOUNT_SERVER");
        VumoStore::VumoStoreBindings::CreateParentsAreaCoordinatorFunc() = nullptr;
        VumoParentsArea::ParentsAreaConfig::ResetForTesting();
        AccountsFixture::TearDown();
        pipkin_test::ResetShellForTesting();
        Window::Destroy();
    }

    static bool IsReady(const std::string& scene) {
        auto n = SceneNavigator::ExistingInstance();
        if (!n || !n->IsReady()) return false;
        try {
            return VumoCore::Scenes::SceneMap::GetAssetPath(n->CurrentScene().Guid()) == scene;
        } catch (const std::exception&) {
            return false;
        }
    }
    static PipkinBundle::Menu::View::MenuView* View() { return menu_test::ShowingMenuView(); }

    // The shell's screens, as a grown-up sees them: the screen on top once the screens rest, and
    // a button on it found by the words it shows, pressed at its middle.
    static Ref<VumoStore::CoordinatorRunner> Runner() {
        return VumoStore::StoreServices::Get<VumoStore::ICoordinatorRunner>().As<VumoStore::CoordinatorRunner>();
    }
    static Ref<VumoStore::View> TopScreen() {
        auto runner = Runner();
        if (!runner || runner->IsBusy() || runner->ViewLoaders().empty()) return nullptr;
        return runner->ViewLoaders().back()->ViewBase();
    }
    static Ref<Button> Labelled(const std::string& words) {
        auto screen = TopScreen();
        if (!screen) return nullptr;
        for (auto& text : screen->GetComponentsInChildren<Text>()) {
            if (text->text() != words) continue;
            if (auto button = text->GetComponentInParent<Button>(); button && button->interactable()) return button;
        }
        return nullptr;
    }
    void Press(const std::string& words) {
        Ref<Button> button;
        ASSERT_TRUE(FramesUntil([&] { return bool(button = Labelled(words)); }, 15.0))
            << "no button \"" << words << "\"";
        mouse.ClickAt(Middle(button->GetComponent<RectTransform>()));
        Frames(2);
    }
    static Vector2 Middle(const Ref<RectTransform>& rect) {
        auto corners = rect->GetWorldCorners();
        return {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
    }
    // Tapped for focus, then one text event per character.
    void Type(const Ref<InputField>& field, const std::string& text) {
        ASSERT_TRUE(field);
        mouse.ClickAt(Middle(field->GetComponent<RectTransform>()));
        Frames(2);
        for (char c : text) {
            SDL_Event e{};
            e.type = SDL_TEXTINPUT;
            e.text.text[0] = c;
            Input::ProcessEvent(e);
            Frames(1);
        }
    }
    template <class T>
    static Ref<T> Shown() {
        auto screen = TopScreen();
        return screen ? screen.As<T>() : nullptr;
    }
    template <class T>
    Ref<T> WaitFor(double seconds = 15.0) {
        Ref<T> view;
        EXPECT_TRUE(FramesUntil([&] { return bool(view = Shown<T>()); }, seconds));
        return view;
    }
    // The grown-up gate answered with a year of birth forty years back, on its keypad.
    void PassGate() {
        ASSERT_TRUE(WaitFor<VumoStore::Accounts::AgeVerificationParentalLockView>()) << "the gate asks first";
        const int year = VumoUtils::DateTime::Now().Year() - 40;
        for (int d : {year / 1000 % 10, year / 100 % 10, year / 10 % 10, year % 10}) Press(std::to_string(d));
    }

    // A signed-in family signs out from the menu's parents area and back in with the password; the
    // menu that comes back answers an icon's tap, a drag of the row, the parents-area button and
    // the tile's tap.
    void SignOutAndBackInThenPlay() {
        // A signed-in family on the menu (the menu starts the app's services).
        ASSERT_TRUE(FramesUntil([] { return VumoStore::StoreServices::Has<VumoStore::IStoreModel>(); }, 15.0));
        auto model = VumoStore::StoreServices::Get<VumoStore::IStoreModel>();
        ASSERT_TRUE(model);
        auto account = model->Account().As<VumoStore::Accounts::AccountModel>();
        ASSERT_TRUE(account);
        Wait(account->AccountCreation(kEmail, kPassword));
        ASSERT_TRUE(account->IsUserSignedIn());
        account->SetShouldDisplayGetStarted(false);
        Frames(30);

        // The parents area from the menu's button; the Account tab; sign out, and sign out now.
        mouse.ClickAt(MenuPixel(View()->m_ParentsAreaButtonController->transform()));
        PassGate();
        Press("Account");
        Press("Sign out");
        Press("Sign out now");
        ASSERT_TRUE(FramesUntil([] { return IsReady(PipkinApp::kOnboardingScene); }, 30.0)) << "the app starts again";
        EXPECT_FALSE(account->IsUserSignedIn());

        // The grown-ups' dialog: sign in, the gate, the address, the password instead of a code.
        ASSERT_TRUE(WaitFor<VumoStore::Accounts::AccountGetStartedView>());
        Press("Sign in");
        PassGate();
        auto email = WaitFor<VumoStore::Accounts::AccountSignInEmailView>();
        ASSERT_TRUE(email);
        Type(email->EmailInput()->InputField(), kEmail);
        Press("Sign in");
        Press("Use my password instead");
        auto password = WaitFor<VumoStore::Accounts::AccountSignInPasswordView>();
        ASSERT_TRUE(password);
        Type(password->PasswordInput()->InputField(), kPassword);
        Press("Sign in");
        Press("Let's play");
        ASSERT_TRUE(FramesUntil([] { return IsReady(PipkinBundle::Menu::Scene::kMenuScene) && View(); }, 30.0));
        EXPECT_TRUE(account->IsUserSignedIn());
        Frames(60);

        // The menu answers: a tap on an icon selects its game, a drag moves the row.
        auto* view = View();
        ASSERT_NE(view->GetSelectionOption(), "Zintra");
        mouse.ClickAt(IconPixel("Zintra"));
        EXPECT_EQ(view->GetSelectionOption(), "Zintra") << "the icon answers";
        Frames(60);
        const float before = view->m_IconBarScroller->ScrollPosition();
        mouse.DragBy(IconPixel("Tinkra"), -300);
        EXPECT_GT(view->m_IconBarScroller->ScrollPosition(), before + 1.0f) << "the row follows the finger";
        Frames(120);

        // The parents-area button opens the gate again; cancelled, the menu is back.
        mouse.ClickAt(MenuPixel(view->m_ParentsAreaButtonController->transform()));
        auto gate = WaitFor<VumoStore::Accounts::AgeVerificationParentalLockView>();
        ASSERT_TRUE(gate) << "the lock answers";
        gate->CancelAction();
        ASSERT_TRUE(FramesUntil([] { return !Runner()->IsBusyOrOpen(); }, 15.0));
        Frames(30);

        // A tap on the tile enters its game.
        mouse.ClickAt(MenuPixel(view->m_HighlightTouchAreaObserver->transform()));
        EXPECT_TRUE(FramesUntil(
            [] {
                auto n = ProjectNavigator::ExistingInstance();
                return n && n->State() == PipkinApp::Project::ProjectNavigatorState::Content;
            },
            30.0))
            << "the tile answers";
    }

    Window* window = nullptr;
    menu_test::MenuMouse mouse{[this](int n) { Frames(n); }};
};

} // namespace parents_area_test

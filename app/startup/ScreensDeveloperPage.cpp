/*
 * Lists the shell's dialogs on a developer overlay page and opens one on request through the
 * coordinator runner. One table pairs each view type's name with a function that builds its
 * loader; the page's buttons and Open() both work from it, and Open() then tries a map of added
 * openers. Runner() has to come before the other store lookups, because it creates a store facade
 * when none is registered. The chosen language is one string shared by the combo box and
 * SetLanguage().
 */
#include "app/startup/ScreensDeveloperPage.h"

#include "app/promotion/InfoPopupView.h"
#include "app/startup/DownloadErrorViews.h"

#include "screens/core/AccountFlows.h"
#include "screens/core/CoordinatorRunner.h"
#include "screens/core/IStoreFactory.h"
#include "screens/core/StoreFacade.h"
#include "screens/core/StoreModel.h"
#include "screens/core/StoreServices.h"
#include "screens/showcase/FormShowcase.h"
#include "screens/views/ActivityIndicator.h"
#include "screens/views/ErrorViews.h"

#include "framework/core/Localization/Locale.h"

#include "engine/ui/DeveloperGui.h"
#include "engine/ui/DeveloperPages.h"

#include <imgui.h>

#include <functional>
#include <map>
#include <memory>

namespace PipkinApp {

namespace {

using namespace VumoStore;

// A facade of the developer tools, until the app's own one boots the screen layer.
class DeveloperStoreFacade final : public StoreFacade<PipkinBundle::Store::IPipkinBundleModel> {
protected:
    std::string PlayerPrefsPrefix() const override { return "PipkinBundle"; }
    engine::Ref<PipkinBundle::Store::IPipkinBundleModel> CreateAppModel() override {
        return engine::MakeRef<PipkinBundle::Store::PipkinBundleModel>();
    }
};

// Boots the layer on demand: a facade registered earlier is left in charge, and otherwise one is
// created and held by the static until the program ends. Null when no runner is registered even
// then.
std::shared_ptr<ICoordinatorRunner> Runner() {
    static std::shared_ptr<DeveloperStoreFacade> facade;
    if (!StoreServices::Has<IStoreFacade>()) facade = StoreFacadeBase::Create<DeveloperStoreFacade>();
    auto runner = StoreServices::Get<ICoordinatorRunner>();
    return runner ? runner.shared() : nullptr;
}

// Opens T with actions that close it again, as a flow would set them.
template <class T>
std::shared_ptr<IViewLoader> Loader(IStoreFactory& factory, std::shared_ptr<ICoordinatorRunner> runner) {
    auto loader = factory.CreateViewLoader<T>();
    // The buttons can be wired only once the view exists, hence the load callback. The closures
    // hold the runner by shared pointer, so it lives as long as a view may still call it.
    loader->OnViewDidLoadAction = [runner](const engine::Ref<T>& view) {
        engine::Action close = [runner] { runner->CloseIfNotBusy(); };
        view->BackAction = close;
        // Decided at compile time: a view that does not derive from ActionView need not have these
        // two members for the template to build.
        if constexpr (std::is_base_of_v<ActionView, T>) {
            view->CloseAction = close;
            view->PrimaryAction = close;
        }
    };
    return loader;
}

struct Entry {
    std::string name;
    std::function<std::shared_ptr<IViewLoader>(IStoreFactory&, std::shared_ptr<ICoordinatorRunner>)> make;
};

template <class T>
Entry Make() {
    return {engine::Type::Of<T>().FullName(), &Loader<T>};
}

const std::vector<Entry>& Entries() {
    using namespace PipkinBundle::Store;
    static const std::vector<Entry> entries{
        Make<ActivityIndicatorView>(),
        Make<ActivityIndicatorConnectingView>(),
        Make<ActivityIndicatorSigningOutView>(),
        Make<ErrorNoInternetView>(),
        Make<ErrorNoInternetRetryView>(),
        Make<ErrorTroubleConnectingView>(),
        Make<ErrorGenericView>(),
        Make<ErrorContactUsView>(),
        Make<WebErrorView>(),
        Make<ErrorDownloadingView>(),
        Make<ErrorDownloadingLostInternetView>(),
        Make<ErrorDownloadingLostWifiView>(),
        Make<ErrorDownloadingNoInternetView>(),
        Make<ErrorDownloadingNoSpaceLeftView>(),
        Make<ErrorDownloadingNoWifiView>(),
        Make<InfoPopupView>(),
    };
    return entries;
}

// Empty until the page is first drawn or SetLanguage() runs; the page looks up the current locale
// only while it is empty.
std::string g_Language;

void SubmitPage() {
    {
        const auto& languages = ScreensDeveloperPage::Languages();
        if (g_Language.empty()) {
            // The desktop's locale ("en-US") shown as the app's language it falls to ("en").
            g_Language = VumoLocalization::Locale::Current().Identifier();
            // The added hyphen keeps the match to whole tags: "zh-Hant-TW" begins with "zh-Hant-"
            // and becomes "zh-Hant", while "pt-BR" matches no entry plus hyphen and stays. A
            // locale outside the list stays as it is and no row is marked.
            for (const auto& language : languages)
                if (g_Language.rfind(language + "-", 0) == 0) g_Language = language;
        }
        if (ImGui::BeginCombo("Language", g_Language.c_str())) {
            for (const auto& language : languages)
                if (ImGui::Selectable(language.c_str(), language == g_Language))
                    ScreensDeveloperPage::SetLanguage(language);
            ImGui::EndCombo();
        }
        auto runner = Runner();
        ImGui::Text(runner && runner->IsOpen() ? "A screen is open" : "No screen is open");
        if (ImGui::Button("Close the front screen") && runner) runner->CloseIfNotBusy();
        if (auto gate = ParentalLockCoordinator::Waiting()) {
            ImGui::Text("The grown-up gate waits:");
            if (ImGui::Button("Pass")) gate->Pass();
            ImGui::SameLine();
            if (ImGui::Button("Cancel")) gate->Cancel();
        }
        ImGui::Separator();
        for (const auto& entry : Entries()) {
            // "A.B.InfoPopupView" becomes "InfoPopupView". In a name with no dot rfind gives npos,
            // adding 1 wraps to 0, and the whole name is kept.
            std::string label = entry.name.substr(entry.name.rfind('.') + 1);
            if (ImGui::Button(label.c_str(), ImVec2(-1, 0))) ScreensDeveloperPage::Open(entry.name);
        }
    }
}

} // namespace

std::vector<std::string> ScreensDeveloperPage::ViewTypeNames() {
    std::vector<std::string> names;
    for (const auto& entry : Entries()) names.push_back(entry.name);
    return names;
}

const std::vector<std::string>& ScreensDeveloperPage::Languages() {
    static const std::vector<std::string> languages{"en", "de", "fr",      "es",      "pt-BR",
                                                    "ja", "ru", "zh-Hans", "zh-Hant", "ar"};
    return languages;
}

std::shared_ptr<ICoordinatorRunner> ScreensDeveloperPage::BootedRunner() { return Runner(); }

namespace {
std::map<std::string, std::function<void()>>& Openers() {
    static std::map<std::string, std::function<void()>> openers;
    return openers;
}
} // namespace

void ScreensDeveloperPage::AddOpener(const std::string& typeName, std::function<void()> open) {
    // Assignment replaces an earlier opener of the same name, which is what lets the showcase
    // openers be added again on every Open().
    Openers()[typeName] = std::move(open);
}

// The forms' showcase pages, opened with the first field focused so that the keyboard stand-in
// and the form's move above it show at once.
void ScreensDeveloperPage::AddFormShowcaseOpeners() {
    using Page = VumoStore::FormShowcase::Page;
    for (Page page : {Page::SignIn, Page::Passcode, Page::Carousel})
        AddOpener(VumoStore::FormShowcase::TypeName(page), [page] { VumoStore::FormShowcase::Open(page, true); });
}

void ScreensDeveloperPage::Install() {
    engine::DeveloperPages::Add("Screens", &SubmitPage);
    // The showcase has a page of its own.
    VumoStore::FormShowcase::Install();
    AddFormShowcaseOpeners();
}

bool ScreensDeveloperPage::Open(const std::string& typeName, bool animated) {
    // Open() may be called without Install() having run, so the showcase names are added here too.
    AddFormShowcaseOpeners();
    auto runner = Runner();
    auto factory = StoreServices::Get<IStoreFactory>();
    if (!runner || !factory || runner->IsBusy()) return false;
    for (const auto& entry : Entries()) {
        if (entry.name != typeName) continue;
        // In place of the front screen, if one is open, so screens can be compared one after another.
        runner->OpenView(entry.make(*factory, runner), animated, false);
        return true;
    }
    // Reached only when the table has no such view. An empty function is treated as an unknown
    // name, as calling it would throw; true means the opener ran, not that a screen came up.
    if (auto it = Openers().find(typeName); it != Openers().end() && it->second) {
        it->second();
        return true;
    }
    return false;
}

void ScreensDeveloperPage::SetLanguage(const std::string& identifier) {
    g_Language = identifier;
    VumoLocalization::Locale::SetCurrent(
        VumoLocalization::Locale(identifier, {VumoLocalization::Language(identifier)}));
    // ViewLoaders() is reached through the concrete class. With another kind of runner the
    // language still changes, but nothing is repainted here; loaders without a view yet are
    // skipped.
    if (auto runner = std::dynamic_pointer_cast<CoordinatorRunner>(Runner()))
        for (const auto& loader : runner->ViewLoaders())
            if (auto view = loader->ViewBase()) view->Repaint();
}

void ScreensDeveloperPage::CloseAll() {
    auto runner = Runner();
    if (runner && runner->IsOpen()) runner->CloseIfNotBusy();
}

} // namespace PipkinApp

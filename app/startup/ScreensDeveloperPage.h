// The developer overlay's page of the shell's screens: it opens each dialog and activity
// indicator over the current scene, through the screen layer's coordinator runner, in any of the
// app's languages (switching the language repaints the open screen), so they can be looked at.
// A screen opened here closes with its own close and back buttons, or from the page. For
// pictures without the overlay, the app's --show-view switch opens one screen this way at start.
//
// Until the app's own facade boots the screen layer, the page boots it with a facade of its own.
#pragma once

#include "app/Export.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace VumoStore {
class ICoordinatorRunner;
}

namespace PipkinApp {

class APP_API ScreensDeveloperPage {
public:
    // The screens the page opens, by their types' full names, in the page's order.
    static std::vector<std::string> ViewTypeNames();
    // The app's languages, in the page's order.
    static const std::vector<std::string>& Languages();

    // Adds the page to the developer overlay (developer mode only).
    static void Install();
    // Opens a screen by its type's full name over the current scene; false for an unknown name
    // or while another screen is opening. `animated` false shows it at once.
    static bool Open(const std::string& typeName, bool animated = true);
    // Makes the language the current one and repaints the open screens.
    static void SetLanguage(const std::string& identifier);
    static void CloseAll();
    // Screens of the layers above that Open (and so --show-view) also knows, by type name; they
    // stay off the page's own list.
    static void AddOpener(const std::string& typeName, std::function<void()> open);
    // The screen layer's runner, booting the layer with the developer facade when the app's own
    // facade has not yet.
    static std::shared_ptr<VumoStore::ICoordinatorRunner> BootedRunner();

private:
    static void AddFormShowcaseOpeners();
};

} // namespace PipkinApp

// The home menu's own string table (content/Assets/Pipkin/Menu/_Resources_/PipkinMenu/Localization):
// the nine games' names and the download button's words, in every language of the app. The menu
// adds it to the app's tables when it registers, and gives each module its name's key.
#pragma once

#include "menu/Export.h"

#include "framework/core/Localization/LocalizedStringDefinition.h"
#include "framework/core/Localization/LocalizedStringReference.h"

#include <string>
#include <vector>

namespace PipkinBundle::Menu::Scene {

struct MENU_API MenuStrings {
    // The languages the table has a file for, in the app's order.
    static const std::vector<std::string>& Languages();
    static engine::Ref<VumoLocalization::LocalizedStringReference> MakeTable();
    // Adds a new copy of the table to the app's tables, above the framework's own.
    static void Register();
    // "pipkin.menu.game.<submodule>", with the English name as its default (the submodule name
    // for a game the table does not know).
    static std::string GameNameKey(const std::string& submodule);
    static engine::Ref<VumoLocalization::LocalizedStringDefinition> GameName(const std::string& submodule);
};

} // namespace PipkinBundle::Menu::Scene

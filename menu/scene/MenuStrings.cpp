/*
 * Builds the menu's localization table and the string definitions that look up game names in it.
 * MakeTable joins two lists by position, languages and file GUIDs, while GameName pairs a key with
 * an English default. The two sides meet only through the key text, so the keys in the table's
 * files have to match what GameNameKey produces.
 */
#include "menu/scene/MenuStrings.h"

#include "framework/core/Localization/LocalizationUtil.h"

#include <map>

namespace PipkinBundle::Menu::Scene {

namespace {
// The GUIDs of MenuStrings-<language>.json, in the order of Languages().
const std::vector<std::string> kGuids = {"27acffa6d279144b7fd18d2321711eb1", "431d7ec50ce35bfcef8c7dbe9b315627",
                                         "9e13cd170188ea14e2cc67089e6c2743", "7c56e4533dc49397bc035cb3dd6c8489",
                                         "1190ab3e772be6feacae16466c16c91e", "6ccdc0ff96cc551203a1962b21bab604",
                                         "4ac5ec694602a8e4b3889e60163f6825", "d3af4c3b2e600ec797fe1a23f8b29bb2",
                                         "ed18a875a1eaca8e35e3c7e8c2d9d992", "66be83c32b7359e19110004fc80bffdf"};

// The lookup is by exact submodule name, case included. As a function-local static the map is
// built on first use, so it does not depend on the order in which other files initialize their
// globals.
const std::map<std::string, std::string>& EnglishNames() {
    static const std::map<std::string, std::string> names{
        {"Wispen", "Ghost House"},    {"Tinkra", "Inventions Workshop"}, {"Feldra", "Nature Sandbox"},
        {"Dolbo", "Character Maker"}, {"Gruvio", "Plant Lab"},           {"Zintra", "Elements Lab"},
        {"Pawlo", "Animal Doctor"},   {"Brasko", "Cooking Kitchen"},     {"Maroki", "Sushi Restaurant"}};
    return names;
}
} // namespace

// The order is part of the data: "de" belongs to the first entry of kGuids and "ar" to the tenth.
// A language added or moved here needs the same change at the same position there.
const std::vector<std::string>& MenuStrings::Languages() {
    static const std::vector<std::string> languages{"de",      "en",      "fr", "ja",    "ru",
                                                    "zh-Hans", "zh-Hant", "es", "pt-BR", "ar"};
    return languages;
}

engine::Ref<VumoLocalization::LocalizedStringReference> MenuStrings::MakeTable() {
    auto table = engine::MakeRef<VumoLocalization::LocalizedStringReference>();
    table->SetName("PipkinMenuStrings");
    table->SetRows(Languages(), kGuids);
    return table;
}

void MenuStrings::Register() {
    VumoLocalization::LocalizationUtil::AddLocalizedStringReference(
        MakeTable(), VumoLocalization::LocalizationUtil::LocalizedStringReferencePriority::Project);
}

std::string MenuStrings::GameNameKey(const std::string& submodule) { return "pipkin.menu.game." + submodule; }

engine::Ref<VumoLocalization::LocalizedStringDefinition> MenuStrings::GameName(const std::string& submodule) {
    auto definition = engine::MakeRef<VumoLocalization::LocalizedStringDefinition>();
    auto it = EnglishNames().find(submodule);
    // "Wispen" gives the key "pipkin.menu.game.Wispen" with the default "Ghost House"; an unlisted
    // "Abc" gives "pipkin.menu.game.Abc" with the default "Abc".
    definition->SetValues(GameNameKey(submodule), it != EnglishNames().end() ? it->second : submodule);
    return definition;
}

} // namespace PipkinBundle::Menu::Scene

// The preview's catalogue build: the shared table's rows, silent, into the preview's entries.
#include "menu/character_preview/Animation3D.h"

#include "framework/presentation/Characters/Catalogue.h"

#include <vector>

namespace PipkinBundle::Menu::MenuHighlights::Dolbo {

// The slot list is expanded here into a name and a pointer to the static of that name. The table
// is built once, yet it shows rebuilt rows, because it points at the statics and copies none.
std::span<const Animation3D::Entry> Animation3D::Entries() {
    static const std::vector<Entry> kEntries = {
#define DOLBO_CATALOGUE_ROW(name) {#name, &Animation3D::name, nullptr},
#define DOLBO_CATALOGUE_SET(name) {#name, nullptr, &Animation3D::name},
        VUMO_CATALOGUE_SLOTS(DOLBO_CATALOGUE_ROW, DOLBO_CATALOGUE_SET)
#undef DOLBO_CATALOGUE_ROW
#undef DOLBO_CATALOGUE_SET
    };
    return kEntries;
}

void Animation3D::Awake() { BuildCatalogue(); }

void Animation3D::BuildCatalogue() {
    const auto entries = Entries();
    const auto& table = VumoCharacters::CatalogueEntries();
    // Entries and shared rows are paired by index alone, so both must keep one order; the shorter
    // list ends the loop.
    for (size_t i = 0; i < entries.size() && i < table.size(); ++i) {
        // No sound lists: every row stays silent.
        Animations3DSet rows = VumoCharacters::BuildCatalogueRows(table[i], nullptr);
        // A set is replaced even by an empty result, whereas a single row keeps its former value
        // when nothing was built.
        if (entries[i].set) *entries[i].set = std::move(rows);
        else if (!rows.empty()) *entries[i].row = rows.front();
    }
}

} // namespace PipkinBundle::Menu::MenuHighlights::Dolbo

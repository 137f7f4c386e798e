// Animation3D: the preview's animation catalogue, the friend characters' shared table
// (framework/presentation/Characters/Catalogue.h) in the preview's own 83 static entries (63
// single rows and 20 variant sets, 114 rows). Waking the component builds the rows anew; they are
// never cleared (the shell resets only the game's statics), and a row handed out earlier keeps
// working for its holder. The preview plays no catalogue sounds: its rows are silent.
#pragma once

#include "menu/Export.h"

#include "framework/presentation/Characters/CatalogueRow.h"
#include "framework/presentation/Characters/CatalogueSlotNames.h"

#include "engine/core/Component.h"

#include <span>
#include <string_view>

namespace PipkinBundle::Menu::MenuHighlights::Dolbo {

using VumoCharacters::Animations3DClass;
using VumoCharacters::Animations3DRow;
using VumoCharacters::Animations3DSet;
using VumoCharacters::Expressions;

class MENU_API Animation3D : public engine::Component {
public:
    struct Entry {
        std::string_view name;
        // Exactly one of the two is set: a single row's slot or a variant set's.
        Animations3DRow* row;
        Animations3DSet* set;
    };

#define DOLBO_CATALOGUE_ROW(name) static inline Animations3DRow name;
#define DOLBO_CATALOGUE_SET(name) static inline Animations3DSet name;
    // The 83 entries, one static each (Animation3D::Standby, ...), from the shared list of names.
    VUMO_CATALOGUE_SLOTS(DOLBO_CATALOGUE_ROW, DOLBO_CATALOGUE_SET)
#undef DOLBO_CATALOGUE_ROW
#undef DOLBO_CATALOGUE_SET

    void Awake() override;
    // Builds every entry anew (silent rows).
    static void BuildCatalogue();
    // The 83 entries in declaration order.
    static std::span<const Entry> Entries();
};

} // namespace PipkinBundle::Menu::MenuHighlights::Dolbo

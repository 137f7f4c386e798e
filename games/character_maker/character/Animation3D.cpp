// The catalogue's build and reset. The rows themselves are the shared catalogue's data
// (framework/presentation/Characters/Catalogue.h); each build makes new rows, so a row held from
// an earlier build is never changed under its holder.
#include "games/character_maker/character/Animation3D.h"

#include "games/character_maker/base/Statics.h"
#include "games/character_maker/character/internal/CatalogueRows.h"

#include "framework/presentation/Characters/Catalogue.h"

#include "engine/io/ProcessState.h"

namespace Dolbo {

namespace {

// Fills and empties the static catalogue entries through the slot list, so neither direction names
// an entry itself. A component's Awake pairs the slots with the shared entries by position and
// hands over its own sound lists. The reset is registered during static initialisation and runs in
// the Objects stage of the game's scope.
const bool kCatalogueReset =
    engine::ProcessState::Register(kStaticsScope, engine::ProcessState::Stage::Objects,
                                   "character: the animation catalogue", [] { Animation3D::CleanStaticVariables(); });

} // namespace

void Animation3D::Awake() { BuildCatalogue(); }

void Animation3D::BuildCatalogue() {
    (void)kCatalogueReset;
    const auto& slots = catalogue_rows::Slots();
    const auto& entries = VumoCharacters::CatalogueEntries();
    // Looks a list up on this component; the row shares the list.
    const auto sounds = [this](std::string_view field) -> std::shared_ptr<const AudioClipList> {
        return SoundList(field);
    };
    // Pairing is by index, so both lists must keep the same order; the shorter one ends the walk.
    for (size_t i = 0; i < slots.size() && i < entries.size(); ++i) {
        Animations3DSet rows = VumoCharacters::BuildCatalogueRows(entries[i], sounds);
        // A set takes all the rows, a single slot just the front one.
        if (slots[i].set) *slots[i].set = std::move(rows);
        else if (!rows.empty()) *slots[i].row = rows.front();
    }
}

void Animation3D::CleanStaticVariables() {
    for (const auto& slot : catalogue_rows::Slots()) {
        if (slot.set) slot.set->clear();
        else slot.row->reset();
    }
}

std::span<const Animation3D::Entry> Animation3D::Entries() { return catalogue_rows::Slots(); }

std::span<const std::string_view> Animation3D::CatalogueClipNames() { return VumoCharacters::CatalogueClipNames(); }

std::span<const std::string_view> Animation3D::SoundListNames() {
    static const std::vector<std::string_view> kNames = [] {
        std::vector<std::string_view> out;
        for (const auto& f : catalogue_rows::SoundFields()) out.push_back(f.name);
        return out;
    }();
    // The span stays valid because the names live in a function static.
    return kNames;
}

// Finds the member by comparing names in turn.
std::shared_ptr<AudioClipList> Animation3D::SoundList(std::string_view fieldName) const {
    for (const auto& f : catalogue_rows::SoundFields())
        if (f.name == fieldName) return this->*f.field;
    return nullptr;
}

} // namespace Dolbo

// Edition selection: the build's edition, the pick of one edition's content among a scene
// object's entries, and the components that switch objects off or change their mesh by edition.
// The build tools' NullifyContent and RestoreContent take the other editions' entries out of a
// selector before a build and put them back after it.
#pragma once

#include "games/plant_lab/Export.h"

#include "games/plant_lab/base/AppContent.h"

#include "engine/core/Component.h"

#include <string_view>
#include <vector>

namespace engine {
class Mesh;
class Material;
} // namespace engine

namespace Gruvio {

class GAMES_PLANT_LAB_API AppContentSelector : public engine::Component {
public:
    // One entry per edition, set on the scene object.
    std::vector<engine::Ref<AppContent>> contents;

    // This build's edition: GRUVIO_UPDATE.
    static AppContentSelectorEnum GetAppContentType();
    // The edition a build's list of compile symbols names: the longer names are looked for first,
    // since "GRUVIO" is part of them; GRUVIO_UPDATE when none is there.
    static AppContentSelectorEnum DefineSymbolsToAppContentType(std::string_view defineSymbols);

    // The build's edition's entry when it is a T (found on first use and kept); null otherwise.
    template <class T>
    engine::Ref<T> content() {
        return Content().template As<T>();
    }
    engine::Ref<AppContent> Content();

    // Empties every slot whose entry is of another edition than `appContentType` and returns those
    // entries in order, in a list one shorter than `contents` (one entry of the kept edition is
    // expected: with fewer removed, empty places end the list; with none kept, all come back).
    std::vector<engine::Ref<AppContent>> NullifyContent(AppContentSelectorEnum appContentType);
    // Fills the empty slots, in order, with the entries given, in order, until either runs out.
    void RestoreContent(const std::vector<engine::Ref<AppContent>>& newContent);

private:
    engine::Ref<AppContent> _content;
};

// Switches its object off when it wakes unless the build's edition is in the mask.
class GAMES_PLANT_LAB_API AppContentSelectorGODisabler : public engine::Component {
public:
    int contentWhenEnabled = 0;
    void Awake() override;
};

// When it wakes in an edition of its mask, puts its mesh (when set) on the object's mesh filter and
// its material (when set) on the object's renderer.
class GAMES_PLANT_LAB_API AppContentSelectorMeshChanger : public engine::Component {
public:
    int contentWhenEnabled = 0;
    engine::Ref<engine::Mesh> mesh;
    engine::Ref<engine::Material> material;
    void Awake() override;
};

// Marks a product's information as edition-specific; it does nothing in the game.
class GAMES_PLANT_LAB_API AppContentSelectorProductInfoOverride : public engine::Component {};

// The edition an editing tool shows; it does nothing in the game.
class GAMES_PLANT_LAB_API EditorContentSelector : public engine::Component {
public:
    AppContentSelectorEnum appType = AppContentSelectorEnum::GRUVIO_UPDATE;
};

} // namespace Gruvio

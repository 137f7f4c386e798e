// The developer's save harness: ten records, two buttons, a file written whole.
#include "games/inventions/items/SaveWorld.h"

#include "games/kit/scene/DeveloperButtons.h"

#include "engine/core/Debug.h"
#include "engine/io/Paths.h"

#include <exception>
#include <string>

namespace Tinkra::Scripts::Testing {

// Start fills the container and ties two developer buttons to Save and Load, which share the one
// path FilePath gives. Both turn a std::exception into the same logged reason as an ordinary
// failure, so a caller sees a plain false or an empty optional. Load hands its records back and
// leaves the container as it was, so a later Save still writes what the container holds.
SaveWorld::SaveWorld() = default;
// Defined here because the header just forward-declares DeveloperButtons, and unique_ptr needs the
// whole type to delete it.
SaveWorld::~SaveWorld() = default;

std::filesystem::path SaveWorld::FilePath() { return engine::Paths::persistentDataPath() / kFileName; }

void SaveWorld::Start() {
    container.testObjects.assign(kRecords, TestSaveObject{"jkgdsahfhfasjkl", 12, {}});
    // The callbacks capture this, so the buttons must not outlive the component; OnDestroy drops
    // them.
    m_Buttons = std::make_unique<GamesKit::DeveloperButtons>(
        kPage, std::vector<GamesKit::DeveloperButtons::Button>{{"Save", {10, 10, 100, 60}, [this] { Save(); }},
                                                               {"Load", {150, 10, 100, 60}, [this] { Load(); }}});
}

void SaveWorld::OnDestroy() { m_Buttons.reset(); }

bool SaveWorld::Save() {
    engine::Debug::Log("Save");
    std::string why;
    bool saved = false;
    try {
        saved = container.Save(FilePath(), &why);
    } catch (const std::exception& e) {
        why = e.what();
    }
    if (!saved) engine::Debug::LogError("SaveWorld: the test records were not saved: " + why);
    return saved;
}

std::optional<TestSaveObjectContainer> SaveWorld::Load() {
    engine::Debug::Log("Load");
    std::string why;
    std::optional<TestSaveObjectContainer> loaded;
    try {
        loaded = TestSaveObjectContainer::Load(FilePath(), &why);
    } catch (const std::exception& e) {
        why = e.what();
    }
    if (!loaded) {
        engine::Debug::LogError("SaveWorld: no test records read: " + why);
        return loaded;
    }
    engine::Debug::Log("Count: " + std::to_string(loaded->testObjects.size()));
    for (const auto& o : loaded->testObjects)
        engine::Debug::Log("Object: " + o.name + " Value: " + std::to_string(o.someValue));
    return loaded;
}

} // namespace Tinkra::Scripts::Testing

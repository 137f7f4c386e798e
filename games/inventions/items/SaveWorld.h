// SaveWorld: the developer's save harness. When it starts it holds ten test records (each
// "jkgdsahfhfasjkl", 12) and, in developer mode only, puts two buttons on its developer page:
// "Save" writes them as XML to the persistent data folder's "testSave.xml" (whole or not at all),
// "Load" reads that file back and logs what it holds. A file it cannot write or read, or one of
// another type, is logged; nothing reaches the frame.
#pragma once

#include "games/inventions/Export.h"

#include "games/inventions/kit/TestSaveObjects.h"

#include "engine/core/Component.h"

#include <filesystem>
#include <memory>
#include <optional>

namespace GamesKit {
class DeveloperButtons;
}

namespace Tinkra::Scripts::Testing {

class GAMES_INVENTIONS_API SaveWorld : public engine::Component {
public:
    static constexpr const char* kFileName = "testSave.xml";
    static constexpr const char* kPage = "Test save";
    static constexpr int kRecords = 10;

    TestSaveObjectContainer container;

    SaveWorld();
    ~SaveWorld() override;

    static std::filesystem::path FilePath();
    // The buttons' work: false (logged) when the file could not be written.
    bool Save();
    // The records read back (logged), or none (logged why).
    std::optional<TestSaveObjectContainer> Load();
    // The developer page's buttons; none outside developer mode.
    const GamesKit::DeveloperButtons* buttons() const { return m_Buttons.get(); }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    std::unique_ptr<GamesKit::DeveloperButtons> m_Buttons;
};

} // namespace Tinkra::Scripts::Testing

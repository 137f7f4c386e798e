// The content descriptions of the nine hosted games, by the names the submodule map and the
// authored descriptions use ("Wispen.ContentInfo", ...). Until a game is built they add nothing
// to AssetBundlesContentInfo and the game shows its placeholder scene; when a game's own folder
// is built it takes its description over (with the game's activation hooks) and its line here
// goes.
//
// The character maker's description is its own: it plays in portrait, from the hook before its
// bundles load to the hook after its content was unloaded.
#pragma once

#include "hosting/project/ContentInfo.h"

#include <functional>

#define PIPKIN_GAME_CONTENT_INFO(Game)                                                                                 \
    namespace Game {                                                                                                   \
    class ContentInfo : public PipkinApp::Content::AssetBundlesContentInfo {};                                         \
    }

PIPKIN_GAME_CONTENT_INFO(Wispen) // the ghost house
PIPKIN_GAME_CONTENT_INFO(Tinkra) // the inventions workshop
PIPKIN_GAME_CONTENT_INFO(Feldra) // the nature sandbox
PIPKIN_GAME_CONTENT_INFO(Maroki) // the sushi restaurant

#undef PIPKIN_GAME_CONTENT_INFO

// The animal doctor's description: its game hands in what entering and leaving do (the game's own
// folder may not include the shell's description, nor the shell the game); without the game built
// in, the hooks are empty and the game stands as its placeholder.
namespace Pawlo { // the animal doctor
class HOSTING_API ContentInfo : public PipkinApp::Content::AssetBundlesContentInfo {
public:
    static inline std::function<void()> willActivate, didDeactivate;
    void OnWillActivateContent() override;
    void OnDidDeactivateContent() override;
};
} // namespace Pawlo

// The elements lab's description, with its game's hooks in the same way.
namespace Zintra { // the elements lab
class HOSTING_API ContentInfo : public PipkinApp::Content::AssetBundlesContentInfo {
public:
    static inline std::function<void()> willActivate, didDeactivate;
    void OnWillActivateContent() override;
    void OnDidDeactivateContent() override;
};
} // namespace Zintra

// The cooking kitchen's description, with its game's hooks in the same way.
namespace Brasko { // the cooking kitchen
class HOSTING_API ContentInfo : public PipkinApp::Content::AssetBundlesContentInfo {
public:
    static inline std::function<void()> willActivate, didDeactivate;
    void OnWillActivateContent() override;
    void OnDidDeactivateContent() override;
};
} // namespace Brasko

// The plant lab's description, with its game's hooks in the same way (after its bundles have loaded
// and after its content was unloaded).
namespace Gruvio { // the plant lab
class HOSTING_API ContentInfo : public PipkinApp::Content::AssetBundlesContentInfo {
public:
    static inline std::function<void()> didActivate, didDeactivate;
    void OnDidActivateContent() override;
    void OnDidDeactivateContent() override;
};
} // namespace Gruvio

namespace Dolbo { // the character maker
class HOSTING_API ContentInfo : public PipkinApp::Content::AssetBundlesContentInfo {
public:
    void OnWillActivateContent() override;
    void OnDidDeactivateContent() override;
};
} // namespace Dolbo

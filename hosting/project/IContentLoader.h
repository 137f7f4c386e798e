// IContentLoader: loads and unloads one game's content for the project navigator, reporting each
// stage through its events and ending every failure as an error kind and a message (nothing is
// thrown). ContentLoaderError lists the kinds; the loader never produces LoadingCancelled.
#pragma once

#include "hosting/Export.h"

#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/core/Routine.h"

#include <ostream>
#include <string>

namespace PipkinApp::Content {

enum class ContentLoaderError {
    None = 0,
    LoadingCancelled = 1,
    NoWifi = 2,
    NoInternet = 3,
    UnknownError = 4,
    RunOutOfDiskSpace = 5
};

// The member name ("NoWifi").
HOSTING_API const char* ToString(ContentLoaderError error);
// A failed test's message names the value (GoogleTest's printer looks for PrintTo).
inline void PrintTo(ContentLoaderError error, std::ostream* os) { *os << ToString(error); }

class IContentLoader {
public:
    virtual ~IContentLoader() = default;

    engine::Event<IContentLoader&> ContentLoaderWillLoadContent;
    engine::Event<IContentLoader&, bool> ContentLoaderDidLoadContent;
    engine::Event<IContentLoader&> ContentLoaderWillLoadMainScene;
    engine::Event<IContentLoader&, bool> ContentLoaderDidLoadMainScene;
    engine::Event<IContentLoader&> ContentLoaderWillUnloadContent;
    engine::Event<IContentLoader&, bool> ContentLoaderDidUnloadContent;

    virtual ContentLoaderError Error() const = 0;
    virtual const std::string& ErrorMessage() const = 0;
    // Routines that nest their waits on `runner`.
    virtual engine::Routine Load(engine::Ref<engine::Component> runner) = 0;
    virtual engine::Routine Unload(engine::Ref<engine::Component> runner) = 0;
    // Lets go of what the load holds.
    virtual void Release() = 0;
};

} // namespace PipkinApp::Content

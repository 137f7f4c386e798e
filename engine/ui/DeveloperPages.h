// DeveloperPages: where the layers below the developer overlay put their developer pages. A
// page is a name and a body of ImGui calls (no Begin or End of its own). While the overlay hosts
// the pages it lists them beside its own and draws the chosen one inside its window; with no
// host (a build without the overlay's tools) each page is drawn as an ImGui window of its own,
// so a page never depends on the layer that shows it.
#pragma once

#include "engine/ui/Export.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {

class ENGINE_UI_API DeveloperPages {
public:
    struct Page {
        int id = 0;
        std::string name;
        std::function<void()> body;
    };

    // Adds a page (developer mode or not; nothing is drawn while the developer GUI is off).
    // Returns an id for Remove.
    static int Add(std::string name, std::function<void()> body);
    static void Remove(int id);
    // The pages in the order they were added.
    static std::vector<Page> pages();
    // Grows whenever a page is added or removed, so a host can tell that its list is stale.
    static int revision();

    // A host draws the pages itself: the pages' own windows then stay away.
    static void SetHosted(bool hosted);
    static bool hosted();
};

} // namespace engine

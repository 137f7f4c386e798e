// The window: opened while the built-in resources load, as the device the command line names,
// after which the code pages the start no longer needs are let go.
#include "app/main/MainWindow.h"

#include "framework/core/Resources/ResourceMap.h"

#include "engine/core/Resources.h"
#include "engine/input/DeviceProfile.h"
#include "engine/io/CodePages.h"
#include "engine/render/Window.h"

#include <cstdio>
#include <string>
#include <thread>
#include <utility>

namespace PipkinMain {

engine::Window* OpenMainWindow(const Options& options) {
    // The built-in resources and their resource map (the largest table the start reads) load on a
    // worker while the window and its GL context are made.
    engine::Resources::Prefetch([] { (void)VumoCore::Resources::ResourceMap::Instance(); });

    engine::WindowSettings settings;
    settings.headless = options.headless;
    settings.orientation =
        options.portrait ? engine::WindowOrientation::Portrait : engine::WindowOrientation::Landscape;
    // A device profile gives the window its size; one that cannot be read was reported, and the
    // app runs as the default device.
    const engine::DeviceProfile device =
        options.device.empty() ? engine::DeviceProfile::Default() : engine::DeviceProfile::Load(options.device);
    if (device.width && device.height) {
        settings.width = *device.width;
        settings.height = *device.height;
    }
    if (options.portrait) std::swap(settings.width, settings.height);
    std::string error;
    engine::Window* window = engine::Window::Create(settings, &error);
    if (!window) {
        (void)engine::Resources::IsAvailable(); // lets the worker finish before the process ends
        std::fprintf(stderr, "pipkin: could not open the window: %s\n", error.c_str());
        if (!options.headless)
            std::fprintf(stderr, "pipkin: to run without a display, ask for it: pipkin --headless --frames 120 "
                                 "--screenshot shot.png\n");
        return nullptr;
    }
    engine::DeviceProfile::Apply(device);

    // Loading the GL driver (a software one brings a whole compiler) and the start so far touched
    // code pages all over the libraries, which stay mapped though most never run again: about a
    // quarter of the process's memory. Only the code that runs from here on is faulted back in.
    // On a thread of its own: the first frame need not wait the few milliseconds it takes.
    std::thread([] { (void)engine::ReleaseCodePages(); }).detach();
    return window;
}

} // namespace PipkinMain

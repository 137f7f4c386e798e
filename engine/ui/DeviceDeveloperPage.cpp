// DeviceDeveloperPage: the page's body in ImGui calls and its one-line facts.
#include "engine/ui/DeviceDeveloperPage.h"

#include "engine/core/QualitySettings.h"
#include "engine/input/DeviceProfile.h"
#include "engine/input/Screen.h"
#include "engine/input/SystemInfo.h"
#include "engine/io/ProcessState.h"
#include "engine/ui/DeveloperPages.h"

#include <imgui.h>

#include <cstdio>

namespace engine {

namespace {

// Id of the added page, -1 while there is none. DeveloperPages numbers its pages from 1, so any
// value of 0 or more means the page is in its list.
int g_DevicePageId = -1;

void SubmitDevicePage() {
    // Passed unformatted, so a percent sign in a device name is drawn as it is and not read as a
    // format.
    ImGui::TextUnformatted(DeviceDeveloperPage::Summary().c_str());
    ImGui::Separator();
    const std::string& current = DeviceProfile::current().name;
    // EndCombo belongs only to a BeginCombo that returned true, hence its place inside the block.
    if (ImGui::BeginCombo("Device", current.c_str())) {
        for (const std::string& name : DeviceProfile::ShippedNames())
            if (ImGui::Selectable(name.c_str(), name == current)) DeviceDeveloperPage::ChooseDevice(name);
        ImGui::EndCombo();
    }
    const std::vector<std::string> levels = QualitySettings::names();
    const int level = QualitySettings::GetQualityLevel();
    if (ImGui::BeginCombo("Quality", levels[static_cast<size_t>(level)].c_str())) {
        for (size_t i = 0; i < levels.size(); ++i)
            if (ImGui::Selectable(levels[i].c_str(), static_cast<int>(i) == level))
                QualitySettings::SetQualityLevel(static_cast<int>(i));
        ImGui::EndCombo();
    }
    int samples = QualitySettings::antiAliasing();
    const int choices[] = {0, 2, 4, 8};
    // Each button starts with SameLine, so the row continues on the line of the Quality combo. The
    // sample count was read before the loop, so a click shows as chosen on the next frame.
    for (int c : choices) {
        ImGui::SameLine();
        char label[24];
        // With c = 4 the label is "4x"; with 0 the format is plain "off" and the extra argument is
        // ignored. ImGui also tells the buttons apart by these labels, so they must differ.
        std::snprintf(label, sizeof label, c ? "%dx" : "off", c);
        if (ImGui::RadioButton(label, samples == c)) QualitySettings::SetAntiAliasing(c);
    }
}

} // namespace

void DeviceDeveloperPage::Install() {
    if (g_DevicePageId >= 0) return;
    g_DevicePageId = DeveloperPages::Add("Device", &SubmitDevicePage);
}

void DeviceDeveloperPage::ChooseDevice(const std::string& name) { DeviceProfile::Apply(DeviceProfile::Load(name)); }

std::string DeviceDeveloperPage::Summary() {
    const DeviceProfile& p = DeviceProfile::current();
    const Rect safe = Screen::safeArea();
    char text[512];
    // snprintf cuts the text to fit the 512 bytes and still ends it with a null, so a very long
    // device name loses the last facts.
    std::snprintf(text, sizeof text,
                  "device %s\nscreen %d x %d at %.0f dpi, safe area %.0f,%.0f %.0f x %.0f\n"
                  "memory %d MB + %d MB graphics (%s)\nquality %s, screen samples %d, shadows %s, particles x%.2f%s",
                  p.name.c_str(), Screen::width(), Screen::height(), static_cast<double>(Screen::dpi()),
                  static_cast<double>(safe.x), static_cast<double>(safe.y), static_cast<double>(safe.width),
                  static_cast<double>(safe.height), SystemInfo::systemMemorySize(), SystemInfo::graphicsMemorySize(),
                  ToString(p.memoryClass),
                  QualitySettings::names()[static_cast<size_t>(QualitySettings::GetQualityLevel())].c_str(),
                  QualitySettings::antiAliasing(), ToString(QualitySettings::shadows()),
                  static_cast<double>(QualitySettings::maxParticlesFactor()),
                  QualitySettings::lowMemoryMeshes() ? ", low-memory meshes" : "");
    return text;
}

} // namespace engine

namespace {
// The pages' own reset empties their list at this same stage. Without forgetting the id here too,
// Install would take the page for present and never add it again.
const bool kDevicePageReset = engine::ProcessState::Register(
    engine::ProcessState::Stage::Services, "engine: device developer page", [] { engine::g_DevicePageId = -1; });
} // namespace

// Desktop DeviceFacts, read from the running system on every call:
//   manufacturer, brand, board, hardware  the firmware's names (/sys/class/dmi/id: sys_vendor,
//                                         board_vendor, board_name, product_name), where readable
//                                         and not a vendor's placeholder ("To Be Filled By O.E.M.")
//   architecture, system version          uname: the machine ("x86_64") and the kernel release
//   memory                                /proc/meminfo (MemTotal, MemAvailable); low when less
//                                         than a tenth is available
//   language, country                     the desktop's locale (the localization plug-in's answer)
//   time zone                             TZ when it names a zone, else /etc/timezone, else the
//                                         zone /etc/localtime links to
//   installed packages                    this app's identifier and the package names listed,
//                                         comma-separated, in the environment variable
//                                         PIPKIN_INSTALLED_APPS (the desktop has no app registry)
#include "platform/DeviceFacts.h"

#include "platform/Localization.h"

#include "engine/core/Application.h"

#include <nlohmann/json.hpp>
#include <sys/utsname.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace platform::vumodeviceinfo {

namespace {

std::string Trim(std::string s) {
    auto notSpace = [](unsigned char c) { return !std::isspace(c); };
    s.erase(s.begin(), std::find_if(s.begin(), s.end(), notSpace));
    s.erase(std::find_if(s.rbegin(), s.rend(), notSpace).base(), s.end());
    return s;
}

std::string FirstLine(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::string line;
    if (!in || !std::getline(in, line)) return {};
    return Trim(line);
}

std::string Dmi(const char* field) {
    std::string value = FirstLine(std::filesystem::path("/sys/class/dmi/id") / field);
    std::string lower = value;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    for (const char* placeholder : {"to be filled", "system manufacturer", "system product name", "default string",
                                    "not applicable", "not specified", "o.e.m.", "none"})
        if (lower.find(placeholder) != std::string::npos) return {};
    return value;
}

std::int64_t MemInfo(const char* key) {
    std::ifstream in("/proc/meminfo");
    std::string line;
    const std::string prefix = std::string(key) + ":";
    while (std::getline(in, line)) {
        if (line.rfind(prefix, 0) != 0) continue;
        std::istringstream fields(line.substr(prefix.size()));
        long long kib = -1;
        if (fields >> kib && kib >= 0) return static_cast<std::int64_t>(kib) * 1024;
        return -1;
    }
    return -1;
}

// "de-DE" gives ("de", "DE"); "zh-Hant-TW" gives ("zh", "TW").
std::pair<std::string, std::string> LocaleParts() {
    std::string identifier;
    try {
        auto record =
            nlohmann::json::parse(platform::VumoLocalization::Localization::_VumoLocalization_currentLocaleJson());
        identifier = record.value("localeIdentifier", std::string());
    } catch (const std::exception&) {
        return {};
    }
    std::vector<std::string> parts;
    std::stringstream ss(identifier);
    for (std::string part; std::getline(ss, part, '-');) parts.push_back(part);
    if (parts.empty()) return {};
    // The region is the last part when it is two letters or three digits (a script is four letters).
    std::string region = parts.size() > 1 ? parts.back() : std::string();
    const bool letters = region.size() == 2 && std::all_of(region.begin(), region.end(), ::isalpha);
    const bool digits = region.size() == 3 && std::all_of(region.begin(), region.end(), ::isdigit);
    if (!letters && !digits) region.clear();
    return {parts.front(), region};
}

class DeviceFactsDesktop final : public IDeviceFacts {
public:
    std::string getManufacturer() override { return Dmi("sys_vendor"); }
    std::string getBoard() override { return Dmi("board_name"); }
    std::string getHardware() override { return Dmi("product_name"); }
    std::string getBrand() override {
        std::string brand = Dmi("board_vendor");
        return brand.empty() ? Dmi("sys_vendor") : brand;
    }
    std::string getArchitecture() override {
        struct utsname u {};
        return ::uname(&u) == 0 ? std::string(u.machine) : std::string();
    }
    std::int64_t totalMemory() override { return MemInfo("MemTotal"); }
    std::int64_t availableMemory() override { return MemInfo("MemAvailable"); }
    std::string isLowMemory() override {
        const std::int64_t total = totalMemory(), available = availableMemory();
        if (total <= 0 || available < 0) return {};
        return available * 10 < total ? "true" : "false";
    }
    std::string getLanguage() override { return LocaleParts().first; }
    std::string getCountry() override { return LocaleParts().second; }
    std::string getOSVersion() override {
        struct utsname u {};
        return ::uname(&u) == 0 ? std::string(u.release) : std::string();
    }
    std::string getTimeZone() override {
        if (const char* tz = std::getenv("TZ");
            tz && *tz && *tz != ':' && std::string(tz).find('/') != std::string::npos)
            return tz;
        if (std::string zone = FirstLine("/etc/timezone"); !zone.empty()) return zone;
        std::error_code ec;
        auto target = std::filesystem::read_symlink("/etc/localtime", ec).string();
        if (!ec) {
            const std::string marker = "zoneinfo/";
            if (auto at = target.find(marker); at != std::string::npos) return target.substr(at + marker.size());
        }
        return {};
    }
    std::vector<std::string> installedPackages() override {
        std::vector<std::string> packages{engine::Application::identifier()};
        const char* list = std::getenv("PIPKIN_INSTALLED_APPS");
        std::stringstream ss(list ? list : "");
        for (std::string name; std::getline(ss, name, ',');)
            if (name = Trim(name); !name.empty()) packages.push_back(name);
        return packages;
    }
};

} // namespace

std::shared_ptr<IDeviceFacts> MakePlatformDeviceFacts() { return std::make_shared<DeviceFactsDesktop>(); }

} // namespace platform::vumodeviceinfo

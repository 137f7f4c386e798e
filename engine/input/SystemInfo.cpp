// SystemInfo: the desktop's answers from /sys, /proc, /etc/os-release, uname and sysconf, and the
// stand-in device identifier kept through AtomicFile in the persistent data folder.
#include "engine/input/SystemInfo.h"

#include "engine/core/Debug.h"
#include "engine/io/AsciiText.h"
#include "engine/io/AtomicFile.h"
#include "engine/io/Paths.h"
#include "engine/io/ProcessState.h"

#include <sys/utsname.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <optional>
#include <random>
#include <thread>

namespace engine {

namespace {

// An empty optional means the fact has not been asked for yet; the first query fills it, and a
// setter fills it too, so the system is then not read at all. The three plain fields have no
// system source and hold their start values until a setter runs.
struct Facts {
    std::optional<std::string> deviceModel, deviceName, operatingSystem, deviceId;
    std::optional<int> memory, processors;
    std::string graphicsDeviceName;
    int maxTextureSize = 0;
    int graphicsMemory = 0;
};

// A function-local static is built on the first call, so static initialisers in other source files
// may use it whatever order they run in.
Facts& F() {
    static Facts f;
    return f;
}

// A file that cannot be opened gives the same empty string as a blank first line, so callers test
// for emptiness alone.
std::string FirstLine(const char* path) {
    std::ifstream in(path);
    std::string line;
    if (in) std::getline(in, line);
    return std::string(TrimSpace(line));
}

std::string ReadModel() {
    std::string vendor = FirstLine("/sys/class/dmi/id/sys_vendor");
    std::string product = FirstLine("/sys/class/dmi/id/product_name");
    // The second trim removes the joining space when one part is missing: an empty vendor and "X1"
    // give " X1", then "X1"; two empty parts give "", which selects the fallback.
    std::string model(TrimSpace(vendor + " " + product));
    return model.empty() ? "Linux PC" : model;
}

std::string ReadOperatingSystem() {
    std::string os = "Linux";
    utsname u{};
    if (uname(&u) == 0) os = std::string(u.sysname) + " " + u.release;
    std::ifstream in("/etc/os-release");
    for (std::string line; std::getline(in, line);) {
        // Searching backwards from position 0 can match only at the start of the line, which makes
        // this a prefix test; the 12 below is the prefix's length.
        if (line.rfind("PRETTY_NAME=", 0) != 0) continue;
        std::string name = line.substr(12);
        if (name.size() >= 2 && (name.front() == '"' || name.front() == '\'')) name = name.substr(1, name.size() - 2);
        if (!name.empty()) os += " (" + name + ")";
        break;
    }
    return os;
}

// Accepts exactly the form NewIdentifier makes, so upper-case digits or a shortened file count as
// damaged.
bool IsIdentifier(const std::string& s) {
    return s.size() == 32 &&
           std::all_of(s.begin(), s.end(), [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

std::string NewIdentifier() {
    // Two draws, one shifted into the upper 32 bits, fill the generator's 64-bit seed.
    std::random_device rd;
    std::mt19937_64 gen((static_cast<uint64_t>(rd()) << 32) ^ rd());
    static const char* hex = "0123456789abcdef";
    std::string id(32, '0');
    for (auto& c : id) c = hex[gen() & 15];
    return id;
}

std::string LoadOrMakeIdentifier() {
    auto path = Paths::persistentDataPath() / "device_id";
    std::string bytes;
    // A failed read leads to a new identifier without a warning; the warning is for content that
    // was read but has the wrong form.
    if (AtomicFile::Read(path, bytes)) {
        std::string id(TrimSpace(bytes));
        if (IsIdentifier(id)) return id;
        Debug::LogWarning("[SystemInfo] The saved device identifier is damaged; making a new one.");
    }
    std::string id = NewIdentifier();
    // The added newline is trimmed off again on reading. A failed save is not fatal, because
    // deviceUniqueIdentifier caches what is returned here.
    if (auto r = AtomicFile::Write(path, id + "\n"); !r)
        Debug::LogWarning("[SystemInfo] Could not save the device identifier: " + r.error());
    return id;
}

} // namespace

const std::string& SystemInfo::deviceModel() {
    auto& f = F();
    if (!f.deviceModel) f.deviceModel = ReadModel();
    return *f.deviceModel;
}

const std::string& SystemInfo::deviceName() {
    auto& f = F();
    if (!f.deviceName) {
        // The buffer starts zeroed and its last byte is kept out of the call, so a host name cut
        // off at 255 characters still ends in a zero.
        char host[256] = {};
        f.deviceName =
            gethostname(host, sizeof(host) - 1) == 0 && host[0] ? std::string(host) : std::string("localhost");
    }
    return *f.deviceName;
}

const std::string& SystemInfo::graphicsDeviceName() { return F().graphicsDeviceName; }
int SystemInfo::maxTextureSize() { return F().maxTextureSize; }

int SystemInfo::systemMemorySize() {
    auto& f = F();
    if (!f.memory) {
        long pages = sysconf(_SC_PHYS_PAGES), pageSize = sysconf(_SC_PAGESIZE);
        // Widening before the multiplication keeps the byte count from overflowing a 32-bit long:
        // 4194304 pages of 4096 bytes give 16384 MB. A failed query gives 0, which is cached like
        // a real answer.
        f.memory =
            pages > 0 && pageSize > 0 ? static_cast<int>(static_cast<long long>(pages) * pageSize / (1024 * 1024)) : 0;
    }
    return *f.memory;
}

int SystemInfo::graphicsMemorySize() { return F().graphicsMemory; }

int SystemInfo::processorCount() {
    auto& f = F();
    // The library may answer 0 when it cannot tell, hence the lower bound.
    if (!f.processors) f.processors = std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
    return *f.processors;
}

const std::string& SystemInfo::operatingSystem() {
    auto& f = F();
    if (!f.operatingSystem) f.operatingSystem = ReadOperatingSystem();
    return *f.operatingSystem;
}

const std::string& SystemInfo::deviceUniqueIdentifier() {
    auto& f = F();
    if (!f.deviceId) f.deviceId = LoadOrMakeIdentifier();
    return *f.deviceId;
}

void SystemInfo::SetGraphicsDeviceName(std::string name) { F().graphicsDeviceName = std::move(name); }
void SystemInfo::SetMaxTextureSize(int size) { F().maxTextureSize = std::max(size, 0); }
void SystemInfo::SetDeviceModel(std::string model) { F().deviceModel = std::move(model); }
void SystemInfo::SetSystemMemorySize(int megabytes) { F().memory = std::max(megabytes, 0); }
void SystemInfo::SetGraphicsMemorySize(int megabytes) { F().graphicsMemory = std::max(megabytes, 0); }
void SystemInfo::SetProcessorCount(int count) { F().processors = std::max(count, 1); }

// Replacing the whole object also destroys the cached strings, so references handed out earlier by
// the getters must not be used after this.
void SystemInfo::ResetForTesting() { F() = Facts{}; }

} // namespace engine

namespace {
// The constant exists so that the registration runs during static initialisation.
const bool kSystemInfoReset = engine::ProcessState::Register(
    engine::ProcessState::Stage::Services, "engine: system facts", [] { engine::SystemInfo::ResetForTesting(); });
} // namespace

// Desktop UrlOpener: xdg-open in a child process, without a shell, only for http(s) URLs and
// only while launching is switched on.
#include "platform/UrlOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <string>

extern char** environ;

namespace platform {

namespace {
bool IsWebUrl(const std::string& url) { return url.rfind("https://", 0) == 0 || url.rfind("http://", 0) == 0; }

class UrlOpenerDesktop final : public IUrlOpener {
public:
    bool OpenURL(const std::string& url) override {
        if (!UrlOpener::launchEnabled() || !IsWebUrl(url)) return false;
        std::string program = "xdg-open";
        char* argv[] = {program.data(), const_cast<char*>(url.c_str()), nullptr};
        pid_t pid = 0;
        if (posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ) != 0) return false;
        // xdg-open hands the URL to the browser and returns; reap it so no zombie stays.
        int status = 0;
        waitpid(pid, &status, 0);
        return WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }
};
} // namespace

std::shared_ptr<IUrlOpener> MakePlatformUrlOpener() { return std::make_shared<UrlOpenerDesktop>(); }

} // namespace platform

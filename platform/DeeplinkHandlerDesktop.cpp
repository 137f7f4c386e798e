// Desktop DeeplinkHandler. The launch URL is held in memory. The handover socket is a Unix
// socket in the abstract namespace (no file to leave behind), named after the user's data
// folder, so that each data folder (each PIPKIN_HOME) has its own running app. The running app
// accepts only connections of its own user (SO_PEERCRED); a later launch writes the URL and
// closes, and the running app reads at most MaxUrlBytes of it.
#include "platform/DeeplinkHandler.h"

#include "engine/core/Debug.h"
#include "engine/io/Paths.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <functional>
#include <mutex>

namespace platform::vumodeeplinkhandler {

std::shared_ptr<IDeeplinkHandler>& CurrentDeeplinkHandler();

namespace {

class DeeplinkHandlerDesktop final : public IDeeplinkHandler {
public:
    std::string getDeeplinkURL() override {
        std::lock_guard lock(m_Mutex);
        return m_Url;
    }
    void clearDeeplinkURL() override {
        std::lock_guard lock(m_Mutex);
        m_Url.clear();
    }
    void SetLaunchUrl(std::string url) override {
        std::lock_guard lock(m_Mutex);
        m_Url = std::move(url);
    }

private:
    std::mutex m_Mutex;
    std::string m_Url;
};

int g_Listener = -1;

socklen_t Address(sockaddr_un& address) {
    std::memset(&address, 0, sizeof address);
    address.sun_family = AF_UNIX;
    const std::string folder = engine::Paths::persistentDataPath().string();
    char name[64];
    std::snprintf(name, sizeof name, "pipkin-links-%u-%zx", static_cast<unsigned>(::getuid()),
                  std::hash<std::string>{}(folder));
    // Abstract namespace: a leading zero byte, then the name (not zero-terminated).
    const size_t length = std::strlen(name);
    std::memcpy(address.sun_path + 1, name, length);
    return static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + length);
}

bool SameUser(int fd) {
    ucred credentials{};
    socklen_t size = sizeof credentials;
    return ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &credentials, &size) == 0 && credentials.uid == ::getuid();
}

// Reads one handed-over URL: up to the peer's close, at most MaxUrlBytes, waiting at most a
// moment for the bytes (the sender writes them all at once).
bool ReadUrl(int fd, std::string& url) {
    url.clear();
    char buffer[4096];
    for (;;) {
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, 250) <= 0) return false;
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        if (n == 0) return !url.empty();
        url.append(buffer, static_cast<size_t>(n));
        if (url.size() > DeeplinkHandlerActivity::MaxUrlBytes) return false;
    }
}

} // namespace

bool DeeplinkHandlerActivity::Listen() {
    if (g_Listener >= 0) return true;
    int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) return false;
    sockaddr_un address;
    const socklen_t length = Address(address);
    if (::bind(fd, reinterpret_cast<sockaddr*>(&address), length) != 0 || ::listen(fd, 8) != 0) {
        ::close(fd);
        return false;
    }
    g_Listener = fd;
    return true;
}

void DeeplinkHandlerActivity::StopListening() {
    if (g_Listener >= 0) ::close(g_Listener);
    g_Listener = -1;
}

bool DeeplinkHandlerActivity::IsListening() { return g_Listener >= 0; }

bool DeeplinkHandlerActivity::ReceiveHandedOver() {
    if (g_Listener < 0) return false;
    bool received = false;
    for (;;) {
        int client = ::accept4(g_Listener, nullptr, nullptr, SOCK_CLOEXEC);
        if (client < 0) break;
        std::string url;
        if (!SameUser(client)) {
            engine::Debug::LogWarning("[DeepLink] A link from another user was refused.");
        } else if (!ReadUrl(client, url)) {
            engine::Debug::LogWarning("[DeepLink] A handed-over link was empty, cut short or too long; ignored.");
        } else {
            CurrentDeeplinkHandler()->SetLaunchUrl(url);
            received = true;
        }
        ::close(client);
    }
    return received;
}

bool DeeplinkHandlerActivity::HandOver(const std::string& url) {
    if (url.empty() || url.size() > MaxUrlBytes) return false;
    int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return false;
    sockaddr_un address;
    const socklen_t length = Address(address);
    bool sent = false;
    if (::connect(fd, reinterpret_cast<sockaddr*>(&address), length) == 0) {
        const char* data = url.data();
        size_t left = url.size();
        while (left > 0) {
            ssize_t n = ::send(fd, data, left, MSG_NOSIGNAL);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) break;
            data += n;
            left -= static_cast<size_t>(n);
        }
        sent = left == 0;
    }
    ::close(fd);
    return sent;
}

std::shared_ptr<IDeeplinkHandler> MakePlatformDeeplinkHandler() { return std::make_shared<DeeplinkHandlerDesktop>(); }

} // namespace platform::vumodeeplinkhandler

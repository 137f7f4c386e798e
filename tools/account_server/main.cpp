// account_server: runs the local account service until interrupted.
//   account_server [--port N] [--db FILE] [--flow FILE] [--access-seconds N] [--test-controls]
// Prints "listening on http://127.0.0.1:<port>" once it serves; passcodes appear in its log.
#include "AccountServer.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {
account_server::AccountServer* g_Server = nullptr;
void OnSignal(int) {
    if (g_Server) g_Server->Stop();
}
} // namespace

int main(int argc, char** argv) {
    account_server::Options options;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        auto next = [&]() -> std::string {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "%s needs a value\n", arg.c_str());
                std::exit(2);
            }
            return argv[++i];
        };
        if (arg == "--port") options.port = std::atoi(next().c_str());
        else if (arg == "--db") options.databasePath = next();
        else if (arg == "--flow") options.flowConfigPath = next();
        else if (arg == "--access-seconds") options.accessTokenSeconds = std::atoi(next().c_str());
        else if (arg == "--test-controls") options.testControls = true;
        else {
            std::fprintf(stderr, "usage: account_server [--port N] [--db FILE] [--flow FILE] "
                                 "[--access-seconds N] [--test-controls]\n");
            return 2;
        }
    }
    account_server::AccountServer server(options);
    if (!server.Start()) return 1;
    g_Server = &server;
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    std::printf("listening on http://127.0.0.1:%d\n", server.Port());
    std::fflush(stdout);
    server.Run();
    return 0;
}

// BacktraceClientFactory: the crash-report service's client, disabled in this build: it keeps the
// attributes it is given and sends nothing. Callers that need it before it exists are called
// when it is made (WhenClientInitialized).
#pragma once

#include "app/Export.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace VumoBacktrace {

class IVumoBacktraceClient {
public:
    virtual ~IVumoBacktraceClient() = default;
    virtual std::string& operator[](const std::string& attribute) = 0;
    virtual std::string Get(const std::string& attribute) const = 0;
};

class DisabledBacktraceClient : public IVumoBacktraceClient {
public:
    std::string& operator[](const std::string& attribute) override { return m_Attributes[attribute]; }
    // Empty for an attribute never written.
    std::string Get(const std::string& attribute) const override;

private:
    std::map<std::string, std::string> m_Attributes;
};

class APP_API BacktraceClientFactory {
public:
    static BacktraceClientFactory& Instance();
    void Initialize();
    void WhenClientInitialized(std::function<void(IVumoBacktraceClient&)> callback);
    IVumoBacktraceClient* Client() { return m_Client.get(); }

private:
    std::shared_ptr<IVumoBacktraceClient> m_Client;
    std::vector<std::function<void(IVumoBacktraceClient&)>> m_OnInitialize;
};

// Sets the "environment" attribute ("Production") once the client exists; run after the first scene.
class APP_API AddDefaultAttributes {
public:
    static void RuntimeInitialize();
};

} // namespace VumoBacktrace

// PrivateText: scrubs texts that may leave the device (crash records, exception events) of what
// must never leave it: the configured keys and tokens, e-mail addresses, and the values written
// after "password", "token", "secret" or "key" ("password=...", "\"token\": \"...\"").
#pragma once

#include <string>
#include <vector>

namespace PipkinApp::Bindings {

std::string RedactPrivateText(std::string text, const std::vector<std::string>& secrets);

} // namespace PipkinApp::Bindings

// Test support for the screen layer: a clean engine running from the built package (the real
// view templates, screen configuration and string tables), the screen layer's own state put back
// to its start, a locale chosen by its preferred languages, and a few helpers for log lines.
#pragma once

#include "framework/core/Localization/Locale.h"
#include "framework/core/Localization/LocalizationUtil.h"
#include "framework/core/Platform/PlatformSettingsMultiplexer.h"
#include "framework/core/Platform/PlatformVariantUtil.h"

#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/testing/EngineFixture.h"
#include "engine/ui/CanvasUpdateRegistry.h"
#include "engine/ui/EventSystem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace screens_test {

class ScreensFixture : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::Screen::ResetForTesting();
        engine::Input::ResetForTesting();
        engine::Input::Install();
        engine::CanvasUpdateRegistry::Clear();
        // The platform settings are loaded again from this test's resources.
        VumoPlatform::PlatformSettingsMultiplexer::ResetForTesting();
        VumoPlatform::PlatformVariantUtil::ResetForTesting();
        VumoLocalization::LocalizationUtil::ResetForTesting();
        VumoLocalization::LocalizationUtil::Initialize();
        SetLanguages({"en"});
    }
    void TearDown() override {
        VumoPlatform::PlatformSettingsMultiplexer::ResetForTesting();
        VumoPlatform::PlatformVariantUtil::ResetForTesting();
        VumoLocalization::Locale::ResetCurrentForTesting();
        VumoLocalization::LocalizationUtil::ResetForTesting();
        EngineFixture::TearDown();
        engine::Input::ResetForTesting();
        engine::Screen::ResetForTesting();
    }

    // The current locale, with these preferred languages in order.
    static void SetLanguages(const std::vector<std::string>& identifiers) {
        std::vector<VumoLocalization::Language> languages;
        for (const auto& id : identifiers) languages.emplace_back(id);
        VumoLocalization::Locale::SetCurrent(VumoLocalization::Locale(identifiers.front(), languages));
    }

    std::vector<std::string> Lines(engine::LogType type) const {
        std::vector<std::string> out;
        for (const auto& l : logs)
            if (l.type == type) out.push_back(l.message);
        return out;
    }
};

} // namespace screens_test

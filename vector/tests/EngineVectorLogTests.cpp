// The toolkit's log lines in the engine log.
#include <gtest/gtest.h>

#include "engine/testing/EngineFixture.h"
#include "vector/EngineVectorLog.h"
#include "vector/VectorLog.h"

using namespace VumoVectorGraphics;

class EngineVectorLogTest : public engine::testing::EngineFixture {};

TEST_F(EngineVectorLogTest, ToolkitLinesReachTheEngineLogWithTheirLevelAndTag) {
    EngineVectorLog::Connect();
    // Silences printing for the messages provoked here; the engine log still records them for
    // CountLogs.
    engine::Debug::SetPrintEnabled(false);
    VectorLog::Warning("Shape tessellation failed, skipping...");
    VectorLog::Error("Sprite has more vertices than 16-bit indices can address");
    VectorLog::Write(LogLevel::Info, "read");
    // Disconnecting comes before the last warning, so that line must leave no trace in the engine
    // log, while the three earlier ones stay countable.
    EngineVectorLog::Disconnect();
    VectorLog::Warning("after disconnecting"); // to standard error only
    engine::Debug::SetPrintEnabled(true);
    EXPECT_EQ(CountLogs(engine::LogType::Warning, "[VectorGraphics] Shape tessellation failed, skipping..."), 1);
    EXPECT_EQ(CountLogs(engine::LogType::Error, "[VectorGraphics] Sprite has more vertices"), 1);
    // The toolkit's Info level arrives as the engine's plain Log type.
    EXPECT_EQ(CountLogs(engine::LogType::Log, "[VectorGraphics] read"), 1);
    EXPECT_EQ(CountLogs(engine::LogType::Warning, "after disconnecting"), 0);
}

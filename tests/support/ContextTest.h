#pragma once

#include "engine/core/Context.h"
#include "engine/core/Files.h"
#include "engine/core/Resources.h"
#include "support/ErrorLog.h"

namespace Testing {

// For tests that need the log, the clock or the shipped assets, but no frames.
class ContextTest : public testing::Test {
protected:
    ContextTest() {
        Engine::Log::AddSink(Errors.Sink());
        Engine::Resources::Mount(Engine::ProgramFolder() / "assets");
    }

    ErrorLog Errors;

private:
    Engine::Context _context;
};

} // namespace Testing

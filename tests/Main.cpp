#include "engine/base/Log.h"

#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);

    // The same for every machine: no window, no sound, and nothing beyond the OpenGL that phones have.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("ALSOFT_DRIVERS", "null", 1);
    setenv("MESA_GLES_VERSION_OVERRIDE", "3.0", 1);

    const vetora::Log::Sink failOnError([](vetora::LogLevel level, std::string_view text) {
        if (level == vetora::LogLevel::error)
            ADD_FAILURE() << "logged error: " << text;
        else
            vetora::Log::Print(level, text);
    });
    return RUN_ALL_TESTS();
}

#pragma once

#include "engine/base/Random.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Screen.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/World.h"
#include "support/AnalyticsCapture.h"

#include <gmock/gmock.h>

namespace vetora {

/// A bare world with an empty registry. Register what the test needs, then `Build` from a snippet of content.
class SceneTest : public testing::Test {
protected:
    static constexpr float frameTime = 1.F / 60;

    /// With the real baked content if `baked`, else with only what the test adds.
    explicit SceneTest(bool baked = false);

    /// Adds the snippet's top-level lines as resources, named by their first value. It may be indented as a whole.
    /// Answers the name of the last `object` among them.
    std::string AddContent(std::string_view text);
    /// The same, and instantiates that object.
    Object& Build(std::string_view text);

    void Step(int frames = 1);
    void Run(float seconds);

    /// The scene goes before the members of derived fixtures, whose services its components may use to the last.
    void TearDown() override { world.ClearScene(); }

    /// The game reports much of what happens to analytics; a fixture that reads the events has a capture of its own,
    /// which hides this one.
    AnalyticsCapture anyAnalytics;
    Application application;
    Screen screen;
    Random random{1};
    Resources resources;
    ComponentRegistry registry;
    World world;
};

} // namespace vetora

/*
 * Builds scenes from content text and runs them in frames of a fixed length. The text is expanded
 * with the project's content folder, and its nodes are packed into the test's resources, from
 * which the template is loaded.
 */
#include "support/SceneTest.h"

#include "engine/base/Files.h"
#include "engine/content/Expander.h"
#include "engine/content/Outline.h"
#include "engine/scene/Template.h"
#include "support/Folders.h"

namespace vetora {

SceneTest::SceneTest(bool baked) : resources(baked ? ProgramFolder() + "/content" : "") {}

std::string SceneTest::AddContent(std::string_view text) {
    std::string lastObject;
    for (const Node& node : Expander(ProjectFolder() + "/content").ExpandText(text, "test")) {
        resources.Add(node.Value(0), node.keyword, PackNode(node));
        // With several templates in the text, the last one is what `Build` instantiates.
        if (node.keyword == Template::assetKind)
            lastObject = node.Value(0);
    }
    return lastObject;
}

Object& SceneTest::Build(std::string_view text) {
    return resources.Load<Template>(AddContent(text))->Instantiate();
}

void SceneTest::Step(int frames) {
    for (int i = 0; i < frames; ++i)
        world.Step(frameTime);
}

void SceneTest::Run(float seconds) {
    // Rounded, because a quotient such as 59.999 would lose a frame if it were cut off.
    Step(RoundToInt(seconds / frameTime));
}

} // namespace vetora

/*
 * Runs the bakery on small projects in a temporary folder, with two tiny bakers in place of the
 * real ones, to check what it bakes again and what it refuses. One baker writes a text or a copied
 * file, the other repeats what the first has baked, so together they cover dependencies on
 * variables, files, baked results and code. The output folder lives as long as the fixture, which
 * lets a later run build on an earlier one.
 */
#include "bake/Bakery.h"

#include "engine/base/Files.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

#include <set>

namespace vetora {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// A note with a file depends on that file's content, one without on its text attribute, which is a
// fault when it is missing.
void BakeNote(BakeTask& task) {
    const Node& note = task.Source();
    task.Write(task.Name(), "txt", note.Find("file") ? task.ReadFile(note.Get("file")) : note.Get("text"));
}

void BakeEcho(BakeTask& task) {
    task.Write(task.Name(), "txt", task.ReadBaked(task.Source().Get("of"), "txt"));
}

class Baking : public testing::Test {
protected:
    /// Answers the names that were baked.
    std::set<std::string> Bake() {
        std::set<std::string> baked;
        // Replaces the faults of the run before, so a test sees those of its latest run only.
        faults =
            Bakery(project.Path(), project / "out", {{"note", BakeNote, {"code"}}, {"echo", BakeEcho, {"code"}, 1}})
                .Bake([&](int, int, const std::string& name) { baked.insert(name); });
        return baked;
    }

    void Author(const std::string& file, std::string_view text) const { WriteFile(project / "content/" + file, text); }

    TempFolder project;
    std::vector<std::string> faults;
};

TEST_F(Baking, RedoesOnlyWhatAChangeReaches) {
    Author("words.vet", "let greeting=hello");
    Author("raw.dat", "raw");
    Author("x/notes.vet", "import words\nnote a text=$greeting\nnote b file=raw.dat\necho c of=x/a");
    EXPECT_THAT(Bake(), ElementsAre("x/a", "x/b", "x/c"));
    EXPECT_THAT(Bake(), IsEmpty());

    // The new first line also moves the variable down. Of the notes only a uses it, and c follows
    // because it reads the baked a.
    Author("words.vet", "# Moved down.\nlet greeting=hi");
    EXPECT_THAT(Bake(), ElementsAre("x/a", "x/c"));
    EXPECT_EQ(ReadFile(project / "out/x/c.txt"), "hi");
    Author("raw.dat", "cooked");
    EXPECT_THAT(Bake(), ElementsAre("x/b"));
    WriteFile(project / "code/Baker.cpp", "changed");
    EXPECT_EQ(Bake().size(), 3U);

    Author("x/notes.vet", "note b file=raw.dat");
    EXPECT_THAT(Bake(), IsEmpty());
    EXPECT_THAT(FilesIn(project / "out"), ElementsAre(project / "out/x/b.txt"));
    EXPECT_THAT(faults, IsEmpty());
}

TEST_F(Baking, RefusesBadContentEveryTime) {
    const std::pair<const char*, const char*> cases[] = {
        {"\nnote a", "content/n.vet:2: note needs the attribute \"text\""},
        {"note a file=missing", "content/n.vet:1: cannot read"},
        {"nite a", "content/n.vet:1: \"nite\" is neither"},
        {"note a text=1\nnote a text=2", "content/n.vet:2: note a is already at content/n.vet:1"},
        {"note a text=1\necho a of=a", "a.txt is also baked from"},
        {"note ../a text=1", "cannot lead out"},
    };
    for (const auto& [text, fault] : cases) {
        Author("n.vet", text);
        // The second run finds nothing changed and must still report the fault, so a failed bake
        // may not be remembered as done.
        for (int run = 0; run < 2; ++run) {
            Bake();
            EXPECT_THAT(faults, ElementsAre(HasSubstr(fault)));
        }
    }
}

} // namespace
} // namespace vetora

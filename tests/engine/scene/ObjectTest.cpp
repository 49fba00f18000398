/*
 * Checks how objects are built from indented text, cloned, linked, moved between parents and
 * searched, and how faulty text is refused. Bell gives the content several kinds of field to fill:
 * a number, a link, a list of records and a bound action. The tests follow these links and compare
 * the object or path they reach, while rung tells which bell an action struck.
 */
#include "engine/scene/ContentCheck.h"
#include "engine/scene/Template.h"
#include "support/SceneTest.h"

namespace vetora {
namespace {

using testing::ElementsAre;
using testing::StartsWith;
using testing::ThrowsMessage;

struct Seat {
    Ref<Object> place;
    VETORA_RECORD(Seat, place)
};

class Bell final : public Component {
public:
    void Ring(int times) { rung += times; }

    int rung = 0;
    float size = 1;
    Ref<Bell> twin;
    std::vector<Seat> seats;
    Binding onPull;

    // In the texts below a bare value, as in "Bell 4", goes to size, while the other fields are
    // named.
    VETORA_FIELDS(Component, size, twin, seats, onPull)

    void CheckContent() const override {
        if (size <= 0)
            throw std::runtime_error("a bell needs a size");
    }
};

class Objects : public SceneTest {
protected:
    Objects() {
        registry.Add<Bell>("Bell");
        registry.AddAction("Ring", &Bell::Ring);
    }
};

TEST_F(Objects, ACloneLinksIntoItselfAndKeepsLinksThatLeadOutside) {
    Object& root = Build(R"(
        object Root
          Bell
          object Tower at=1,2,3
            Bell 4 twin=Root
              seats
                - Rope
                - Root
            object Rope active=false
              Bell onPull=Tower.Ring(3)
    )");
    Object& tower = root.Child(0);
    // The copy hangs below its original and keeps its local position: 1,2,3 under 1,2,3 gives
    // 2,4,6.
    Object& copy = tower.Clone(&tower);
    const Bell& bell = copy.Require<Bell>();

    EXPECT_EQ(copy.Position(), Vec3(2, 4, 6));
    EXPECT_EQ(bell.size, 4);
    EXPECT_EQ(bell.twin, root.Get<Bell>());
    EXPECT_EQ(bell.seats.at(0).place, &copy.Child(0));
    EXPECT_EQ(bell.seats.at(1).place, &root);
    EXPECT_FALSE(copy.Child(0).IsActiveSelf());

    // Tower in the copied binding has to mean the copied Tower, even though this Rope is inactive.
    copy.Child(0).Require<Bell>().onPull.Invoke();
    EXPECT_EQ(bell.rung, 3);
    EXPECT_EQ(tower.Require<Bell>().rung, 0);
}

TEST_F(Objects, InstancesArePatchedAndLinkToTheNearestOfAName) {
    Object& yard = Build(R"(
        object tower
          Bell size=2 twin=Small
          object Small
            Bell
        object yard
          instance tower Left
          instance tower Right at=5,0,0
            Bell size=3
            patch Small
              Bell twin=Left/Small
    )");
    const Bell& right = yard.Find("Right")->Require<Bell>();
    EXPECT_EQ(right.size, 3);
    // Both instances hold a Small. The plain name leads to the one in the same instance, the path
    // in the patch to the other.
    EXPECT_EQ(right.twin->GetObject().Path(), "yard/Right/Small");
    EXPECT_EQ(right.twin->twin->GetObject().Path(), "yard/Left/Small");
}

TEST_F(Objects, FaultyContentIsRefusedAndLeavesNothingBehind) {
    // Each text is paired with the start of its message, which gives the line within that text. In
    // the third case b exists, but twin needs a Bell on it.
    const std::pair<const char*, const char*> cases[] = {
        {"object a\n  Gong", "test:2: there is no component \"Gong\""},
        {"object a\n  Bell twin=Nowhere", "test:2: there is no object \"Nowhere\""},
        {"object a\n  object b\n  Bell twin=b", "test:3: a/b has no Bell"},
        {"object a\n  Bell onPull=Ring(x)", "test:2: \"x\" is not a whole number"},
        {"object a\n  Bell onPull=Chime", "test:2: nothing on a or above it offers"},
        {"object a\n  instance a", "test:2: a contains itself"},
        {"object a\n  instance b", "test:2: \"b\" is not the name of any object"},
        {"object a position=1", "test:1: object has no attribute \"position\""},
    };
    for (const auto& fault : cases)
        EXPECT_THAT([&] { Build(fault.first); }, ThrowsMessage<ContentError>(StartsWith(fault.second)));
    EXPECT_TRUE(world.TopLevel().empty());
}

TEST_F(Objects, TheCheckJudgesAnInstancedTemplateWhereItIsUsed) {
    AddContent("object part\n  Bell twin=Hall\nscene s\n  object Hall\n    Bell\n  instance part\nobject b\n  Bell 0");
    EXPECT_THAT(CheckAllContent(), ElementsAre("test:8: a bell needs a size"));
}

TEST_F(Objects, ReparentingKeepsTheChosenPose) {
    Object& parent = Build("object Parent at=1,0,0 turn=0,90,0 scale=2");
    Object& child = Build("object Child at=5,0,0");

    child.SetParent(&parent);
    // The child is 4 along x from the parent. Undoing the quarter turn makes that 4 along z, and
    // undoing scale 2 leaves 2.
    EXPECT_LT(glm::distance(child.LocalPosition(), Vec3(0, 0, 2)), 1e-5F);
    EXPECT_LT(glm::distance(child.Forward(), forwardAxis), 1e-5F);
    EXPECT_EQ(child.Scale(), Vec3(1));
    parent.SetPosition({1, 1, 0});
    EXPECT_LT(glm::distance(child.Position(), Vec3(5, 1, 0)), 1e-5F);

    EXPECT_THROW(parent.SetParent(&child), std::logic_error);
    // Now the local pose stays, so 0,0,2 becomes the position in the world.
    child.SetParent(nullptr, Keep::localPose);
    EXPECT_LT(glm::distance(child.Position(), Vec3(0, 0, 2)), 1e-5F);
}

TEST_F(Objects, SearchesGoDepthFirstWithOrWithoutInactiveOnes) {
    Object& root = Build("object r\n  object a\n    object b active=false\n      Bell 1\n  object c\n    Bell 2");
    // Depth first, b comes before c, but it is inactive and the default search skips it. Once c
    // has index 0, it leads even a search of all.
    EXPECT_EQ(root.GetBelow<Bell>()->size, 2);
    EXPECT_EQ(root.GetBelow<Bell>(Search::all)->size, 1);
    root.Child(1).SetSiblingIndex(0);
    EXPECT_EQ(root.GetAllBelow<Bell>(Search::all).front()->size, 2);
    EXPECT_THROW(root.Child(-1), std::out_of_range);
}

} // namespace
} // namespace vetora

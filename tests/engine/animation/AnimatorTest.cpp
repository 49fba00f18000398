/*
 * Drives an Animator through machines written as indented text and checks the pose of a child
 * object and the order in which states are entered, updated and left. Report, a behaviour placed
 * on states, writes signed state names to a global list, and a reaction stored under such a name
 * then runs from inside that callback. The fixture empties both globals before a test. Make builds
 * the animated object, after which Part reads its pose and Events hands over the list and leaves
 * it empty. Extra machines and clips are added before they are asked for by name.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/AnimationComponents.h"
#include "engine/animation/Clip.h"
#include "engine/animation/Machine.h"
#include "support/LogCapture.h"
#include "support/SceneTest.h"

#include <utility>

namespace vetora {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Report objects are created from machine text and hold no reference to the fixture, so they reach
// the test through globals.
std::vector<std::string> events;
/// Each runs once, when its event is reported.
std::map<std::string, std::function<void(Animator&)>> reactions;

class Report final : public StateBehaviour {
    void OnEnter(Animator& animator, const StateInfo& state) override { Note(animator, "+", state); }
    void OnUpdate(Animator& animator, const StateInfo& state) override {
        if (updates)
            Note(animator, "~", state);
    }
    void OnExit(Animator& animator, const StateInfo& state) override { Note(animator, "-", state); }

    static void Note(Animator& animator, const std::string& sign, const StateInfo& state) {
        events.push_back(sign + std::string(state.name));
        // The entry is taken out before it runs, so a reaction that causes the same event again
        // does not call itself.
        if (auto reaction = reactions.extract(events.back()))
            reaction.mapped()(animator);
    }

    // Off unless the machine text sets it, so most lists hold only enters and exits.
    bool updates = false;

    VETORA_FIELDS(StateBehaviour, updates)
};

class AnimatorTest : public SceneTest {
protected:
    AnimatorTest() {
        RegisterAnimationComponents(registry);
        registry.AddBehaviour<Report>("Report");
        events.clear();
        reactions.clear();
        // slide moves x, circle y and high z, so a position tells which clips take part. State
        // shut has no clip and shows the rest pose. The item starts at -1, which already meets
        // "item < 0", so setting open is enough to leave shut.
        AddContent(R"(
            clip slide length=.5
              move.x Part 0 10
            clip circle length=.5 loop=true
              move.y Part 0 10
            clip high
              move.z Part 8
            machine door
              bool open
              int item -1
              trigger slam
              state shut
                Report
                to opening when open and item < 0
              state opening slide
                Report
                to ajar after=1
              state ajar high
                Report
                to shut when not open fade=.5
              any
                to shut when slam)");
    }

    Animator& Make(const std::string& settings) {
        Object& object = Build("object Thing\n  Animator " + settings + "\n  object Part");
        part = object.Find("Part");
        return object.Require<Animator>();
    }
    Vec3 Part() const { return part->LocalPosition(); }
    static std::vector<std::string> Events() { return std::exchange(events, {}); }

    // Set by Make, so Part() may not be called earlier.
    Ref<Object> part;
};

TEST_F(AnimatorTest, LeavesBeforeItEntersAndReturnsToRest) {
    Animator& door = Make("door");
    Step();
    EXPECT_THAT(Events(), ElementsAre("+shut"));
    door.SetBool("open", true);
    // A tiny step takes the transition but leaves slide almost at its start. After 0.45 of its 0.5
    // seconds x is then 10 * 0.9 = 9.
    door.Step(0.0001F);
    EXPECT_THAT(Events(), ElementsAre("-shut", "+opening"));
    Run(0.45F);
    EXPECT_THAT(Events(), IsEmpty());
    EXPECT_NEAR(Part().x, 9, 0.01F);
    Run(0.1F);
    EXPECT_THAT(Events(), ElementsAre("-opening", "+ajar"));
    // high has no track for x, so x drops from its last value back to rest.
    EXPECT_EQ(Part(), Vec3(0, 0, 8));
    EXPECT_EQ(door.CurrentClip()->Name(), "high");
    Run(3);
    EXPECT_GT(door.CurrentState().normalizedTime, 3);

    door.SetBool("open", false);
    Step();
    EXPECT_THAT(Events(), ElementsAre("-ajar", "+shut"));
    // Halfway through the 0.5 second fade, z lies midway between 8 and the rest value 0.
    Run(0.25F);
    EXPECT_NEAR(Part().z, 4, 0.01F);
    Run(0.3F);
    EXPECT_EQ(Part(), Vec3(0));
}

TEST_F(AnimatorTest, ATriggerWaitsUntilOneTransitionUsesIt) {
    Animator& door = Make("door");
    // The transition from any to shut is not taken while shut is the current state, so slam stays
    // set. Once Play has moved the machine to opening, the next step spends the trigger on the way
    // back.
    door.SetTrigger("slam");
    Step(3);
    EXPECT_THAT(Events(), ElementsAre("+shut"));
    door.Play("opening", 0.5F);
    // Play shows the pose at once, without a step: halfway through slide, x is 5.
    EXPECT_EQ(Part().x, 5);
    Step();
    EXPECT_THAT(Events(), ElementsAre("-shut", "+opening", "-opening", "+shut"));
    EXPECT_FALSE(door.GetBool("slam"));
}

TEST_F(AnimatorTest, SwitchingOffRebindingAndDestroyingFireNoExit) {
    Animator& door = Make("door");
    // Nothing has been entered before the first step, so the list begins with "+ajar" and has no
    // "-shut" ahead of it.
    door.Play("ajar");
    door.GetObject().SetActive(false);
    door.SetInt("item", 4);
    door.SetFloat("undeclared", 0.5F);
    door.GetObject().SetActive(true);
    EXPECT_EQ(Part(), Vec3(0));
    // Switched on again, the machine starts over in its first state, but parameters set while it
    // was off keep their values, even an undeclared one.
    Step();
    EXPECT_EQ(door.GetInt("item"), 4);
    EXPECT_EQ(door.GetFloat("undeclared"), 0.5F);

    door.Play("ajar");
    // Unlike switching off and on, Rebind also returns parameters to their declared values.
    door.Rebind();
    EXPECT_EQ(door.GetInt("item"), -1);
    EXPECT_EQ(Part(), Vec3(0));
    Step();
    door.GetObject().Destroy();
    Step();
    EXPECT_THAT(Events(), ElementsAre("+ajar", "+shut", "-shut", "+ajar", "+shut"));
}

TEST_F(AnimatorTest, BehavioursMayDoAnythingInTheMiddleOfATransition) {
    AddContent("machine other\n  state elsewhere\n    Report");
    // Each reaction runs when shut has been left and opening not yet entered. The first three put
    // another state in place of opening. The nested step of 9 seconds has no effect, or slide
    // would have ended and ajar been reported. Switching off leaves no state entered.
    const std::pair<std::function<void(Animator&)>, std::vector<std::string>> cases[] = {
        {[](Animator& door) { door.Play("ajar"); }, {"-shut", "+ajar"}},
        {[](Animator& door) { door.Rebind(); }, {"-shut", "+shut"}},
        {[](Animator& door) { door.SetMachine(Asset<Machine>("other")); }, {"-shut", "+elsewhere"}},
        {[](Animator& door) { door.Step(9); }, {"-shut", "+opening"}},
        {[](Animator& door) { door.GetObject().SetActive(false); }, {"-shut"}},
    };
    for (const auto& [reaction, expected] : cases) {
        Animator& door = Make("door");
        Step();
        events.clear();
        reactions["-shut"] = reaction;
        door.SetBool("open", true);
        Step(3);
        EXPECT_EQ(Events(), expected);
        world.ClearScene();
    }
}

TEST_F(AnimatorTest, AThrowingBehaviourDoesNotStopTheMachine) {
    const LogCapture log;
    // Report records the event before the reaction throws, and the reaction is used up by then, so
    // the list is complete and one error is logged.
    reactions["-shut"] = [](Animator&) { throw std::runtime_error("oops"); };
    Make("door").SetBool("open", true);
    Run(0.6F);
    EXPECT_THAT(log.errors, ElementsAre(HasSubstr("oops")));
    EXPECT_THAT(Events(), ElementsAre("+shut", "-shut", "+opening", "-opening", "+ajar"));
}

TEST_F(AnimatorTest, ALoopIsLeftOnlyAsItComesRoundAndMayBeEnteredAnew) {
    AddContent(R"(
        machine lungs
          bool go
          state idle circle
            to breath when go after=1
          state breath circle
            Report updates=true
            to breath after=1)");
    // At speed 2 a round of the 0.5 second circle takes 0.25 seconds. The steps reach 1.2 rounds,
    // then 1.6 with go set, which is not enough, then 2.2, where passing 2 lets the machine leave
    // idle.
    Animator& lungs = Make("lungs speed=2");
    lungs.Step(0.3F);
    lungs.SetBool("go", true);
    lungs.Step(0.1F);
    EXPECT_THAT(Events(), IsEmpty());
    lungs.Step(0.15F);
    // This is 1.2 rounds of breath, so one step updates it, leaves it and enters it again.
    lungs.Step(0.3F);
    EXPECT_THAT(Events(), ElementsAre("+breath", "~breath", "-breath", "+breath"));
}

TEST_F(AnimatorTest, BlendsNestLayersAddAndFoldersSupplyClips) {
    AddContent(R"(
        clip fox/high
          move.z Part 80
        clip breathe
          move.z Part 1
        machine pet
          float a
          float b
          state walk
            blend a
              at 0 slide
              at 1
                blend b
                  at -1 circle
                  at 1 high
          layer life
            state breathing breathe)");
    // The folders are tried before the plain name, so "high" means fox/high and moves z by 80, not
    // 8.
    Animator& pet = Make("pet clips=cat,fox");
    pet.SetFloat("a", 0.5F);
    // With a at 0.5 and b at 0, slide weighs 0.5 and circle and high 0.25 each. Lengths blend
    // alike: 0.5 * 0.5 + 0.25 * 0.5 + 0.25 * 1 = 0.625 seconds, of which this is half.
    pet.Step(0.3125F);
    EXPECT_FLOAT_EQ(pet.CurrentState().normalizedTime, 0.5F);
    // x is 0.5 * 5, y is 0.25 * 5, and z is 0.25 * 80 plus the full 1 of the layer.
    EXPECT_LT(glm::distance(Part(), Vec3(2.5F, 1.25F, 21)), 1e-4F);

    pet.SetFloat("a", 7);
    pet.SetFloat("b", 7);
    // A step of zero applies the new parameters without moving time. Values past the last branch
    // hold at that branch.
    pet.Step(0);
    EXPECT_EQ(Part(), Vec3(0, 0, 81));
    EXPECT_EQ(pet.CurrentClip()->Name(), "fox/high");
}

TEST_F(AnimatorTest, RefusesBadMachinesWithTheirLine) {
    const std::pair<std::string, std::string> cases[] = {
        {"  state a", "two states"},         {"  state b nothing", "no clip"},
        {"  int x", "two parameters"},       {"    to nowhere", "no state"},
        {"    to a when y", "no parameter"}, {"    to a when x and", "a condition is"},
        {"    to a x", "expected \"when\""}, {"    to a fade=-1", "not negative"},
        {"    Unknown", "a behaviour"},      {"    Report loud=true", "no field"},
        {"    blend x", "needs a branch"},   {"  layer empty", "needs a state"},
    };
    for (const auto& [line, reason] : cases) {
        // The tested text is the fourth line, and its indentation decides whether it belongs to
        // state a or to the machine. Adding it must succeed, as the error is expected from Load.
        AddContent("machine bad\n  bool x\n  state a\n" + line);
        EXPECT_THAT([&] { resources.Load<Machine>("bad"); },
                    testing::ThrowsMessage<ContentError>(AllOf(HasSubstr(":4: "), HasSubstr(reason))))
            << line;
    }
}

} // namespace

} // namespace vetora

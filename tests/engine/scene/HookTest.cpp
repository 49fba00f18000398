/*
 * Checks the order in which a world calls its components' hooks, and how routines live and die
 * with their owner. Probe adds a line such as "A.frame" to the shared trace and then runs the
 * reaction stored for it, so a test can step in at an exact moment. Routines append their own
 * words to the same trace. A test builds objects from text, moves the world on with Step and
 * compares what has been traced since the last reading.
 */
#include "engine/scene/Routine.h"
#include "engine/scene/SceneLoader.h"
#include "support/LogCapture.h"
#include "support/SceneTest.h"

namespace vetora {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

std::string trace;
/// What to do when a line such as "A.frame" is traced.
std::map<std::string, std::function<void()>> reactions;

class Probe : public Component {
    void Trace(const std::string& hook) const {
        const std::string line = GetObject().Name() + "." + hook;
        trace += (trace.empty() ? "" : " ") + line;
        // extract takes the entry out before the call, so a reaction runs once. The line is
        // already traced, so hooks set off by the reaction come after it.
        if (auto reaction = reactions.extract(line))
            reaction.mapped()();
    }

    void OnCreated() override { Trace("created"); }
    void OnEnabled() override { Trace("enabled"); }
    void OnStarted() override { Trace("started"); }
    void OnFrame() override { Trace("frame"); }
    void OnLateFrame() override { Trace("late"); }
    void OnDisabled() override { Trace("disabled"); }
    void OnDestroyed() override { Trace("destroyed"); }
    void OnAppQuit() override { Trace("quit"); }
};

class EarlyProbe final : public Probe {};

class Hooks : public SceneTest {
protected:
    Hooks() {
        // Both globals outlive a test, so leftovers must go first.
        trace.clear();
        reactions.clear();
        registry.Add<Probe>("Probe");
        registry.Add<EarlyProbe>("EarlyProbe");
        registry.SetOrder({"EarlyProbe"}, {});
    }

    static std::string Traced() { return std::exchange(trace, ""); }

    /// A with the child B, both running.
    Object& StartPair() {
        Object& a = Build("object A\n  Probe\n  object B\n    Probe");
        Step();
        Traced();
        return a;
    }
};

TEST_F(Hooks, RunPhaseByPhaseInTheDeclaredOrder) {
    Build("object A\n  Probe\n  object B\n    EarlyProbe");
    // B comes first although it is the child, because SetOrder puts EarlyProbe ahead. One phase
    // ends for both before the next begins.
    EXPECT_EQ(Traced(), "B.created A.created B.enabled A.enabled");
    Step();
    EXPECT_EQ(Traced(), "B.started A.started B.frame A.frame B.late A.late");
    world.Quit();
    EXPECT_EQ(Traced(), "B.quit A.quit B.disabled A.disabled B.destroyed A.destroyed");
}

TEST_F(Hooks, WaitForTheFirstActivationAndTheEnabledFlag) {
    Object& a = Build("object A active=false\n  Probe enabled=false\n  object B active=false\n    Probe");
    Step();
    a.SetActive(true);
    Step();
    // Creation waits for an active object, not for an enabled component. B is switched off itself
    // and gets no hook, not even when A is destroyed.
    EXPECT_EQ(Traced(), "A.created");

    a.Require<Probe>().SetEnabled(true);
    a.Destroy();
    Step();
    EXPECT_EQ(Traced(), "A.enabled A.disabled A.destroyed");
}

TEST_F(Hooks, AnObjectMaySwitchItselfOffWhileItIsCreated) {
    // The hook runs before Build returns, so a is not bound yet and the object is looked up by
    // name.
    reactions["A.created"] = [&] { world.Find("A")->SetActive(false); };
    Object& a = Build("object A\n  Probe\n  object B\n    Probe");
    Step();
    EXPECT_EQ(Traced(), "A.created");
    a.SetActive(true);
    EXPECT_EQ(Traced(), "B.created A.enabled B.enabled");
}

TEST_F(Hooks, DestructionEndsTheFramesAtOnceAndTheReferencesLater) {
    Object& a = StartPair();
    const Ref<Probe> b = a.Child(0).Get<Probe>();
    reactions["A.frame"] = [&] { a.Destroy(); };
    // In its last hook B can still be reached through the Ref and still hangs below A.
    reactions["B.destroyed"] = [&] { EXPECT_EQ(b->GetObject().Path(), "A/B"); };
    Step();
    EXPECT_EQ(Traced(), "A.frame A.disabled B.disabled A.destroyed B.destroyed");
    EXPECT_FALSE(b);
    EXPECT_THROW(b->IsEnabled(), NullReference);
}

TEST_F(Hooks, AChildCanBeSavedFromADoomedParentAndDyingMayDoomMore) {
    Object& a = StartPair();
    Object& b = a.Child(0);
    a.Destroy();
    // Destroy takes effect in the next Step, so B can still leave and gets its frame, while A gets
    // none.
    b.SetParent(nullptr);
    reactions["A.destroyed"] = [&] { b.Require<Probe>().Destroy(); };
    Step(2);
    EXPECT_EQ(Traced(), "B.frame B.late A.disabled A.destroyed B.disabled B.destroyed");
    EXPECT_THAT(world.TopLevel(), ElementsAre(&b));
    EXPECT_TRUE(b.Components().empty());
}

TEST_F(Hooks, AnExceptionIsLoggedAndTheFrameGoesOn) {
    StartPair();
    reactions["A.frame"] = [] { throw std::runtime_error("oops"); };
    const LogCapture log;
    Step();
    EXPECT_EQ(Traced(), "A.frame B.frame A.late B.late");
    EXPECT_THAT(log.errors, ElementsAre("Probe on A: exception: oops"));
}

TEST_F(Hooks, ASceneReplacesAllButTheSurvivorsOnceItIsReleased) {
    AddContent("scene next\n  object X\n    Probe\n  object Y\n    EarlyProbe");
    Build("object Old\n  Probe");
    Build("object Kept").SurviveSceneLoads();
    Traced();

    SceneLoader loader;
    loader.Begin("next", true);
    loader.Step();
    EXPECT_EQ(loader.Progress(), 0.5F);
    loader.Step();
    loader.Step();
    EXPECT_EQ(loader.Progress(), 1);
    EXPECT_EQ(Traced(), "");

    loader.Release();
    loader.Step();
    // Old goes before anything new is created. Kept has no Probe and leaves no line, so Find has
    // to show that it stayed.
    EXPECT_EQ(Traced(), "Old.disabled Old.destroyed Y.created X.created Y.enabled X.enabled");
    EXPECT_TRUE(world.Find("Kept"));
    EXPECT_FALSE(loader.IsLoading());
}

// The pointer is read each time the condition is tested, so the bool must outlive the routine.
Routine Inner(const bool* go) {
    co_await Until([go] { return *go; });
    trace += "go ";
}

Routine Outer(const bool* go) {
    trace += "begun ";
    co_await EndOfFrame{};
    trace += "end ";
    co_await Seconds{0.49F};
    trace += "waited ";
    co_await Inner(go);
    throw std::runtime_error("oops");
}

Routine SwitchOffAndOn(Object* object) {
    co_await NextFrame{};
    object->SetActive(false);
    // Being on again at once does not help: switching off ends the routine, so it gets no further
    // than the next co_await.
    object->SetActive(true);
    co_await NextFrame{};
    trace += "survived";
}

class Routines : public Hooks {
protected:
    Component& owner = Object::Create("Owner").Add<Component>();
};

TEST_F(Routines, WaitNestAndReportTheirExceptions) {
    bool go = false;
    const AnyRef handle = owner.StartRoutine(Outer(&go));
    EXPECT_EQ(Traced(), "begun ");
    // The wait of 0.49 seconds is not over after these 30 steps, but it is after two more.
    Step(30);
    EXPECT_EQ(Traced(), "end ");
    Step(2);
    EXPECT_EQ(Traced(), "waited ");
    EXPECT_TRUE(handle);

    go = true;
    const LogCapture log;
    Step();
    EXPECT_EQ(Traced(), "go ");
    EXPECT_THAT(log.errors, ElementsAre(HasSubstr("oops")));
    EXPECT_FALSE(handle);
}

TEST_F(Routines, DieWhenStoppedSwitchedOffOrDestroyed) {
    // With go true Inner would not hold Outer back, so a routine left alive would write more than
    // "begun ".
    const bool go = true;
    Component::StopRoutine(owner.StartRoutine(Outer(&go)));
    owner.StartRoutine(SwitchOffAndOn(&owner.GetObject()));
    Step(3);
    owner.StartRoutine(Outer(&go));
    owner.GetObject().Destroy();
    Run(1);
    EXPECT_EQ(Traced(), "begun begun ");
}

} // namespace
} // namespace vetora

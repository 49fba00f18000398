/*
 * Checks the order in which an event calls its listeners and what happens when they join, leave,
 * die or destroy the event during a call. All listeners of a test append to one string, so its
 * characters show who was called and when.
 */
#include "engine/base/Event.h"

#include <gmock/gmock.h>

namespace vetora {
namespace {

// Being Trackable lets an event notice that a listener has died.
struct Listener : Trackable {
    Listener(std::string& heard, char name) : heard(heard), name(name) {}
    void Hear() { heard += name; }
    void Shout() { heard += '!'; }

    std::string& heard;
    char name;
};

TEST(Event, CallsInOrderAndLeavesOneJoinAtATime) {
    std::string heard;
    Listener a(heard, 'a');
    Listener b(heard, 'b');
    Event<> event;
    event.Join(&a, &Listener::Hear);
    event.Join(&b, &Listener::Hear);
    event.Join(&a, &Listener::Hear);
    event.Join(&a, &Listener::Shout);
    // JoinOnce does nothing here, as b has already joined with Hear, whereas Join accepts the
    // repeat from a.
    event.JoinOnce(&b, &Listener::Hear);
    event.Raise();
    EXPECT_EQ(std::exchange(heard, ""), "aba!");

    // Of the two joins, the later one goes: "ab!" remains, not "ba!".
    event.Leave(&a, &Listener::Hear);
    event.Raise();
    EXPECT_EQ(std::exchange(heard, ""), "ab!");

    event.LeaveAll(&a);
    event.Raise();
    EXPECT_EQ(heard, "b");
}

TEST(Event, MayBeChangedAndRaisedAgainWhileRaised) {
    std::string heard;
    Listener leaver(heard, 'l');
    Listener joiner(heard, 'j');
    Listener last(heard, 'z');
    auto dying = std::make_unique<Listener>(heard, 'd');
    Event<> event;
    event.Join(&last, [&] {
        // Ends the recursion, since the nested Raise calls this function again.
        if (!dying)
            return;
        dying.reset();
        event.Leave(&leaver, &Listener::Hear);
        event.Join(&joiner, &Listener::Hear);
        heard += '(';
        event.Raise();
        heard += ')';
    });
    event.Join(dying.get(), &Listener::Hear);
    event.Join(&leaver, &Listener::Hear);
    event.Join(&last, &Listener::Hear);

    event.Raise();
    // The nested call reaches last and the new joiner. The outer one then goes on to last but
    // skips the joiner, who came after it began, as well as the dead and the departed.
    EXPECT_EQ(heard, "(zj)z");
}

TEST(Event, MayBeDestroyedByAListener) {
    std::string heard;
    Listener listener(heard, 'a');
    auto event = std::make_unique<Event<>>();
    // The event is destroyed while its own Raise is still running, which must then return without
    // calling the next listener.
    event->Join(&listener, [&] { event.reset(); });
    event->Join(&listener, &Listener::Hear);
    event->Raise();
    EXPECT_EQ(heard, "");
}

} // namespace
} // namespace vetora

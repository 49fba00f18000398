/*
 * Lets a coroutine run in steps. A `co_await` goes through an `await_transform`, which stores in
 * the promise a test for when the wait is over; Continue asks that test and resumes the coroutine
 * only if it holds.
 */
#include "engine/scene/Routine.h"

#include "engine/scene/Time.h"

#include <utility>

namespace vetora {

using Wait = Routine::promise_type::Wait;

Routine::Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, nullptr)) {}

Routine::~Routine() {
    if (handle)
        handle.destroy();
}

void Routine::Continue(Moment moment) {
    promise_type& promise = handle.promise();
    if (IsDone() || (promise.isWaitOver && !promise.isWaitOver(moment)))
        return;
    handle.resume();
    if (promise.failure)
        std::rethrow_exception(std::exchange(promise.failure, nullptr));
}

Wait Routine::promise_type::await_transform(NextFrame) {
    return await_transform(Seconds{0});
}

Wait Routine::promise_type::await_transform(EndOfFrame) {
    isWaitOver = [](Moment moment) { return moment == Moment::endOfFrame; };
    return {};
}

// The frame test makes even a wait of 0 seconds last until a later frame, which is what
// `NextFrame` builds on.
Wait Routine::promise_type::await_transform(Seconds seconds) {
    isWaitOver = [frame = Time::FrameCount(), end = Time::Elapsed() + seconds.duration](Moment moment) {
        return moment == Moment::frame && Time::FrameCount() > frame && Time::Elapsed() >= end;
    };
    return {};
}

Wait Routine::promise_type::await_transform(const Until& until) {
    isWaitOver = [holds = until.holds](Moment moment) { return moment == Moment::frame && holds(); };
    return {until.holds()};
}

// The outer routine's test drives the inner one, whose first step runs at once. `std::function`
// needs something copyable, hence the shared pointer around a move-only routine.
Wait Routine::promise_type::await_transform(Routine&& inner) {
    isWaitOver = [routine = std::make_shared<Routine>(std::move(inner))](Moment moment) {
        routine->Continue(moment);
        return routine->IsDone();
    };
    return {isWaitOver(Moment::frame)};
}

} // namespace vetora

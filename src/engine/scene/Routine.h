#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>

namespace vetora {

/// What a routine can `co_await`, besides another routine.
struct NextFrame {};
struct EndOfFrame {};
/// Of scaled time.
struct Seconds {
    float duration;
};
/// Asks at once, and then once a frame.
struct Until {
    explicit Until(std::function<bool()> holds) : holds(std::move(holds)) {}
    std::function<bool()> holds;
};

/// The return type of a function that runs over several frames; hand it to `Component::StartRoutine`.
/// Take parameters by value, and never make a capturing lambda a routine: neither would outlive the first wait.
class [[nodiscard]] Routine {
public:
    enum class Moment { frame, endOfFrame };
    class promise_type;

    Routine(Routine&& other) noexcept;
    Routine& operator=(Routine&&) = delete;
    ~Routine();

    bool IsDone() const { return handle.done(); }
    /// Runs on to the next wait, if the present one is over. Passes on an exception that ended the routine.
    void Continue(Moment moment);

private:
    explicit Routine(std::coroutine_handle<promise_type> handle) : handle(handle) {}

    std::coroutine_handle<promise_type> handle;
};

class Routine::promise_type {
public:
    struct Wait {
        bool over = false;

        bool await_ready() const noexcept { return over; }
        void await_suspend(std::coroutine_handle<>) const noexcept {}
        void await_resume() const noexcept {}
    };

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { failure = std::current_exception(); }

    Wait await_transform(NextFrame);
    Wait await_transform(EndOfFrame);
    Wait await_transform(Seconds seconds);
    Wait await_transform(const Until& until);
    Wait await_transform(Routine&& inner);

private:
    friend class Routine;

    /// None before the first step.
    std::function<bool(Moment)> isWaitOver;
    std::exception_ptr failure;
};

} // namespace vetora

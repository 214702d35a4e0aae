#pragma once

#include <functional>
#include <memory>
#include <tuple>
#include <utility>

namespace gobble::mox {

template <class... Args>
class DelayedCall;

/// A function that runs once when its delay has been counted down.
template <>
class DelayedCall<> : public std::enable_shared_from_this<DelayedCall<>> {
public:
    float delay = 0.0f;  // seconds left
    bool isUnscaledTime = false;

    virtual ~DelayedCall() = default;

    /// Returns whether the call is finished. A due call without a function throws.
    virtual bool Update(float aDeltaTime) { return CountDown(aDeltaTime, _process); }

    void SetProcess(std::function<void()> aProcess) { _process = std::move(aProcess); }
    void SetUpdate(bool aIsUnscaledTime) { isUnscaledTime = aIsUnscaledTime; }
    /// From inside a tick this takes effect only after that tick, so the call may still fire in it.
    void Kill();

protected:
    template <class Process, class... Args>
    bool CountDown(float aDeltaTime, Process& aProcess, Args&... aArgs) {
        delay -= aDeltaTime;
        if (delay <= 0.0f) std::exchange(aProcess, nullptr)(aArgs...);
        return delay <= 0.0f;
    }

private:
    std::function<void()> _process;
};

/// A delayed call that keeps the arguments for its function.
template <class... Args>
class DelayedCall : public DelayedCall<> {
public:
    bool Update(float aDeltaTime) override {
        return std::apply([&](Args&... args) { return CountDown(aDeltaTime, _process, args...); }, _args);
    }

    void SetProcess(std::function<void(Args...)> aProcess) { _process = std::move(aProcess); }
    void SetArgumens(Args... aArgs) { _args = std::tuple<Args...>(std::move(aArgs)...); }

private:
    std::function<void(Args...)> _process;
    std::tuple<Args...> _args;
};

}  // namespace gobble::mox

#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <tuple>
#include <utility>

#include <boost/mp11.hpp>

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

    std::tuple<> StoredArguments() { return {}; }

private:
    std::function<void()> _process;
};

namespace detail {

/// The one argument that a delayed call keeps beyond those of the call it derives from.
template <std::size_t N, class Base, class T>
class DelayedCallLevel;

template <class Base, class T>
class DelayedCallLevel<1, Base, T> : public Base {
protected:
    T& Own() { return _arg1; }

private:
    T _arg1{};
};

template <class Base, class T>
class DelayedCallLevel<2, Base, T> : public Base {
protected:
    T& Own() { return _arg2; }

private:
    T _arg2{};
};

template <class Base, class T>
class DelayedCallLevel<3, Base, T> : public Base {
protected:
    T& Own() { return _arg3; }

private:
    T _arg3{};
};

template <class Base, class T>
class DelayedCallLevel<4, Base, T> : public Base {
protected:
    T& Own() { return _arg4; }

private:
    T _arg4{};
};

template <class... Args>
using DelayedCallBase = boost::mp11::mp_apply<DelayedCall, boost::mp11::mp_pop_back<boost::mp11::mp_list<Args...>>>;

template <class... Args>
using DelayedCallLast = boost::mp11::mp_back<boost::mp11::mp_list<Args...>>;

template <class... Args>
using DelayedCallLevelOf = DelayedCallLevel<sizeof...(Args), DelayedCallBase<Args...>, DelayedCallLast<Args...>>;

}  // namespace detail

/// A delayed call that keeps up to four arguments for its function. Each form derives from the form of one argument
/// less; only its own function is called, the ones it inherits stay empty.
template <class... Args>
class DelayedCall : public detail::DelayedCallLevelOf<Args...> {
    using Level = detail::DelayedCallLevelOf<Args...>;
    using Base = detail::DelayedCallBase<Args...>;
    static constexpr std::size_t kArity = sizeof...(Args);

public:
    bool Update(float aDeltaTime) override {
        return std::apply([&](Args&... args) { return this->CountDown(aDeltaTime, _process, args...); },
                          StoredArguments());
    }

    void SetProcess(std::function<void(Args...)> aProcess) { _process = std::move(aProcess); }

    void SetArgumens(Args... aArgs) {
        std::tuple<Args&...> all(aArgs...);
        if constexpr (kArity > 1) SetInheritedArguments(all, std::make_index_sequence<kArity - 1>());
        Level::Own() = std::move(std::get<kArity - 1>(all));
    }

protected:
    std::tuple<Args&...> StoredArguments() {
        return std::tuple_cat(Base::StoredArguments(), std::tuple<detail::DelayedCallLast<Args...>&>(Level::Own()));
    }

private:
    template <std::size_t... I>
    void SetInheritedArguments(std::tuple<Args&...>& aAll, std::index_sequence<I...>) {
        Base::SetArgumens(std::move(std::get<I>(aAll))...);
    }

    std::function<void(Args...)> _process;
};

}  // namespace gobble::mox

#pragma once

#include <cstddef>
#include <tuple>

#include <boost/mp11.hpp>

#include "moxwork/core/MoxEntity.h"

namespace gobble::mox {

template <class... Types>
class MoxNode;

/// An entity as a family sees it. A record whose `RECORD_FIELDS` are all `Ref`s to components serves as a node type
/// too.
template <>
class MoxNode<> {
public:
    Ref<MoxEntity> Entity;

    /// Visits the entity and then each component, in the order of the node's type arguments.
    template <class Visitor>
    void ForEachProperty(Visitor aVisit) {
        aVisit(Entity);
    }

    std::tuple<> Components() const { return {}; }
};

namespace detail {

/// The one component that a node adds to the node it derives from, under the name of its position.
template <std::size_t N, class Base, class T>
class MoxNodeLevel;

template <class Base, class T>
class MoxNodeLevel<1, Base, T> : public Base {
public:
    Ref<T> Component1;

protected:
    Ref<T>& Own() { return Component1; }
    const Ref<T>& Own() const { return Component1; }
};

template <class Base, class T>
class MoxNodeLevel<2, Base, T> : public Base {
public:
    Ref<T> Component2;

protected:
    Ref<T>& Own() { return Component2; }
    const Ref<T>& Own() const { return Component2; }
};

template <class Base, class T>
class MoxNodeLevel<3, Base, T> : public Base {
public:
    Ref<T> Component3;

protected:
    Ref<T>& Own() { return Component3; }
    const Ref<T>& Own() const { return Component3; }
};

template <class Base, class T>
class MoxNodeLevel<4, Base, T> : public Base {
public:
    Ref<T> Component4;

protected:
    Ref<T>& Own() { return Component4; }
    const Ref<T>& Own() const { return Component4; }
};

template <class Base, class T>
class MoxNodeLevel<5, Base, T> : public Base {
public:
    Ref<T> Component5;

protected:
    Ref<T>& Own() { return Component5; }
    const Ref<T>& Own() const { return Component5; }
};

template <class Base, class T>
class MoxNodeLevel<6, Base, T> : public Base {
public:
    Ref<T> Component6;

protected:
    Ref<T>& Own() { return Component6; }
    const Ref<T>& Own() const { return Component6; }
};

template <class... Types>
using MoxNodeBase = boost::mp11::mp_apply<MoxNode, boost::mp11::mp_pop_back<boost::mp11::mp_list<Types...>>>;

template <class... Types>
using MoxNodeLast = boost::mp11::mp_back<boost::mp11::mp_list<Types...>>;

}  // namespace detail

/// An entity and those of its components that a family asks for. Each node derives from the node of all but its last
/// component, so a `MoxNode<A, B>` is also a `MoxNode<A>`.
template <class... Types>
class MoxNode
    : public detail::MoxNodeLevel<sizeof...(Types), detail::MoxNodeBase<Types...>, detail::MoxNodeLast<Types...>> {
    using Level = detail::MoxNodeLevel<sizeof...(Types), detail::MoxNodeBase<Types...>, detail::MoxNodeLast<Types...>>;
    using Base = detail::MoxNodeBase<Types...>;

public:
    template <class Visitor>
    void ForEachProperty(Visitor aVisit) {
        Base::ForEachProperty(aVisit);
        aVisit(Level::Own());
    }

    /// The components in order.
    std::tuple<Ref<Types>...> Components() const {
        return std::tuple_cat(Base::Components(), std::tuple(Level::Own()));
    }
};

}  // namespace gobble::mox

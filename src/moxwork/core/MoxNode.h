#pragma once

#include <tuple>

#include "moxwork/core/MoxEntity.h"

namespace gobble::mox {

/// An entity and those of its components that a family asks for.
/// A record whose `RECORD_FIELDS` are all `Ref`s to components serves as a node type too.
template <class... Types>
struct MoxNode {
    Ref<MoxEntity> Entity;
    std::tuple<Ref<Types>...> Components;

    auto& Component1() { return std::get<0>(Components); }
    auto& Component2() { return std::get<1>(Components); }
    auto& Component3() { return std::get<2>(Components); }
    auto& Component4() { return std::get<3>(Components); }
    auto& Component5() { return std::get<4>(Components); }
    auto& Component6() { return std::get<5>(Components); }

    template <class Visitor>
    void ForEachProperty(Visitor aVisit) {
        aVisit(Entity);
        std::apply([&](auto&... component) { (aVisit(component), ...); }, Components);
    }
};

}  // namespace gobble::mox

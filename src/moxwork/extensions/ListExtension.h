#pragma once

#include <algorithm>
#include <iterator>
#include <utility>

#include "moxwork/utils/MoxRandom.h"

namespace gobble::mox {

/// Forgiving element operations on any indexable list: an element that is not there is the type's default value.
/// Random choices inherit the uneven ends of `MoxRandom::Range`.
class ListExtension {
public:
    template <class List>
    static List Clone(const List& aList) {
        return aList;
    }

    template <class List>
    static typename List::value_type First(const List& aList) {
        return At(aList, 0);
    }

    template <class List>
    static typename List::value_type Last(const List& aList) {
        return At(aList, LastIndex(aList));
    }

    template <class List>
    static typename List::value_type GetRandom(const List& aList) {
        return At(aList, RandomIndex(aList));
    }

    template <class List>
    static typename List::value_type Pop(List& aList, int aIndex) {
        if (!HasIndex(aList, aIndex)) return {};
        typename List::value_type element = std::move(aList[aIndex]);
        aList.erase(aList.begin() + aIndex);
        return element;
    }

    template <class List>
    static typename List::value_type PopFirst(List& aList) {
        return Pop(aList, 0);
    }

    template <class List>
    static typename List::value_type PopLast(List& aList) {
        return Pop(aList, LastIndex(aList));
    }

    template <class List>
    static typename List::value_type PopRandom(List& aList) {
        return Pop(aList, RandomIndex(aList));
    }

    template <class List>
    static void Shuffle(List& aList) {
        for (int i = LastIndex(aList); i > 0; --i) Swap(aList, MoxRandom::Range(0, i), i);
    }

    template <class List>
    static void Swap(List& aList, int aA, int aB) {
        if (aA == aB || !HasIndex(aList, aA) || !HasIndex(aList, aB)) return;
        std::iter_swap(aList.begin() + aA, aList.begin() + aB);
    }

private:
    static int LastIndex(const auto& aList) { return static_cast<int>(aList.size()) - 1; }
    static int RandomIndex(const auto& aList) { return aList.empty() ? -1 : MoxRandom::Range(0, LastIndex(aList)); }
    static bool HasIndex(const auto& aList, int aIndex) { return aIndex >= 0 && aIndex <= LastIndex(aList); }

    template <class List>
    static typename List::value_type At(const List& aList, int aIndex) {
        if (!HasIndex(aList, aIndex)) return {};
        return aList[aIndex];
    }
};

}  // namespace gobble::mox

#pragma once

#include <algorithm>
#include <type_traits>
#include <vector>

#include "moxwork/extensions/ListExtension.h"

namespace gobble::mox {

/// All of `ListExtension` for arrays, plus searching and changing the length.
class MoxArray : public ListExtension {
public:
    template <class T>
    static void Add(std::vector<T>& aArray, std::type_identity_t<T> aValue) {
        aArray.push_back(std::move(aValue));
    }

    template <class T>
    static void RemoveAt(std::vector<T>& aArray, int aIndex) {
        Pop(aArray, aIndex);
    }

    /// Values match by value; pointers and handles by what they point at.
    template <class T>
    static bool Contains(const std::vector<T>& aArray, const std::type_identity_t<T>& aValue) {
        return std::find(aArray.begin(), aArray.end(), aValue) != aArray.end();
    }

    /// -1 when no element satisfies the predicate.
    template <class T, class Predicate>
    static int FindIndex(const std::vector<T>& aArray, Predicate aPredicate) {
        const auto found = std::find_if(aArray.begin(), aArray.end(), aPredicate);
        return found == aArray.end() ? -1 : static_cast<int>(found - aArray.begin());
    }
};

}  // namespace gobble::mox

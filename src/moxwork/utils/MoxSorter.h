#pragma once

#include <algorithm>
#include <utility>
#include <vector>

#include "moxwork/utils/MoxArray.h"

namespace gobble::mox {

/// The directions that `MoxSorter::Sort` takes.
struct MoxSorterOrder {
    static constexpr int ASC = -1;
    static constexpr int DESC = 1;
};

/// One of a sorter's objects, with its key.
template <class T>
struct SorterData {
    SorterData() = default;
    SorterData(T aUserData, float aSortIndex) : sortIndex(aSortIndex), userData(std::move(aUserData)) {}

    float sortIndex = 0.0f;
    T userData{};
};

/// A list that sorts objects by a float key. Positions outside the list are ignored, and read as the default value.
template <class T>
class MoxSorter {
public:
    std::vector<SorterData<T>> list;

    void Add(T aUserData, float aSortIndex) { list.emplace_back(std::move(aUserData), aSortIndex); }
    bool Contains(const T& aUserData) const { return IndexOf(aUserData) >= 0; }
    void Remove(const T& aUserData) { RemoveAt(IndexOf(aUserData)); }
    void RemoveAt(int aIndex) { MoxArray::RemoveAt(list, aIndex); }
    void Clear() { list.clear(); }

    int Count() const { return static_cast<int>(list.size()); }
    T GetAt(int aIndex) const { return HasIndex(aIndex) ? list[aIndex].userData : T{}; }
    T operator[](int aIndex) const { return GetAt(aIndex); }

    void SetIndex(int aIndex, float aSortIndex) {
        if (HasIndex(aIndex)) list[aIndex].sortIndex = aSortIndex;
    }

    void Sort(int aOrder = MoxSorterOrder::ASC) {
        std::ranges::stable_sort(list, [aOrder](const SorterData<T>& a, const SorterData<T>& b) {
            return (aOrder < 0 && a.sortIndex < b.sortIndex) || (aOrder > 0 && a.sortIndex > b.sortIndex);
        });
    }

private:
    bool HasIndex(int aIndex) const { return aIndex >= 0 && aIndex < Count(); }

    int IndexOf(const T& aUserData) const {
        return MoxArray::FindIndex(list, [&](const SorterData<T>& entry) { return entry.userData == aUserData; });
    }
};

}  // namespace gobble::mox

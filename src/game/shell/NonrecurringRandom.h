#pragma once

#include <vector>

namespace gobble::game {

/// Draws every number of a range before any comes again, and never the same one twice in a row.
class NonrecurringRandom {
public:
    /// Both bounds are included.
    NonrecurringRandom(int startNum, int endNum);

    /// Throws for an empty range.
    int GetRandomNumber();
    void FullRangeNumbersList();

private:
    int _startNum;
    int _endNum;
    int _lastIndex = -1;
    std::vector<int> _listNumbersRange;
};

}  // namespace gobble::game

/*
 * Draws from a shrinking pool of the numbers not yet handed out. Each draw removes its number, and
 * the pool is built anew the moment it runs out.
 */
#include "game/shell/NonrecurringRandom.h"

#include "engine/core/Error.h"
#include "engine/core/Random.h"

namespace gobble::game {

NonrecurringRandom::NonrecurringRandom(int startNum, int endNum) : _startNum(startNum), _endNum(endNum) {
    FullRangeNumbersList();
}

int NonrecurringRandom::GetRandomNumber() {
    // Only a range whose end lies below its start gets here, since any other pool is refilled
    // before the previous draw returns.
    if (_listNumbersRange.empty()) throw InvalidOperationError("The range holds no number to draw");
    const auto drawn = _listNumbersRange.begin() + Random::Range(0, static_cast<int>(_listNumbersRange.size()));
    _lastIndex = *drawn;
    _listNumbersRange.erase(drawn);
    // With the range 0 to 2 the third draw empties the pool, so the refill happens here and the
    // fourth call finds numbers waiting.
    if (_listNumbersRange.empty()) FullRangeNumbersList();
    return _lastIndex;
}

void NonrecurringRandom::FullRangeNumbersList() {
    _listNumbersRange.clear();
    for (int number = _startNum; number <= _endNum; ++number) _listNumbersRange.push_back(number);
    const auto count = std::ssize(_listNumbersRange);
    if (_lastIndex >= 0 && _lastIndex < count && count > 1)
        _listNumbersRange.erase(_listNumbersRange.begin() + _lastIndex);
}

}  // namespace gobble::game

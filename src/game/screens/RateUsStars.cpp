/*
 * Fills a row of stars up to the one tapped and reports the rating.
 */
#include "game/screens/RateUsStars.h"

#include "engine/core/Log.h"

namespace gobble::game {

void Star::Open(bool isOpen) {
    OpenContent->SetActive(isOpen);
    CloseContent->SetActive(!isOpen);
    IsOpen = isOpen;
}

void RateUsStars::TapOnStar(int starNumber) {
    Log::Info("Star number: {}", starNumber);
    // Filled before the event, so listeners already find the new StarsCount.
    Fill(starNumber);
    EventRated.Raise(starNumber);
}

void RateUsStars::Fill(int count) {
    // A count of 3 opens indexes 0 to 2.
    for (int i = 0; i < std::ssize(Stars); ++i) Stars[i]->Open(i < count);
    StarsCount = count;
}

}  // namespace gobble::game

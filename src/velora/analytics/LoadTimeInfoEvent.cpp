/*
 * Stamps a record with two start-up times and later writes them to a Firebase event, so they tell
 * when the record was made, not when it was sent.
 */
#include "velora/analytics/LoadTimeInfoEvent.h"

#include "velora/analytics/FirebaseEventBuilder.h"
#include "velora/core/TimeUtils.h"

namespace gobble::velora {

// The members are const, so they can be set only here.
LoadTimeInfoEvent::LoadTimeInfoEvent()
    : ProcessTime(TimeUtils::GetSecondsSinceProcessStarted()),
      ActivityTime(TimeUtils::GetSecondsSinceUnityPlayerActivityCreation()) {}

FirebaseEventBuilder& LoadTimeInfoEvent::AddLoadTimeInfo(FirebaseEventBuilder& builder) const {
    return builder.AddParameter("process_time", static_cast<double>(ProcessTime))
        .AddParameter("activity_time", static_cast<double>(ActivityTime));
}

}  // namespace gobble::velora

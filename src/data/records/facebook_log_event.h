/*
 * Declares a record of two float totals, both starting at 0, and a list of strings, empty at
 * first; FacebookLogEvent adds no logic to the accessors.
 */
#pragma once
#include "data/store/record_macros.h"

namespace data {

#define DATA_FACEBOOK_LOG_EVENT_FIELDS(F)                          \
  F(LIST, std::string, cacheValue, CacheValue, {}, Save, Remote)   \
  F(VALUE, float, adCurrentValue, AdCurrentValue, 0, Save, Remote) \
  F(VALUE, float, adAdnPuechaseCurrentValue, AdAdnPuechaseCurrentValue, 0, Save, Remote)

DATA_DECLARE_ACCESSOR(IFacebookLogEvent, DATA_FACEBOOK_LOG_EVENT_FIELDS);

// Revenue totals and the milestone events already reported.
class FacebookLogEvent final : public IFacebookLogEvent {};

}  // namespace data

#pragma once

#include "engine/system/calendar/date_time.h"

namespace holdout {

/// Told the time whenever a full fetch of the server clock ends. A handler is a component, or
/// derives from `Tracked`.
class IHTTPHandler {
 public:
  virtual ~IHTTPHandler() = default;

  virtual void UpdateTime(DateTime utc) = 0;
};

}  // namespace holdout

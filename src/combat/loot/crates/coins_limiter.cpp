/*
 * Makes the match's coin cap configurable; the running count is not a field.
 */
#include "combat/loot/crates/coins_limiter.h"

#include "engine/content/fields.h"

namespace holdout {

void CoinsLimiter::Describe(Fields<CoinsLimiter>& fields) {
  fields.Add("maxCoinsAmount", &CoinsLimiter::maxCoinsAmount);
}

}  // namespace holdout

// The controller's side of the hall of fame: does a result qualify, and entering it.
#include "core/tavuri.h"

namespace tavuri {

bool TTavuri::ResultQualifies() const {
    return false;
}

void TTavuri::EnterHallOfFame() {}

} // namespace tavuri

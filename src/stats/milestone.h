#pragma once

#include <cstdint>
#include <string>

#include "util/datetime.h"
#include "util/sharedtext.h"

namespace ashtally {

// One row of the milestone list: a moment of a quitter's quit worth a word of encouragement.
// The row refers to its quitter only through the name and e-mail taken when it was made, so
// editing or removing the quitter leaves the row as it is until the next rebuild. All rows of a
// quitter share one copy of each.
struct Milestone {
    SharedText Who;   // the quitter's Name
    SharedText EMail; // the quitter's EMail
    TDateTime When = 0;
    std::string ShortText;  // the expanded template up to the first "|" (or all of it)
    std::string LongText;   // the expanded template after the first "|" (or all of it)
    std::uint8_t Level = 0; // 0 to 4: colour and bold type, and the order of equal moments
};

} // namespace ashtally

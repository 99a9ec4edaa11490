#include "util/sharedtext.h"

namespace ashtally {

const std::string& SharedText::Empty() {
    static const std::string empty;
    return empty;
}

} // namespace ashtally

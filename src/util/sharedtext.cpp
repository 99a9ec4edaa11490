/*
 * Supplies the one empty string that textless holders read, and streams a text's contents.
 */
#include "util/sharedtext.h"

#include <ostream>

namespace ashtally {

const std::string& SharedText::Empty() {
    static const std::string empty;
    return empty;
}

std::ostream& operator<<(std::ostream& out, const SharedText& text) {
    return out << text.Str();
}

} // namespace ashtally

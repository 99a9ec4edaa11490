#pragma once

#include <cstdio>
#include <string>

#include "util/datetime.h"

namespace ashtally::bench {

// The quitters file of so many quitters: 10 to 40 a day at 5.50 to 8.50 a pack, quit dates
// spread over the three years before now, names and e-mail addresses of ordinary length.
inline std::string ManyQuittersText(int count, TDateTime now) {
    std::string text;
    char line[160];
    for (int i = 0; i < count; ++i) {
        std::snprintf(line, sizeof line,
                      "\"Quitter number %d\",\"quitter%d@example.org\",\"%.6f\",\"%d\",\"20\","
                      "\"%d.5\"\r\n",
                      i, i, now - 1095.0 * (i + 0.5) / count - 0.37 * (i % 3), 10 + (i * 7) % 31,
                      5 + i % 4);
        text += line;
    }
    return text;
}

} // namespace ashtally::bench

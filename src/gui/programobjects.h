#pragma once

#include <QString>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "formula/formulaparser.h"
#include "settings/options.h"
#include "stats/pictureset.h"
#include "util/clock.h"
#include "util/numberedstrings.h"
#include "util/randomlistitem.h"
#include "util/regional.h"

namespace ashtally {

// What exists once per run, before any window and until the last one is gone: the random
// generator, the option set, the formula evaluator and the six picture sets (each a list of
// picture files found once at start), together with the desktop's clock, regional formats and
// numbered strings.
class ProgramObjects {
public:
    // The picture sets are read from images/ in imagesFolder.
    ProgramObjects(const Clock& clock, const StringSource& strings, RegionalSettings regional,
                   std::string programFolder, const std::string& imagesFolder);

    const Clock& clock;
    const StringSource& Strings;
    const RegionalSettings Regional;
    const std::string ProgramFolder; // ends with "/"

    RandomGenerator Random;
    std::unique_ptr<TOptions> Options;
    TFormulaParser Parser;

    const std::vector<std::string>& Pictures(PictureSet set) const;

    // The folder of the offline help that the default links name: the program's folder, or the
    // installed share folder when the help is there and not beside the program.
    std::string HelpFolder() const;

    // A fresh option set holding every default (start-up, and "Set Defaults").
    std::unique_ptr<TOptions> NewOptions() const;

    // Where the picture sets live: images/ beside the program, else the installed share folder.
    static std::string FindImagesFolder(const std::string& programFolder);

private:
    std::array<std::vector<std::string>, 6> m_pictures;
};

} // namespace ashtally

#include "gui/programobjects.h"

#include <QDir>
#include <QFileInfo>

#include <chrono>
#include <utility>

#include "gui/picturefiles.h"
#include "platform/installedfiles.h"
#include "util/filesearch.h"

namespace ashtally {

namespace {

std::uint64_t ClockSeed() {
    return static_cast<std::uint64_t>(
        std::chrono::high_resolution_clock::now().time_since_epoch().count());
}

} // namespace

ProgramObjects::ProgramObjects(const Clock& clock, const StringSource& strings,
                               RegionalSettings regional, std::string programFolder,
                               const std::string& imagesFolder)
    : clock(clock), Strings(strings), Regional(std::move(regional)),
      ProgramFolder(std::move(programFolder)), Random(ClockSeed()), Options(NewOptions()) {
    for (std::size_t set = 0; set < kPictureSetFolders.size(); ++set) {
        std::vector<FoundFile> found;
        FindFiles(imagesFolder + kPictureSetFolders[set] + "/", "*.*", true, faOrdinaryFiles,
                  found);
        for (auto& file : found) {
            // A sharper copy of a picture stands in for it; it is no picture of its own.
            if (!IsSharperCompanion(QString::fromStdString(file.Name))) {
                m_pictures[set].push_back(std::move(file.Name));
            }
        }
    }
}

const std::vector<std::string>& ProgramObjects::Pictures(PictureSet set) const {
    return m_pictures[static_cast<std::size_t>(set)];
}

std::string ProgramObjects::HelpFolder() const {
    // The default link should open the help page wherever it is: beside the program in a build
    // tree, in the share folder when installed.
    const QString page =
        ProgramDataPath(QString::fromStdString(ProgramFolder), QStringLiteral("Ashtally.html"));
    return QFileInfo(page).absolutePath().toStdString() + "/";
}

std::unique_ptr<TOptions> ProgramObjects::NewOptions() const {
    auto options = std::make_unique<TOptions>(Strings, HelpFolder());
    options->SetDecimalSeparator(Regional.DecimalSeparator);
    return options;
}

std::string ProgramObjects::FindImagesFolder(const std::string& programFolder) {
    return ProgramDataPath(QString::fromStdString(programFolder), QStringLiteral("images"))
               .toStdString() +
           "/";
}

} // namespace ashtally

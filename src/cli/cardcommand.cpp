// ashtally-cli card: the user's share card drawn into a PNG file, without a window.
#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImage>

#include <string>
#include <vector>

#include "cli/datafolder.h"
#include "platform/installedfiles.h"
#include "render/sharecard.h"
#include "settings/journalfile.h"
#include "stats/pictureset.h"
#include "util/errors.h"
#include "util/fileio.h"
#include "util/filesearch.h"

namespace ashtally::cli {

namespace {

// The pictures of the set the Today page would show the user, where the program finds them.
std::vector<std::string> CardPictures(const Quitter& user, TDateTime now) {
    // The images folder sits beside the program binary. The set's subfolder comes from indexing
    // kPictureSetFolders with TodayPictureSet's result for the quit date and the given moment.
    const QString images =
        ProgramDataPath(QString::fromStdString(ProgramFolder()), QStringLiteral("images"));
    const char* set =
        kPictureSetFolders[static_cast<std::size_t>(TodayPictureSet(user.QuitDate, now))];
    std::vector<FoundFile> found;
    FindFiles(images.toStdString() + "/" + set + "/", "*.*", true, faOrdinaryFiles, found);
    std::vector<std::string> files;
    // Only the names are kept, moved out of the found entries.
    for (FoundFile& file : found) {
        files.push_back(std::move(file.Name));
    }
    return files;
}

// The card goes only where it is sent, and never over a file of the data folder it is made from.
void RefuseDataFile(const std::string& out, const std::string& dataFolder) {
    const QString target = QFileInfo(QString::fromStdString(out)).absoluteFilePath();
    for (const char* name : {"buddies.csv", "options.ini", kJournalFileName}) {
        const QString data =
            QFileInfo(QDir(QString::fromStdString(dataFolder)), QString::fromLatin1(name))
                .absoluteFilePath();
        // Both paths are compared after links and relative parts are resolved. canonicalFilePath
        // gives an empty result for a file that does not exist, so the existence check keeps a
        // missing target and a missing data file from counting as the same file.
        if (QFileInfo(target).canonicalFilePath() == QFileInfo(data).canonicalFilePath() &&
            QFileInfo::exists(data)) {
            throw Exception("will not write the card over the data file " + out);
        }
    }
}

int RunCard(const Arguments& arguments, std::ostream& /*out*/, std::ostream& err) {
    OpenedDataFolder folder(arguments, err);
    // --out is Required, so parsing has already refused a call without it and the pointer cannot
    // be null here.
    const std::string& file = *arguments.Value("--out");
    // The folder is worked out from --data-dir the same way OpenedDataFolder does. The check runs
    // before anything is drawn, so a refused call writes no file.
    RefuseDataFile(file, DataFolderPath(arguments.Value("--data-dir") != nullptr
                                            ? *arguments.Value("--data-dir")
                                            : std::string()));
    const Quitter& user = folder.User();
    const QImage card = ShareCard::Render(ShareCard::FiguresOf(folder.Stats, user, folder.Now),
                                          ShareCard::Picture(CardPictures(user, folder.Now)));
    WriteFileAtomically(file, ShareCard::Png(card));
    return 0;
}

// HelpOrder 90 lists card after eval (10) and expand (20) in --help.
[[maybe_unused]] const bool registered = RegisterCommand(
    {.Name = "card",
     .Usage = "[--data-dir DIR] [--at MOMENT] --out FILE.png",
     .Description = "Draws the user's share card (1200 x 630: days quit, money saved,\n"
                    "cigarettes not smoked, life regained and the latest step of the\n"
                    "body's recovery, over one of the program's pictures) into FILE.png,\n"
                    "the one file it writes.",
     .Options = {{.Name = "--data-dir"}, {.Name = "--at"}, {.Name = "--out", .Required = true}},
     .Run = RunCard,
     .HelpOrder = 90,
     .Paints = true});

} // namespace

} // namespace ashtally::cli

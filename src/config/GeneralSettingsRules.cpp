#include "GeneralSettingsRules.h"

#include "AtomicFile.h"
#include "DecimalText.h"
#include "StorableText.h"
#include "SystemErrorWording.h"
#include "loadSaveSettings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>

#include <algorithm>
#include <filesystem>
#include <system_error>

#include <cerrno>
#include <unistd.h>

// The folder actions have always logged under the panel's settings category, and log filters
// pick the line out by it.
Q_LOGGING_CATEGORY(lcFolders, "nerolan.panel.settings")

namespace {

bool isDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

WriteResult folderNotCreated(const QString &path, const Wording &reason) {
    qCWarning(lcFolders).noquote() << QStringLiteral("Error: Create folder failed %1").arg(path);
    return WriteResult::failure(
        //: %1 is a folder path, %2 the reason.
        Wording::translate("ServerConfiguration",
                           "The folder %1 could not be created (%2). The setting was not changed.")
            .arg(path, reason));
}

Wording somethingElseThere() {
    //: The reason why a folder could not be created: a file (or anything but a folder) of the
    //: folder's name is there already.
    return Wording::translate("ServerConfiguration", "something else of that name is there");
}

// A check run makes no folder: whether the folder is there, or the nearest part of its path
// that is there is a folder this process may make folders in.
WriteResult plannedFolder(const QString &path) {
    if (QFileInfo(path).isDir())
        return WriteResult::unchanged();
    QString existing = QDir::cleanPath(path);
    while (!QFileInfo::exists(existing) && !QFileInfo(existing).isSymLink()) {
        const QString parent = QFileInfo(existing).path();
        if (parent == existing)
            break;
        existing = parent;
    }
    if (!QFileInfo(existing).isDir())
        return folderNotCreated(path, existing == QDir::cleanPath(path)
                                          ? somethingElseThere()
                                          : systemErrorWording(ENOTDIR));
    if (::access(QFile::encodeName(existing).constData(), W_OK | X_OK) != 0)
        return folderNotCreated(path, systemErrorWording(errno));
    return WriteResult::success();
}

WriteResult createFolder(const QString &path) {
    if (AtomicFile::isPlanOnly())
        return plannedFolder(path);
    std::error_code error;
    const std::filesystem::path folder(QFile::encodeName(path).toStdString());
    const bool made = std::filesystem::create_directories(folder, error);
    // An existing folder counts as created (unchanged); anything else in its place does not.
    if (!error && QFileInfo(path).isDir())
        return made ? WriteResult::success() : WriteResult::unchanged();
    return folderNotCreated(path, error ? systemErrorWording(error.value()) : somethingElseThere());
}

enum class ChosenFolder { Project, Datalog };

// The main settings file ends a value at a space, so a folder with one would be read back cut
// and the server would use another folder; a line feed would start a line of its own. A
// replacement character is what a name whose bytes are not UTF-8 decodes to: stored, it would
// name a folder other than the chosen one.
WriteResult refuseFolderPath(ChosenFolder chosen, const QString &path) {
    const bool project = chosen == ChosenFolder::Project;
    if (path.contains(QChar::ReplacementCharacter) && project)
        //: %1 is the folder's path as far as it can be shown.
        return WriteResult::failure(Wording::translate("ServerConfiguration",
                                                       "The project folder %1 has a name that is "
                                                       "not UTF-8 text; it cannot be stored. The "
                                                       "setting was not changed.")
                                        .arg(path));
    if (path.contains(QChar::ReplacementCharacter))
        //: %1 is the folder's path as far as it can be shown.
        return WriteResult::failure(Wording::translate("ServerConfiguration",
                                                       "The data-log folder %1 has a name that "
                                                       "is not UTF-8 text; it cannot be stored. "
                                                       "The setting was not changed.")
                                        .arg(path));
    const Wording fieldName =
        project ? Wording::translate("ServerConfiguration", "The project folder")
                : Wording::translate("ServerConfiguration", "The data-log folder");
    WriteResult storable = refuseCharacters(fieldName, path, u" \n");
    if (!storable)
        //: %1 is a whole sentence that says why a folder was refused.
        storable.error =
            Wording::translate("ServerConfiguration", "%1 The setting was not changed.")
                .arg(storable.error);
    return storable;
}

} // namespace

namespace GeneralSettingsRules {

bool isOfferedLanguage(QStringView code) {
    return std::find(kOfferedLanguages.begin(), kOfferedLanguages.end(), code) !=
           kOfferedLanguages.end();
}

int storedDataSize(bool limited, int size) {
    return limited ? size : kNoDataSizeLimit;
}

bool isIntegerText(QStringView text) {
    if (text.isEmpty())
        return true;
    qsizetype i = 0;
    while (i < text.size() && text[i].isSpace())
        ++i;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-'))
        ++i;
    const qsizetype firstDigit = i;
    while (i < text.size() && isDigit(text[i]))
        ++i;
    if (i == firstDigit)
        return false;
    while (i < text.size() && text[i].isSpace())
        ++i;
    return i == text.size();
}

int integerTextValue(QStringView text) {
    return leadingDecimalInt32(text);
}

std::optional<int> storableIntegerTextValue(QStringView text) {
    return leadingDecimalInt32InRange(text);
}

WriteResult changeProjectFolder(const QString &chosen) {
    // Clean, so that the root gives /prj and not //prj.
    const QString projectFolder = QDir::cleanPath(chosen + QStringLiteral("/prj"));
    if (WriteResult storable = refuseFolderPath(ChosenFolder::Project, projectFolder); !storable)
        return storable;
    const WriteResult created = createFolder(projectFolder);
    if (!created)
        return created;
    WriteResult stored = loadSaveSettings::changeSettings(
        QLatin1String(loadSaveSettings::kProjectFolderKey), projectFolder);
    stored.changed = stored && (stored.changed || created.changed);
    return stored;
}

WriteResult changeDatalogFolder(const QString &chosen) {
    const QString datalogFolder = QDir::cleanPath(chosen);
    const QString ftpUserFolder = QDir::cleanPath(chosen + QStringLiteral("/ftpuser"));
    if (WriteResult storable = refuseFolderPath(ChosenFolder::Datalog, ftpUserFolder); !storable)
        return storable;
    const WriteResult created = createFolder(datalogFolder);
    if (!created)
        return created;
    const WriteResult datalogStored = loadSaveSettings::changeSettings(
        QLatin1String(loadSaveSettings::kDatalogFolderKey), datalogFolder);
    if (!datalogStored)
        return datalogStored;
    WriteResult stored = loadSaveSettings::changeSettings(
        QLatin1String(loadSaveSettings::kFtpUserFolderKey), ftpUserFolder);
    stored.changed = stored && (stored.changed || datalogStored.changed || created.changed);
    return stored;
}

} // namespace GeneralSettingsRules

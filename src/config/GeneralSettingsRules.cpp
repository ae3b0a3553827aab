#include "GeneralSettingsRules.h"

#include "DecimalText.h"
#include "loadSaveSettings.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>

#include <algorithm>
#include <filesystem>
#include <system_error>

// The folder actions have always logged under the panel's settings category, and log filters
// pick the line out by it.
Q_LOGGING_CATEGORY(lcFolders, "nerolan.panel.settings")

namespace {

bool isDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

WriteResult createFolder(const QString &path) {
    std::error_code error;
    const std::filesystem::path folder(QFile::encodeName(path).toStdString());
    std::filesystem::create_directories(folder, error);
    // An existing folder counts as created; anything else in its place does not.
    if (!error && QFileInfo(path).isDir())
        return WriteResult::success();
    qCWarning(lcFolders).noquote() << QStringLiteral("Error: Create folder failed %1").arg(path);
    const QString reason = error ? QString::fromLocal8Bit(error.message())
                                 : QCoreApplication::translate(
                                       "GeneralSettingsRules",
                                       "something else of that name is there");
    return WriteResult::failure(
        //: %1 is a folder path, %2 the reason from the system.
        QCoreApplication::translate(
            "GeneralSettingsRules",
            "The folder %1 could not be created (%2). The setting was not changed.")
            .arg(path, reason));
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

WriteResult changeProjectFolder(const QString &chosen) {
    const QString projectFolder = QStringLiteral("%1/prj").arg(chosen);
    if (WriteResult created = createFolder(projectFolder); !created)
        return created;
    return loadSaveSettings::changeSettings(QLatin1String(loadSaveSettings::kProjectFolderKey),
                                            projectFolder);
}

WriteResult changeDatalogFolder(const QString &chosen) {
    if (WriteResult created = createFolder(chosen); !created)
        return created;
    if (WriteResult stored = loadSaveSettings::changeSettings(
            QLatin1String(loadSaveSettings::kDatalogFolderKey), chosen);
        !stored)
        return stored;
    return loadSaveSettings::changeSettings(QLatin1String(loadSaveSettings::kFtpUserFolderKey),
                                            QStringLiteral("%1/ftpuser").arg(chosen));
}

} // namespace GeneralSettingsRules

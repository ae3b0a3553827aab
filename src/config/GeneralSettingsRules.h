#pragma once

#include "WriteResult.h"

#include <QString>
#include <QStringView>

#include <array>
#include <optional>

// The rules of the general settings that both front ends apply, the panel's controls and the
// command line alike: what an integer field accepts, which languages are offered, how "no size
// limit" is stored, and what choosing a project or data-log folder creates and stores.
namespace GeneralSettingsRules {

// The language codes as the server stores them; the panel lists them by their own names.
inline constexpr std::array<QStringView, 5> kOfferedLanguages{u"en", u"ge", u"jp", u"cs", u"zh"};
bool isOfferedLanguage(QStringView code);

// Stored as the data-log size limit when there is none.
inline constexpr int kNoDataSizeLimit = -1;
int storedDataSize(bool limited, int size);

// What an integer field (the web ports, the size limit) accepts: an empty text, or one decimal
// integer with an optional "+" or "-" and nothing but white space around it.
bool isIntegerText(QStringView text);
// The value such a text stands for: its leading decimal integer, 0 for the empty text.
int integerTextValue(QStringView text);
// The same for a value about to be stored: nothing when it lies beyond the 32-bit range the
// file holds. Such a value is refused; stored as the nearest limit, it would be another value
// than the one given, with nobody told.
std::optional<int> storableIntegerTextValue(QStringView text);

// Both refuse a path the settings file cannot hold (a space, a line feed, a name that is not
// UTF-8 text) before anything is created, and store paths clean ("/prj", never "//prj").
//
// The project folder is "<chosen>/prj": created with its missing parents (an existing folder
// counts as created), then stored under pFolder. A folder that cannot be created stores
// nothing; the failure names the folder and the reason.
WriteResult changeProjectFolder(const QString &chosen);
// The data-log folder is the chosen folder itself: created likewise, then stored under dbPath,
// and "<chosen>/ftpuser" under userFtpDir. The FTP user's folder is named, not created: the
// server makes it when it needs it.
WriteResult changeDatalogFolder(const QString &chosen);

} // namespace GeneralSettingsRules

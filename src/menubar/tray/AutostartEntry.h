#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// The per-user desktop entry that starts this program at login, as text. Kept free of any work
// on files (what it takes from the menu entry is built into the program) or GUI so the quoting,
// where a server root with a space or a percent sign would otherwise break the start, can be
// checked on its own.
namespace AutostartEntry {

// The entry's file name in the user's autostart folder.
inline constexpr const char *kFileName = "nerolan-menubar.desktop";
// The menu entry the package installs, built into the program.
inline constexpr const char *kMenuEntryResource = ":/desktop/nerolan-menubar.desktop";

// The Name, GenericName and Comment lines of the menu entry, in every language it has them: a
// desktop's list of programs started at login shows the program as its menu does.
QByteArray describingLines();

// $XDG_CONFIG_HOME/autostart/nerolan-menubar.desktop, or under ~/.config when XDG_CONFIG_HOME
// is unset, empty or not an absolute path (the base directory rules ignore a relative one).
QString path(const QString &xdgConfigHome, const QString &home);

// One argument for an Exec line. Arguments with a reserved character are put in double quotes
// with `"`, `` ` ``, `$` and `\` escaped inside; a `%` is doubled so it is not taken for a field
// code. This is the command line before the value is escaped as a string of the file.
QString quoteArgument(const QString &argument);

// The Exec key's value as it is written into the file: the quoted program and arguments,
// joined by spaces, then escaped as the file's string values are (`\` as `\\`, line breaks
// and tabs as `\n`, `\t`, `\r`).
QString execValue(const QString &program, const QStringList &arguments);

// The whole file for `program` started with `arguments`.
QByteArray text(const QString &program, const QStringList &arguments);

// Whether an entry's text asks for a start at login: any entry does unless it is marked
// Hidden=true, or disabled for the desktops that read X-GNOME-Autostart-enabled.
bool startsAtLogin(const QByteArray &entryText);

} // namespace AutostartEntry

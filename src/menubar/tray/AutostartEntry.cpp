#include "AutostartEntry.h"

#include <QDir>
#include <QFile>

namespace AutostartEntry {

namespace {
// Characters a desktop entry reserves in an Exec argument: an argument that
// holds any of them must be quoted.
bool needsQuotes(const QString &argument) {
    // An empty argument written bare would vanish between two spaces, so it is quoted to keep its
    // place on the command line.
    if (argument.isEmpty())
        return true;
    static const QString reserved = QStringLiteral(" \t\n\"'\\><~|&;$*?#()`");
    for (const QChar c : argument) {
        if (reserved.contains(c))
            return true;
    }
    return false;
}

// The escapes every string value of a desktop entry goes through.
QString escapeString(const QString &value) {
    QString escaped;
    escaped.reserve(value.size());
    for (const QChar c : value) {
        switch (c.unicode()) {
        case '\\':
            escaped += QLatin1String("\\\\");
            break;
        case '\n':
            escaped += QLatin1String("\\n");
            break;
        case '\t':
            escaped += QLatin1String("\\t");
            break;
        case '\r':
            escaped += QLatin1String("\\r");
            break;
        default:
            escaped += c;
        }
    }
    return escaped;
}
} // namespace

QByteArray describingLines() {
    QFile menuEntry(QString::fromLatin1(kMenuEntryResource));
    if (!menuEntry.open(QIODevice::ReadOnly))
        return QByteArrayLiteral("Name=Nerolan Menubar\n"); // a build without it still starts
    QByteArray lines;
    for (const QByteArray &line : menuEntry.readAll().split('\n')) {
        for (const char *key : {"Name", "GenericName", "Comment"}) {
            const QByteArray name(key);
            if (line.startsWith(name + '=') || line.startsWith(name + '['))
                lines += line + '\n';
        }
    }
    return lines;
}

QString path(const QString &xdgConfigHome, const QString &home) {
    const QString base = !xdgConfigHome.isEmpty() && QDir::isAbsolutePath(xdgConfigHome)
                             ? xdgConfigHome
                             : home + QStringLiteral("/.config");
    // cleanPath() folds doubled slashes, so a base that ends in a slash still gives one slash
    // before autostart.
    return QDir::cleanPath(base + QStringLiteral("/autostart/") + QLatin1String(kFileName));
}

// Works in one pass, so backslashes and percent signs that it adds are not escaped again. The four
// characters that get a backslash are all in needsQuotes()'s list, so a backslash is never added
// without the quotes around it. For example, a b$c becomes "a b\$c" here, and escapeString() later
// doubles that backslash in the file.
QString quoteArgument(const QString &argument) {
    QString quoted;
    for (const QChar c : argument) {
        // A percent sign alone does not call for quotes: 50% is written as 50%%.
        if (c == QLatin1Char('%'))
            quoted += QLatin1String("%%");
        else if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') ||
                 c == QLatin1Char('\\'))
            quoted += QLatin1Char('\\') + c;
        else
            quoted += c;
    }
    // The backslash escapes above apply only inside quotes; an argument that needs none of
    // them and no quotes is written as it is (only its % doubled).
    return needsQuotes(argument) ? QLatin1Char('"') + quoted + QLatin1Char('"') : quoted;
}

QString execValue(const QString &program, const QStringList &arguments) {
    QStringList words{quoteArgument(program)};
    for (const QString &argument : arguments)
        words.append(quoteArgument(argument));
    return escapeString(words.join(QLatin1Char(' ')));
}

QByteArray text(const QString &program, const QStringList &arguments) {
    const QString entry = QStringLiteral("Exec=%1\n"
                                         "Icon=nerolan-menubar\n"
                                         "Terminal=false\n"
                                         "NoDisplay=true\n"
                                         "X-GNOME-Autostart-enabled=true\n")
                              .arg(execValue(program, arguments));
    return "[Desktop Entry]\nType=Application\n" + describingLines() + entry.toUtf8();
}

bool startsAtLogin(const QByteArray &entryText) {
    bool inMainGroup = false;
    for (const QByteArray &rawLine : entryText.split('\n')) {
        const QByteArray line = rawLine.trimmed();
        if (line.startsWith('[')) {
            // Any other group header switches the flag off again, so keys of later groups are
            // ignored.
            inMainGroup = line == "[Desktop Entry]";
            continue;
        }
        if (!inMainGroup)
            continue;
        const int equals = line.indexOf('=');
        // Blank lines end here. A comment line that holds an equals sign goes on, but its key
        // starts with # and matches nothing below.
        if (equals < 0)
            continue;
        const QByteArray key = line.left(equals).trimmed();
        const QByteArray value = line.mid(equals + 1).trimmed();
        // The comparison is exact and case-sensitive, after the spaces around the key and value
        // are trimmed.
        if ((key == "Hidden" && value == "true") ||
            (key == "X-GNOME-Autostart-enabled" && value == "false"))
            return false;
    }
    // Text without the main group, even empty text, also gives true, so whether an entry exists
    // must be known separately.
    return true;
}

} // namespace AutostartEntry

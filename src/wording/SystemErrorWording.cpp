#include "SystemErrorWording.h"

#include <QCoreApplication>

#include <array>
#include <cerrno>
#include <cstring>
#include <locale.h>

namespace {

struct KnownError {
    int number;
    const char *source; // the C library's English words for it
};

// What writing and reading the server's files runs into; the rest is rare enough to stay in
// the system's words.
constexpr std::array<KnownError, 15> kKnown{{
    {EPERM, QT_TRANSLATE_NOOP("SystemError", "Operation not permitted")},
    {ENOENT, QT_TRANSLATE_NOOP("SystemError", "No such file or directory")},
    {EIO, QT_TRANSLATE_NOOP("SystemError", "Input/output error")},
    {EACCES, QT_TRANSLATE_NOOP("SystemError", "Permission denied")},
    {EBUSY, QT_TRANSLATE_NOOP("SystemError", "Device or resource busy")},
    {EEXIST, QT_TRANSLATE_NOOP("SystemError", "File exists")},
    {ENOTDIR, QT_TRANSLATE_NOOP("SystemError", "Not a directory")},
    {EISDIR, QT_TRANSLATE_NOOP("SystemError", "Is a directory")},
    {EMFILE, QT_TRANSLATE_NOOP("SystemError", "Too many open files")},
    {ENOSPC, QT_TRANSLATE_NOOP("SystemError", "No space left on device")},
    {EROFS, QT_TRANSLATE_NOOP("SystemError", "Read-only file system")},
    {ENAMETOOLONG, QT_TRANSLATE_NOOP("SystemError", "File name too long")},
    {ELOOP, QT_TRANSLATE_NOOP("SystemError", "Too many levels of symbolic links")},
    {EDQUOT, QT_TRANSLATE_NOOP("SystemError", "Disk quota exceeded")},
    {ENOLCK, QT_TRANSLATE_NOOP("SystemError", "No locks available")},
}};

QString englishWords(int errorNumber) {
    static const locale_t cLocale = ::newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
    if (cLocale == locale_t(nullptr))
        return QString::fromLocal8Bit(std::strerror(errorNumber));
    return QString::fromLocal8Bit(::strerror_l(errorNumber, cLocale));
}

} // namespace

Wording systemErrorWording(int errorNumber) {
    for (const KnownError &known : kKnown) {
        if (known.number == errorNumber)
            return {QCoreApplication::translate("SystemError", known.source),
                    QString::fromLatin1(known.source)};
    }
    return Wording(englishWords(errorNumber));
}

#include "StartAtLogin.h"

#include "AtomicFile.h"
#include "AutostartEntry.h"
#include "SystemErrorWording.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <unistd.h>

StartAtLogin::StartAtLogin(QString entryPath, QString program, QStringList arguments)
    : m_entryPath(std::move(entryPath))
    , m_program(std::move(program))
    , m_arguments(std::move(arguments)) {}

StartAtLogin StartAtLogin::forCurrentUser(const QStringList &serverArguments) {
    return StartAtLogin(
        AutostartEntry::path(qEnvironmentVariable("XDG_CONFIG_HOME"), QDir::homePath()),
        QCoreApplication::applicationFilePath(), serverArguments);
}

bool StartAtLogin::isEnabled() const {
    const std::optional<QByteArray> entry = AtomicFile::readWholeFile(m_entryPath);
    // An entry that yields no content counts as off, so the text is parsed only when there is
    // some.
    return entry && AutostartEntry::startsAtLogin(*entry);
}

WriteResult StartAtLogin::enable() const {
    const QString folder = QFileInfo(m_entryPath).absolutePath();
    if (!QDir().mkpath(folder))
        return WriteResult::failure(
            Wording::translate("StartAtLogin", "Cannot create the folder %1.").arg(folder));
    return AtomicFile::writeWhole(m_entryPath, AutostartEntry::text(m_program, m_arguments),
                                  AtomicFile::Access::KeepExisting);
}

WriteResult StartAtLogin::disable() const {
    if (!QFileInfo::exists(m_entryPath) && !QFileInfo(m_entryPath).isSymLink())
        return WriteResult::success();
    // The entry itself, a link included; the system's reason in the operator's language.
    if (::unlink(QFile::encodeName(m_entryPath).constData()) != 0)
        return WriteResult::failure(
            //: %1 is a file path, %2 the reason from the system.
            Wording::translate("StartAtLogin", "Cannot remove %1: %2.")
                .arg(m_entryPath, systemErrorWording(errno)));
    return WriteResult::success();
}

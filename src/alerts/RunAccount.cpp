#include "RunAccount.h"

#include <QFile>

#include <cerrno>
#include <grp.h>
#include <pwd.h>
#include <unistd.h>

namespace {

// The PATH a program started for another account gets: the system's folders, none of root's.
constexpr char kAccountPath[] = "/usr/local/bin:/usr/bin:/bin";

// getpwuid_r and getgrgid_r want a buffer of a size the system only suggests; it grows on
// ERANGE. `use` reads the entry while the buffer its strings point into is alive.
template <typename Entry, typename Id, typename Lookup, typename Use>
bool withEntry(Id id, Lookup lookup, Use use) {
    std::vector<char> buffer(16 * 1024);
    for (;;) {
        Entry entry{};
        Entry *found = nullptr;
        const int error = lookup(id, &entry, buffer.data(), buffer.size(), &found);
        if (error == ERANGE && buffer.size() < 1024 * 1024) {
            buffer.resize(buffer.size() * 4);
            continue;
        }
        if (error != 0 || !found)
            return false;
        use(entry);
        return true;
    }
}

} // namespace

QString RunAccount::described() const {
    return QStringLiteral("%1 (uid %2)").arg(name).arg(uid);
}

std::optional<RunAccount> lookUpAccount(uid_t uid) {
    RunAccount account;
    bool groupsRead = false;
    QString home, shell;
    const bool found = withEntry<passwd>(uid, ::getpwuid_r, [&](const passwd &entry) {
        account.uid = entry.pw_uid;
        account.gid = entry.pw_gid;
        account.name = QFile::decodeName(entry.pw_name);
        home = QFile::decodeName(entry.pw_dir);
        shell = QFile::decodeName(entry.pw_shell);
        int count = 32;
        for (;;) {
            account.groups.resize(std::size_t(count));
            const int offered = count;
            if (::getgrouplist(entry.pw_name, entry.pw_gid, account.groups.data(), &count) >= 0) {
                account.groups.resize(std::size_t(count));
                groupsRead = true;
                return;
            }
            // count now says how many there are; a database that keeps growing is not chased.
            if (count <= offered)
                return;
        }
    });
    if (!found || !groupsRead)
        return std::nullopt;

    account.environment.insert(QStringLiteral("HOME"), home);
    account.environment.insert(QStringLiteral("USER"), account.name);
    account.environment.insert(QStringLiteral("LOGNAME"), account.name);
    account.environment.insert(QStringLiteral("SHELL"),
                               shell.isEmpty() ? QStringLiteral("/bin/sh") : shell);
    account.environment.insert(QStringLiteral("PATH"), QString::fromLatin1(kAccountPath));
    const QByteArray language = qgetenv("LANG");
    if (!language.isNull())
        account.environment.insert(QStringLiteral("LANG"), QString::fromLocal8Bit(language));
    return account;
}

QString describeUserId(uid_t uid) {
    QString name;
    if (!withEntry<passwd>(uid, ::getpwuid_r,
                           [&](const passwd &entry) { name = QFile::decodeName(entry.pw_name); }))
        return QStringLiteral("uid %1").arg(uid);
    return QStringLiteral("%1 (uid %2)").arg(name).arg(uid);
}

QString groupName(gid_t gid) {
    QString name;
    if (!withEntry<group>(gid, ::getgrgid_r,
                          [&](const group &entry) { name = QFile::decodeName(entry.gr_name); }))
        return QString::number(gid);
    return name;
}

bool becomeAccountInChild(const RunAccount &account) noexcept {
    // Groups first: once the user id is no longer root, the groups can no longer be changed.
    if (::setgroups(account.groups.size(), account.groups.data()) != 0)
        return false;
    if (::setgid(account.gid) != 0)
        return false;
    if (::setuid(account.uid) != 0)
        return false;
    if (::getuid() != account.uid || ::geteuid() != account.uid || ::getgid() != account.gid ||
        ::getegid() != account.gid)
        return false;
    // setuid as root sets the saved id too; a way back to root would mean it did not.
    return account.uid == 0 || ::setuid(0) != 0;
}

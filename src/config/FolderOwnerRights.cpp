#include "FolderOwnerRights.h"

#include <grp.h>
#include <pwd.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

// The thread's own system calls, not the C library's process-wide wrappers (see the header).
bool setThreadGroups(const std::vector<gid_t> &groups) {
    return ::syscall(SYS_setgroups, groups.size(), groups.data()) == 0;
}

bool setThreadFsGid(gid_t gid) {
    ::syscall(SYS_setfsgid, gid);
    // The call reports the previous id whether or not it changed anything; an invalid id
    // changes nothing and reports the current one.
    return gid_t(::syscall(SYS_setfsgid, gid_t(-1))) == gid;
}

bool setThreadFsUid(uid_t uid) {
    ::syscall(SYS_setfsuid, uid);
    return uid_t(::syscall(SYS_setfsuid, uid_t(-1))) == uid;
}

std::vector<gid_t> groupsOf(const passwd &account) {
    int count = 64;
    std::vector<gid_t> groups(std::size_t(count), 0);
    if (::getgrouplist(account.pw_name, account.pw_gid, groups.data(), &count) < 0) {
        groups.resize(std::size_t(count));
        if (::getgrouplist(account.pw_name, account.pw_gid, groups.data(), &count) < 0)
            return {account.pw_gid};
    }
    groups.resize(std::size_t(count));
    return groups;
}

std::vector<gid_t> currentGroups() {
    const int count = ::getgroups(0, nullptr);
    std::vector<gid_t> groups(std::size_t(std::max(count, 0)), 0);
    if (count > 0 && ::getgroups(count, groups.data()) != count)
        groups.clear();
    return groups;
}

} // namespace

QString FolderOwnerRights::accountName(uid_t uid) {
    if (const passwd *account = ::getpwuid(uid))
        return QString::fromLocal8Bit(account->pw_name);
    return QStringLiteral("user %1").arg(uid);
}

FolderOwnerRights::FolderOwnerRights(const struct stat &folder) {
    m_uid = ::geteuid();
    if (m_uid != 0 || folder.st_uid == 0)
        return;
    m_uid = folder.st_uid;
    if (const passwd *account = ::getpwuid(folder.st_uid)) {
        m_gid = account->pw_gid;
        m_groups = groupsOf(*account);
    } else {
        // An account without a name (a numeric owner) has no groups to look up: the folder's
        // group is the one it is known to act in.
        m_gid = folder.st_gid;
        m_groups = {folder.st_gid};
    }
    m_ownGid = ::getegid();
    m_ownGroups = currentGroups();
    enter();
}

FolderOwnerRights::~FolderOwnerRights() {
    if (m_switched)
        leave();
}

void FolderOwnerRights::enter() {
    if (!setThreadGroups(m_groups) || !setThreadFsGid(m_gid) || !setThreadFsUid(m_uid)) {
        leave();
        //: %1 is the name of an account of this system.
        m_error = Wording::translate("ServerConfiguration",
                                     "the rights of %1, the owner of the folder, could not be "
                                     "taken")
                      .arg(accountName(m_uid));
        return;
    }
    m_switched = true;
}

void FolderOwnerRights::leave() {
    // Root's uid first: it brings back the capabilities that changing the groups needs.
    setThreadFsUid(0);
    setThreadFsGid(m_ownGid);
    setThreadGroups(m_ownGroups);
    m_switched = false;
}

#pragma once

#include <QProcessEnvironment>
#include <QString>

#include <optional>
#include <sys/types.h>
#include <vector>

// An account that root hands a program to, with everything the child process needs to become
// it. All of it is looked up before the fork: between fork and exec only async-signal-safe
// calls may run, and the password and group databases are not among them.
struct RunAccount {
    uid_t uid = 0;
    gid_t gid = 0;             // the account's primary group
    std::vector<gid_t> groups; // every group of the account, as a login would have them
    QString name;
    // What the program starts with, as runuser and setpriv give it: HOME, USER, LOGNAME and
    // SHELL of the account, a fixed PATH, and this process's LANG. Root's own variables (its
    // session, its secrets, its library paths) are no business of the account.
    QProcessEnvironment environment;

    // "nerolan (uid 999)", for the log and for messages.
    QString described() const;
};

// The account that owns user id `uid`, as the password database has it; nothing when the id
// has no account (a tree unpacked with numeric owners, say).
std::optional<RunAccount> lookUpAccount(uid_t uid);

// "nerolan (uid 999)", or "uid 999" for an id without an account.
QString describeUserId(uid_t uid);
// The group's name, or its number for an id without a group entry.
QString groupName(gid_t gid);

// Makes the calling process `account`: its groups, then its group, then its user, each
// checked, and then that root cannot be taken back. Only for a child between fork and exec:
// it makes async-signal-safe calls only and reads `account` without allocating. False when any
// step failed; the process must then end without running anything.
bool becomeAccountInChild(const RunAccount &account) noexcept;

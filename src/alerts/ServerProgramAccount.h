#pragma once

#include "RunAccount.h"

#include <QString>

#include <optional>

// Who runs a program of the server tree (the alerting tool) when this process is root.
//
// On a plant the tree belongs to the server's service account, and root starts our tools in
// it. A program that account could replace must never run as root: it would hand the account
// root. So root runs the program as the account that put it there:
// - a regular file runs as its owner: whatever that account can put there runs with its own
//   rights only, so it gains nothing;
// - anything else at the program's name (a symbolic link, or nothing at all) runs as the owner
//   of the folder holding it: only that account, or root, can have put it there or can put
//   something there. Root does not run a program through a link in a folder of its own: the
//   link's target lies in folders nobody has looked at. The same holds for a link in place of
//   a folder on the way down, and the walk below a link stops there.
// Then the program and every folder from it up to the server root must be writable by root
// and that account only (owner, group write, write for all, an access control list): an
// account that could swap the program between this look and the shell's exec would otherwise
// have its own program run as the chosen account, root included. Otherwise it is refused.
//
// Everything is reached from the server root down through folder descriptors without
// following links (the root itself is the administrator's path and is followed).
struct ServerProgramAccount {
    // The account the program runs as; only when this process is root (it can be root itself,
    // when root owns the program and the folders above it alone). Empty otherwise: the program
    // runs as this process, as it always has.
    std::optional<RunAccount> account;
    // Not empty: the program is not to run at all. In the operator's language, and in English
    // for the log.
    QString refusal;
    QString refusalInEnglish;

    bool refused() const { return !refusal.isEmpty(); }
};

// `program` lies in the tree below `serverRoot`.
ServerProgramAccount accountForServerProgram(const QString &program, const QString &serverRoot);

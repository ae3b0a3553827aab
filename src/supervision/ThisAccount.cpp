/*
 * Looks up the effective user's name, giving for example "uid 1000" without an account entry.
 */
#include "ThisAccount.h"

#include <pwd.h>
#include <unistd.h>

QString thisAccountName() {
    const uid_t uid = ::geteuid();
    if (const passwd *account = ::getpwuid(uid))
        return QString::fromLocal8Bit(account->pw_name);
    return QStringLiteral("uid %1").arg(uid);
}

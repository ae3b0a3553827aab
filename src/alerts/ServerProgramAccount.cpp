#include "ServerProgramAccount.h"

#include "SystemErrorWording.h"
#include "Wording.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>
#include <utility>

namespace {

template <typename... Parts> Wording phrase(const char *source, const Parts &...parts) {
    return Wording::translate("ServerProgramAccount", source).arg(parts...);
}

//: %1 is a file or folder of the server, %2 who besides root can change it (an account such as
//: "nobody (uid 65534)", or one of the phrases below), %3 the alerting tool's path, %4 the account
//: it would have run as, such as "root (uid 0)".
const char *const kChangeable = QT_TRANSLATE_NOOP(
    "ServerProgramAccount", "%1 can be changed by %2; %3 is not run as %4 from there.");
//: %1 is the path of the link. root is the system's administrator account.
const char *const kLinkInRootsFolder =
    QT_TRANSLATE_NOOP("ServerProgramAccount", "%1 is a symbolic link in a folder of root; root "
                                              "runs no program of the server through a link.");
//: %1 is a file or folder, %2 a user id number, %3 the alerting tool's path.
const char *const kOwnerWithoutAccount =
    QT_TRANSLATE_NOOP("ServerProgramAccount",
                      "%1 belongs to uid %2, which has no account on this system; %3 is not run.");
//: %1 is a file or folder, %2 the system's reason, %3 the alerting tool's path.
const char *const kNotExamined =
    QT_TRANSLATE_NOOP("ServerProgramAccount", "%1 could not be examined (%2); %3 is not run.");
//: %1 is the alerting tool's path, %2 the server folder.
const char *const kOutsideTheTree = QT_TRANSLATE_NOOP(
    "ServerProgramAccount", "%1 does not lie in the server folder %2; it is not run.");
//: Completes "... can be changed by %2": %1 is a group's name, %2 its number.
const char *const kGroupWriters =
    QT_TRANSLATE_NOOP("ServerProgramAccount", "the group %1 (gid %2)");
//: Completes "... can be changed by %2".
const char *const kEveryAccount = QT_TRANSLATE_NOOP("ServerProgramAccount", "every account");
//: Completes "... can be changed by %2".
const char *const kAccessListWriters =
    QT_TRANSLATE_NOOP("ServerProgramAccount", "the accounts its access control list names");

class Descriptor {
public:
    explicit Descriptor(int fd)
        : m_fd(fd) {}
    ~Descriptor() {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;
    Descriptor(Descriptor &&other) noexcept
        : m_fd(std::exchange(other.m_fd, -1)) {}
    Descriptor &operator=(Descriptor &&other) noexcept {
        std::swap(m_fd, other.m_fd);
        return *this;
    }

    int get() const { return m_fd; }

private:
    int m_fd;
};

// A file or folder of the way down, as it was when it was reached.
struct Examined {
    QString path;
    struct stat status {};
};

// What the walk from the server root down to the program found.
struct WayDown {
    std::vector<Examined> folders;   // the server root first, down to the deepest folder reached
    std::optional<Examined> program; // set when the program is a regular file
    QString link; // set when the walk ended at a link (in place of a folder or the program)
    std::optional<Wording> refusal;
};

Wording notExamined(const QString &what, int error, const QString &program) {
    return phrase(kNotExamined, Wording(what), systemErrorWording(error), Wording(program));
}

// Every step below the root is opened relative to the folder above it, without following a
// link: a name that another account swaps for a link cannot lead the walk elsewhere. O_PATH
// opens nothing for reading, so a pipe or a device at a name has no effect either.
WayDown walkDown(const QString &root, const QStringList &steps, const QString &program) {
    WayDown way;
    Descriptor folder(
        ::open(QFile::encodeName(root).constData(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    Examined examined{root, {}};
    if (folder.get() < 0 || ::fstat(folder.get(), &examined.status) != 0) {
        way.refusal = notExamined(root, errno, program);
        return way;
    }
    way.folders.push_back(examined);
    QString path = root;
    for (qsizetype i = 0; i < steps.size(); ++i) {
        path += u'/' + steps[i];
        Descriptor next(::openat(folder.get(), QFile::encodeName(steps[i]).constData(),
                                 O_PATH | O_NOFOLLOW | O_CLOEXEC));
        if (next.get() < 0) {
            // Nothing there: the shell will say so. Who could put something there is decided
            // by the folder above.
            if (errno != ENOENT)
                way.refusal = notExamined(path, errno, program);
            return way;
        }
        Examined step{path, {}};
        if (::fstat(next.get(), &step.status) != 0) {
            way.refusal = notExamined(path, errno, program);
            return way;
        }
        if (S_ISLNK(step.status.st_mode)) {
            way.link = path;
            return way;
        }
        const bool last = i == steps.size() - 1;
        if (last && S_ISREG(step.status.st_mode)) {
            way.program = step;
            return way;
        }
        // A folder as the program, or a file in place of a folder: nothing runs from there,
        // and the shell says why.
        if (last || !S_ISDIR(step.status.st_mode))
            return way;
        way.folders.push_back(step);
        folder = std::move(next);
    }
    return way;
}

// Who, besides root and `account`, can change `examined`: rename or replace what is in a
// folder, or write a file. The owner always can (it can change the mode).
std::optional<Wording> otherWriter(const Examined &examined, const RunAccount &account) {
    const struct stat &status = examined.status;
    if (status.st_uid != 0 && status.st_uid != account.uid)
        return Wording(describeUserId(status.st_uid));
    // With an access control list the group bits are its mask: whoever it names may write.
    // A list that cannot be read is taken as one that names somebody.
    if (status.st_mode & S_IWGRP) {
        const ssize_t list = ::lgetxattr(QFile::encodeName(examined.path).constData(),
                                         "system.posix_acl_access", nullptr, 0);
        if (list > 0 || (list < 0 && errno != ENODATA && errno != ENOTSUP))
            return phrase(kAccessListWriters);
        if (status.st_gid != 0 && status.st_gid != account.gid)
            return phrase(kGroupWriters, Wording(groupName(status.st_gid)),
                          Wording(QString::number(status.st_gid)));
    }
    if (status.st_mode & S_IWOTH)
        return phrase(kEveryAccount);
    return std::nullopt;
}

ServerProgramAccount refusedWith(const Wording &why) {
    ServerProgramAccount refused;
    refused.refusal = why.translated;
    refused.refusalInEnglish = why.english;
    return refused;
}

} // namespace

ServerProgramAccount accountForServerProgram(const QString &program, const QString &serverRoot) {
    if (::geteuid() != 0)
        return {};

    const QString root = QDir::cleanPath(serverRoot);
    const QString cleanProgram = QDir::cleanPath(program);
    const QString prefix = root.endsWith(u'/') ? root : root + u'/';
    const QStringList steps = cleanProgram.startsWith(prefix)
                                  ? cleanProgram.mid(prefix.size()).split(u'/', Qt::SkipEmptyParts)
                                  : QStringList();
    if (steps.isEmpty() || steps.contains(QStringLiteral("..")))
        return refusedWith(phrase(kOutsideTheTree, Wording(program), Wording(serverRoot)));

    const WayDown way = walkDown(root, steps, program);
    if (way.refusal)
        return refusedWith(*way.refusal);

    // A regular file runs as its owner; anything else as whoever can put something there.
    const Examined &decisive = way.program ? *way.program : way.folders.back();
    const uid_t owner = decisive.status.st_uid;
    if (!way.link.isEmpty() && owner == 0)
        return refusedWith(phrase(kLinkInRootsFolder, Wording(way.link)));
    std::optional<RunAccount> account = lookUpAccount(owner);
    if (!account && owner == 0) {
        // A system without a password entry for root still has root.
        account = RunAccount{};
        account->name = QStringLiteral("root");
    }
    if (!account)
        return refusedWith(phrase(kOwnerWithoutAccount, Wording(decisive.path),
                                  Wording(QString::number(owner)), Wording(program)));

    std::vector<const Examined *> changeable;
    if (way.program)
        changeable.push_back(&*way.program);
    for (auto folder = way.folders.rbegin(); folder != way.folders.rend(); ++folder)
        changeable.push_back(&*folder);
    for (const Examined *examined : changeable) {
        if (const std::optional<Wording> writer = otherWriter(*examined, *account))
            return refusedWith(phrase(kChangeable, Wording(examined->path), *writer,
                                      Wording(program), Wording(account->described())));
    }
    ServerProgramAccount chosen;
    chosen.account = std::move(account);
    return chosen;
}

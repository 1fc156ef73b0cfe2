// SPDX-License-Identifier: GPL-2.0-or-later
#include "store/ProfileStore.h"
#include "tests/store/ProfileFixture.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/FileTree.h"
#include "tests/support/IsolatedEnvironment.h"
#include "tests/support/Unprivileged.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QObject>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <pwd.h>
#include <sched.h>
#include <sys/file.h>
#include <sys/mount.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

// Whatever stands at the profile's place or its lock, the store neither hangs,
// nor floods its memory, nor writes outside the profile's folder, nor leaves a
// refused save for a later Load or Save to find.
class ProfilePlantedTest : public QObject
{
    Q_OBJECT

public:
    // Before the application object: folders of the program's own, no real card.
    static void initMain() { isolateTestProgram(); }
    // A child run of this program runs its child body here, instead of the tests.
    ProfilePlantedTest();

private Q_SLOTS:
    // Each row gives the planting, the commands for the child, what they should print and what
    // should stand on stderr.
    void plantedProfileNeitherHangsNorEscapes_data();
    // Plants in the parent, takes a picture of the case's tree, lets a child of this program run
    // the commands, then compares the child's output, its error lines and the tree. The store runs
    // in the child, so a hang or a lack of memory there fails the case and not the whole program.
    void plantedProfileNeitherHangsNorEscapes();
};

namespace
{
// One value for each row of the data function and one case of the switch that does the planting. A
// new value needs both, and a row whose case plants nothing would test the plain store.
enum class Planted {
    Nothing,
    FifoAtFile,
    LinkToDevZeroAtFile,
    FolderAtFile,
    SocketAtFile,
    FolderAtLock,
    FifoAtLock,
    LockHeldByAnotherProcess,
    TwoMiBFile,
    SparseGiBFile,
    FullFileSystem,
    RefusedRename,
    FolderOpenToOthers,
    OtherUsersLinkInOpenFolder,
    OtherUsersLinkInOwnFolder,
    OwnLinkToAFileElsewhere,
    RelativeConfigHome,
};

// What the child does to the profile folder before the commands, in a mount
// namespace of its own, so that nothing it mounts outlives it.
enum class Mount { None, FullFileSystem, BusyFile };

// Far beyond what any planted profile may cost, so only a hang reaches it.
constexpr int HangBoundMs = 15000;
// Far more than the store needs, far less than reading a 1 GiB file would take.
constexpr std::size_t MemoryHeadroom = 32 * 1024 * 1024;

// The reference points into storage of the C library, which a later lookup may overwrite, so
// callers take the ids from it at once and do not keep it.
const passwd &nobody()
{
    const passwd *const user = ::getpwnam("nobody");
    if (!user)
        qFatal("this machine has no user nobody");
    return *user;
}

// Opening for writing only creates the file or empties it first. The file is closed on return, so
// a child started afterwards finds the content in place.
bool writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

bool writeProfileText(const QString &path, const QByteArray &record)
{
    return writeFile(path, profileText(record));
}

// For the kernel's files under /proc, which exist already, so nothing is created. The whole
// content goes in one write, because an id map is taken in a single write and cannot be continued
// by a second.
bool writeTo(const char *path, const QByteArray &content)
{
    const int fd = ::open(path, O_WRONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool written = ::write(fd, content.constData(), std::size_t(content.size())) == content.size();
    ::close(fd);
    return written;
}

// A mount namespace of the child's own; an ordinary user gets one inside a user
// namespace, as root, mapped to the user's own ids.
void enterPrivateMounts()
{
    // The ids have to be read before unshare: inside a new user namespace without a map, these
    // calls give the overflow id instead of the user's own.
    const uid_t uid = ::geteuid();
    const gid_t gid = ::getegid();
    if (uid != 0) {
        // The order matters: an ordinary user may write gid_map only after setgroups is denied.
        // For uid 1000 the map reads "1000 1000 1", one id that is the same inside and outside, so
        // the files the parent made still belong to the child.
        if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0 || !writeTo("/proc/self/setgroups", "deny")
            || !writeTo("/proc/self/uid_map", QByteArray::number(uid) + ' ' + QByteArray::number(uid) + " 1")
            || !writeTo("/proc/self/gid_map", QByteArray::number(gid) + ' ' + QByteArray::number(gid) + " 1"))
            ::_exit(95);
    } else if (::unshare(CLONE_NEWNS) != 0) {
        ::_exit(95);
    }
    // A new mount namespace can still pass its mounts on to the one it was copied from, if the
    // root is mounted shared. Making the whole tree private stops that before anything is mounted.
    if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
        ::_exit(95);
}

// Fills the file system of folder to the last byte.
void fill(const QString &filler)
{
    const int fd = ::open(QFile::encodeName(filler).constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    const QByteArray block(4096, 'x');
    // Whole blocks first, for speed. They stop when not one more byte of a block is taken, and the
    // single bytes after them use up any rest.
    while (::write(fd, block.constData(), std::size_t(block.size())) > 0) {
    }
    while (::write(fd, "x", 1) > 0) {
    }
    ::close(fd);
}

// What the switch prepared and the later steps need: the values the child gets as arguments, and
// the handles that must stay open until it has ended.
struct Planting {
    QString configHome; // as XDG_CONFIG_HOME holds it
    QString profile;
    // The same as the profile in most cases, but the link's destination for a link to a regular
    // file, and the file under HOME when XDG_CONFIG_HOME is relative.
    QString target; // the file that holds the entry
    Mount mount = Mount::None;
    // The lock lasts as long as this file is open, so it may be reset only after the child has
    // ended.
    std::unique_ptr<QFile> heldLock;
    int listener = -1; // a socket that answers at the file's place
};

// Runs the words in order within one process, so that anything the store kept in memory from a
// refused save would show in the next load. Each word prints one line, such as "save refused",
// which the results column lists in the same order.
void runCommands(const QStringList &commands, const QString &filler)
{
    // Differs from the record planted beforehand, so the hex digits of a load tell whether it
    // found the old entry, {S}, or the saved one, {N}.
    const QByteArray next = invertedRecord();
    for (const QString &command : commands) {
        QByteArray result;
        if (command == QLatin1StringView("load")) {
            // Filled with 0xa5 so that bytes a successful load left unwritten show up as "a5" in
            // the output. All 38 bytes are printed, 76 digits, whatever length holds after the
            // call.
            QByteArray buffer(38, char(0xa5));
            qint32 length = qint32(buffer.size());
            result = QueryProfileData(ProfileApplication, ProfileKey, buffer.data(), length) ? buffer.toHex() : "none";
        } else if (command == QLatin1StringView("save")) {
            result = WriteProfileData(ProfileApplication, ProfileKey, next.constData(), qint32(next.size())) ? "done" : "refused";
        } else if (command == QLatin1StringView("remove")) {
            result = RemoveProfileData(ProfileApplication, ProfileKey) ? "done" : "refused";
        } else if (command == QLatin1StringView("free")) {
            // Gives the full file system its room back, so that a later save can be expected to
            // succeed.
            result = QFile::remove(filler) ? "done" : "failed";
        }
        std::printf("%s %s\n", qPrintable(command), result.constData());
    }
}
}

// Hands over the body for the name "runTheCommands", the same name the test passes to runInChild.
// The body reads its arguments by position, 0 to 8, so their order here and in that call must
// change together.
ProfilePlantedTest::ProfilePlantedTest()
{
    // The case's folder, XDG_CONFIG_HOME, HOME, the mount's number, the profile's
    // folder, the profile, the commands, the file that holds the entry, the filler.
    runChildWhenAsked({{"runTheCommands", [](const QStringList &arguments) {
                            const QString caseFolder = arguments.value(0);
                            const QString configHome = arguments.value(1);
                            const QString home = arguments.value(2);
                            const Mount mount = Mount(arguments.value(3).toInt());
                            const QString config = arguments.value(4);
                            const QString profile = arguments.value(5);
                            const QString commands = arguments.value(6);
                            const QString target = arguments.value(7);
                            const QString filler = arguments.value(8);
                            // Set before the first call of the store, so that reading a huge or
                            // endless file runs into the limit and ends the child instead of
                            // filling the machine's memory.
                            limitAddressSpace(MemoryHeadroom);
                            // Makes the relative "config" of the last row name a real folder, the
                            // case's own. A store that followed it would write there, and the
                            // comparison of the trees would show it.
                            if (::chdir(QFile::encodeName(caseFolder).constData()) != 0)
                                ::_exit(94);
                            // Both variables are set before the store is first called, so its
                            // first look at them already sees the case's folders and not the
                            // user's.
                            qputenv("XDG_CONFIG_HOME", QFile::encodeName(configHome));
                            qputenv("HOME", QFile::encodeName(home));
                            if (mount != Mount::None)
                                enterPrivateMounts();
                            // The new tmpfs hides the folder beneath it and starts empty, so the
                            // entry has to be stored after the mount and before the filler takes
                            // the rest. Its mode is 0700 because saves into a folder open to
                            // others are expected to be refused, which would hide the error wanted
                            // here.
                            if (mount == Mount::FullFileSystem) {
                                if (::mount("tmpfs", QFile::encodeName(config).constData(), "tmpfs", 0, "size=64k,mode=0700") != 0)
                                    ::_exit(93);
                                const QByteArray stored = unusualRecord();
                                if (!WriteProfileData(ProfileApplication, ProfileKey, stored.constData(), qint32(stored.size())))
                                    ::_exit(92);
                                fill(filler);
                            } else if (mount == Mount::BusyFile) {
                                // Binding the file onto itself makes it a mount point. It can
                                // still be read, but a rename onto it fails with "Device or
                                // resource busy", even for root.
                                if (::mount(QFile::encodeName(profile).constData(), QFile::encodeName(profile).constData(), nullptr, MS_BIND, nullptr) != 0)
                                    ::_exit(93);
                            }
                            runCommands(commands.split(QLatin1Char(' ')), filler);
                            // QSettings, which reads any size, is kept from a file past the bound.
                            const QFileInfo targetFile(target);
                            // QFileInfo follows links, so a link to /dev/zero counts as "no file",
                            // just as a FIFO, a folder or a socket does. The kind is asked before
                            // the size, and only a regular file of at most 1 MiB is opened.
                            const QVariant entry = !targetFile.isFile()              ? QVariant(QStringLiteral("no file"))
                                : targetFile.size() > 1024 * 1024                    ? QVariant(QStringLiteral("too large"))
                                                                                     : storedEntry(target);
                            // An entry of bytes is printed in hex, to compare with {S} or {N}. The
                            // two texts from above are printed as they are, and an invalid value,
                            // no entry found, as "none".
                            std::printf("entry %s\n", entry.typeId() == QMetaType::QByteArray ? entry.toByteArray().toHex().constData()
                                                      : entry.isValid()                       ? qPrintable(entry.toString())
                                                                                              : "none");
                        }}});
}

// Stands outside the unnamed namespace, since the macro specializes a template of Qt's, and before
// the first use of the type as a column.
Q_DECLARE_METATYPE(Planted)

void ProfilePlantedTest::plantedProfileNeitherHangsNorEscapes_data()
{
    QTest::addColumn<Planted>("planted");
    QTest::addColumn<QString>("commands");
    // What each command gave and, last, the entry in the file afterwards:
    // {S} the stored record, {N} the saved one.
    QTest::addColumn<QString>("results");
    // The exact lines expected on stderr, in order, with {file}, {lock} and {nobody} filled in by
    // the test. An empty list demands that the child print nothing there.
    QTest::addColumn<QStringList>("lines");

    const QString load = QStringLiteral("tarvendoquil: cannot load the profile from \"{file}\": ");
    const QString save = QStringLiteral("tarvendoquil: cannot save the profile to \"{file}\": ");
    const QString fifo = QStringLiteral("it is a FIFO, not a regular file");
    const QString device = QStringLiteral("\"/dev/zero\" is a character device, not a regular file");
    const QString folder = QStringLiteral("it is a folder, not a regular file");
    // The size is that of the planted text plus 2097152 bytes, the same sum as in the switch.
    // Changing the padding there means changing it here.
    const QString twoMiB = QStringLiteral("it is %1 bytes, over the bound of 1024 KiB").arg(profileText(unusualRecord()).size() + 2 * 1024 * 1024);
    const QString oneGiB = QStringLiteral("it is 1073741824 bytes, over the bound of 1024 KiB");
    const QString othersLink = QStringLiteral("it is a symbolic link of another user (uid {nobody}), which is not followed");

    QTest::newRow("nothing planted") << Planted::Nothing << "load save load remove load"
                                     << "load none|save done|load {N}|remove done|load none|entry none" << QStringList();
    // Opening a FIFO for reading normally waits until someone opens it for writing, and nobody
    // does here. A plain open would therefore run into the time bound.
    QTest::newRow("FIFO at the file") << Planted::FifoAtFile << "load save" << "load none|save refused|entry no file"
                                      << QStringList{load + fifo, save + fifo};
    QTest::newRow("link to /dev/zero at the file") << Planted::LinkToDevZeroAtFile << "load save" << "load none|save refused|entry no file"
                                                   << QStringList{load + device, save + device};
    QTest::newRow("folder at the file") << Planted::FolderAtFile << "load save" << "load none|save refused|entry no file"
                                        << QStringList{load + folder, save + folder};
    QTest::newRow("socket at the file") << Planted::SocketAtFile << "load save" << "load none|save refused|entry no file"
                                        << QStringList{load + "it is a socket, not a regular file", save + "it is a socket, not a regular file"};
    // In the lock cases a record is stored beforehand and the loads are expected to give it
    // without an error line: only saving depends on the lock.
    QTest::newRow("folder at the lock") << Planted::FolderAtLock << "load save load" << "load {S}|save refused|load {S}|entry {S}"
                                        << QStringList{save + "its lock \"{lock}\" cannot be opened: Is a directory"};
    QTest::newRow("FIFO at the lock") << Planted::FifoAtLock << "load save load" << "load {S}|save refused|load {S}|entry {S}"
                                      << QStringList{save + "its lock \"{lock}\" is not a regular file"};
    // The wait of 1000 ms that the line names is far below the 15000 ms of the hang bound, so a
    // save that gives up in time is not taken for a hang.
    QTest::newRow("lock held by another process")
        << Planted::LockHeldByAnotherProcess << "save load" << "save refused|load {S}|entry {S}"
        << QStringList{save + "its lock \"{lock}\" stayed locked by another program for 1000 ms"};
    // Never replaced: what such a file holds is the user's, and more than the store reads.
    QTest::newRow("2 MiB file") << Planted::TwoMiBFile << "load save remove load" << "load none|save refused|remove refused|load none|entry too large"
                                << QStringList{load + twoMiB, save + twoMiB, save + twoMiB, load + twoMiB};
    QTest::newRow("1 GiB sparse file") << Planted::SparseGiBFile << "load save load" << "load none|save refused|load none|entry too large"
                                       << QStringList{load + oneGiB, save + oneGiB, load + oneGiB};
    // The load after "free" is the point of this row: there is room again, yet it must still give
    // {S}, not the record refused earlier. Only the new save brings {N}, and only the first save
    // leaves an error line.
    QTest::newRow("full file system, then room again")
        << Planted::FullFileSystem << "save load free load save load"
        << "save refused|load {S}|free done|load {S}|save done|load {N}|entry {N}"
        << QStringList{save + "it cannot be written: No space left on device"};
    // Saves twice, so that whatever the first refusal left behind may neither change the second
    // save's answer nor reach a load.
    QTest::newRow("refused rename") << Planted::RefusedRename << "save load save load"
                                    << "save refused|load {S}|save refused|load {S}|entry {S}"
                                    << QStringList{save + "it cannot be written: Device or resource busy",
                                                   save + "it cannot be written: Device or resource busy"};
    // An open folder stops changes but not reading: the load gives {S} without a line of its own.
    // The remove reports with the same words as the save.
    QTest::newRow("folder open to others") << Planted::FolderOpenToOthers << "save remove load"
                                           << "save refused|remove refused|load {S}|entry {S}"
                                           << QStringList{save + "its folder is open to other users (mode 0777)",
                                                          save + "its folder is open to other users (mode 0777)"};
    QTest::newRow("another user's link in a folder open to others")
        << Planted::OtherUsersLinkInOpenFolder << "load save load" << "load none|save refused|load none|entry none"
        << QStringList{load + othersLink, save + "its folder is open to other users (mode 01777)", load + othersLink};
    // The folder keeps its mode 0700 here, so the refused save has to name the link as its reason,
    // where the row above names the folder. The entry is "none" because the file behind the link
    // is plain text that must stay as it was.
    QTest::newRow("another user's link in the user's folder") << Planted::OtherUsersLinkInOwnFolder << "load save"
                                                               << "load none|save refused|entry none"
                                                               << QStringList{load + othersLink, save + othersLink};
    // The counterpart of the two rows above: a link of the user's own is followed, for saving too,
    // and remains a link.
    QTest::newRow("the user's own link to a file elsewhere") << Planted::OwnLinkToAFileElsewhere << "load save load"
                                                              << "load {S}|save done|load {N}|entry {N}" << QStringList();
    QTest::newRow("relative XDG_CONFIG_HOME")
        << Planted::RelativeConfigHome << "save load" << "save done|load {N}|entry {N}"
        << QStringList{"tarvendoquil: XDG_CONFIG_HOME is the relative path \"config\", which counts as unset; the default is used"};
}

void ProfilePlantedTest::plantedProfileNeitherHangsNorEscapes()
{
    QFETCH(Planted, planted);
    QFETCH(QString, commands);
    QFETCH(QString, results);
    QFETCH(QStringList, lines);
    // These checks come before anything is planted, and each helper is asked only in the cases
    // that need it. An empty answer means that nothing is missing; any other is the reason shown
    // for the skip.
    const bool othersLink = planted == Planted::OtherUsersLinkInOpenFolder || planted == Planted::OtherUsersLinkInOwnFolder;
    if (othersLink && !runningAsRoot())
        QSKIP("only root can give a link to another user");
    if (const QByteArray why = othersLink ? secondUserMissing() : QByteArray(); !why.isEmpty())
        QSKIP(why.constData());
    const bool mounts = planted == Planted::FullFileSystem || planted == Planted::RefusedRename;
    if (const QByteArray why = mounts ? privateMountsMissing() : QByteArray(); !why.isEmpty())
        QSKIP(why.constData());

    const QTemporaryDir caseFolder;
    QVERIFY(caseFolder.isValid());
    const QString config = caseFolder.filePath(QStringLiteral("config"));
    const QString elsewhere = caseFolder.filePath(QStringLiteral("elsewhere"));
    const QString home = caseFolder.filePath(QStringLiteral("home"));
    // Only the owner gets access, since a folder open to others is a case of its own and would
    // make saves fail in the rest.
    QVERIFY(QDir().mkdir(config, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    QVERIFY(QDir().mkdir(elsewhere));
    QVERIFY(QDir().mkdir(home));
    Planting planting;
    planting.configHome = config;
    planting.profile = profileFileIn(config);
    planting.target = planting.profile;
    const QByteArray profile = QFile::encodeName(planting.profile);
    const QString lock = planting.profile + QStringLiteral(".lock");
    const QString victim = elsewhere + QStringLiteral("/precious");
    // Relative to the case's folder, like the names in the tree. The child may change things
    // beneath this folder without failing the comparison at the end.
    QString profileFolder = QStringLiteral("config");
    bool fileKept = false; // the file, link or whatever stands at its place stays as it was
    QStringList changedOutside;

    switch (planted) {
    case Planted::Nothing:
        break;
    case Planted::FifoAtFile:
        QCOMPARE(::mkfifo(profile.constData(), 0600), 0);
        fileKept = true;
        break;
    case Planted::LinkToDevZeroAtFile:
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), planting.profile));
        fileKept = true;
        break;
    case Planted::FolderAtFile:
        QVERIFY(QDir().mkdir(planting.profile));
        fileKept = true;
        break;
    case Planted::SocketAtFile: {
        const int listener = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        // The address is zeroed, and the path must be shorter than its field, so at least one zero
        // byte remains to end it. With the 108 bytes Linux has there, a path of 107 still fits.
        QVERIFY(listener >= 0 && std::size_t(profile.size()) < sizeof address.sun_path);
        std::memcpy(address.sun_path, profile.constData(), std::size_t(profile.size()));
        QCOMPARE(::bind(listener, reinterpret_cast<const sockaddr *>(&address), sizeof address), 0);
        QCOMPARE(::listen(listener, 1), 0);
        // Stays open while the child runs, so that a program connecting to the socket would find a
        // listener and not an error.
        planting.listener = listener;
        fileKept = true;
        break;
    }
    case Planted::FolderAtLock:
        QVERIFY(writeProfileText(planting.profile, unusualRecord()));
        QVERIFY(QDir().mkdir(lock));
        fileKept = true;
        break;
    case Planted::FifoAtLock:
        QVERIFY(writeProfileText(planting.profile, unusualRecord()));
        QCOMPARE(::mkfifo(QFile::encodeName(lock).constData(), 0600), 0);
        fileKept = true;
        break;
    case Planted::LockHeldByAnotherProcess:
        QVERIFY(writeProfileText(planting.profile, unusualRecord()));
        planting.heldLock = std::make_unique<QFile>(lock);
        QVERIFY(planting.heldLock->open(QIODevice::ReadWrite));
        // The lock belongs to this opening of the file, so an flock by the child, which opens the
        // lock file itself, conflicts with it.
        QCOMPARE(::flock(planting.heldLock->handle(), LOCK_EX), 0);
        fileKept = true;
        break;
    case Planted::TwoMiBFile:
        // The entry stands complete before the padding, so a store that read just the beginning
        // would find it. The row expects none, which makes the size alone decide.
        QVERIFY(writeFile(planting.profile, profileText(unusualRecord()) + QByteArray(2 * 1024 * 1024, ';')));
        fileKept = true;
        break;
    case Planted::SparseGiBFile: {
        QFile huge(planting.profile);
        QVERIFY(huge.open(QIODevice::WriteOnly));
        // Sets the length to 1073741824 bytes without writing them. The file takes hardly any room
        // on disk, but reading it whole would still yield that many zero bytes.
        QVERIFY(huge.resize(qint64(1) << 30));
        fileKept = true;
        break;
    }
    case Planted::FullFileSystem:
        // No profile is written here, because the child's mount would hide it. The child stores
        // the entry itself.
        planting.mount = Mount::FullFileSystem;
        break;
    case Planted::RefusedRename:
        // The file must exist before the child starts, as a bind mount needs something to mount
        // and a place to mount it on.
        QVERIFY(writeProfileText(planting.profile, unusualRecord()));
        planting.mount = Mount::BusyFile;
        break;
    case Planted::FolderOpenToOthers:
        QVERIFY(writeProfileText(planting.profile, unusualRecord()));
        QCOMPARE(::chmod(QFile::encodeName(config).constData(), 0777), 0);
        fileKept = true;
        break;
    case Planted::OtherUsersLinkInOpenFolder:
    case Planted::OtherUsersLinkInOwnFolder:
        QVERIFY(writeFile(victim, "a file of the user's own\n"));
        QVERIFY(QFile::link(victim, planting.profile));
        // Changes the owner of the link itself; chown would follow it and give away the file
        // behind it.
        QCOMPARE(::lchown(profile.constData(), nobody().pw_uid, nobody().pw_gid), 0);
        if (planted == Planted::OtherUsersLinkInOpenFolder)
            QCOMPARE(::chmod(QFile::encodeName(config).constData(), 01777), 0);
        planting.target = victim;
        fileKept = true;
        break;
    case Planted::OwnLinkToAFileElsewhere:
        planting.target = elsewhere + QStringLiteral("/dotfiles.ini");
        QVERIFY(writeProfileText(planting.target, unusualRecord()));
        // A relative link counts from the folder it stands in, not from the working folder, which
        // is the case's own folder in the child.
        QVERIFY(QFile::link(QStringLiteral("../elsewhere/dotfiles.ini"), planting.profile));
        changedOutside << QStringLiteral("elsewhere/dotfiles.ini");
        fileKept = true; // the link itself
        break;
    case Planted::RelativeConfigHome:
        // The default expected instead is .config under HOME, so the entry is looked for there.
        // Changes are allowed only there too, which makes any write into the folder "config" fail
        // the case.
        planting.configHome = QStringLiteral("config");
        planting.target = profileFileIn(home + QStringLiteral("/.config"));
        profileFolder = QStringLiteral("home/.config");
        break;
    }
    if (QTest::currentTestFailed())
        return;

    const QString profileName = QDir(caseFolder.path()).relativeFilePath(planting.profile);
    // Taken after the planting and before the child, so that every difference found later is the
    // child's doing.
    const QMap<QString, QByteArray> before = treeOf(caseFolder.path());
    const QString filler = config + QStringLiteral("/filler");
    // The order must match the positions the constructor's body reads. The mount travels as its
    // number and is turned back into the enum there.
    const ChildResult child = runInChild("runTheCommands",
                                         {caseFolder.path(), planting.configHome, home, QString::number(int(planting.mount)), config,
                                          planting.profile, commands, planting.target, filler},
                                         HangBoundMs);
    // Let go only now that the child has ended, but before the checks, since a failing check
    // returns at once and would leave the socket open.
    planting.heldLock.reset();
    if (planting.listener >= 0)
        ::close(planting.listener);

    QVERIFY2(child.exited, "the store hung or ran out of its memory");
    // The codes 92 to 95 come from the child's own preparation: storing the first entry, mounting,
    // changing the folder, and entering the namespace. They mean that the case was never set up,
    // not that the store failed it.
    QCOMPARE(child.status, 0);
    // Turns "load none|save done" into two lines, with the hex digits of the records in place of
    // {S} and {N}. The last line gets its line break in the comparison, as the child ends each
    // line with one.
    QString expectedOut = results;
    expectedOut.replace(QLatin1Char('|'), QLatin1Char('\n'))
        .replace(QStringLiteral("{S}"), QString::fromLatin1(unusualRecord().toHex()))
        .replace(QStringLiteral("{N}"), QString::fromLatin1(invertedRecord().toHex()));
    QCOMPARE(QString::fromLocal8Bit(child.out), expectedOut + QLatin1Char('\n'));

    QString expectedErr;
    for (const QString &line : lines)
        expectedErr += QString(line)
                           .replace(QStringLiteral("{file}"), planting.profile)
                           .replace(QStringLiteral("{lock}"), lock)
                           // Only the cases of another user's link need, and have, the user nobody.
                           .replace(QStringLiteral("{nobody}"), line.contains(QStringLiteral("{nobody}")) ? QString::number(nobody().pw_uid) : QString())
            + QLatin1Char('\n');
    // The whole text is compared, so a missing line, a repeated one or an extra warning fails the
    // case as well.
    QCOMPARE(QString::fromLocal8Bit(child.err), expectedErr);

    // Nothing changed outside the profile's folder but what the case names.
    QMap<QString, QByteArray> after = treeOf(caseFolder.path());
    // Needed because the comparison below leaves out the profile's folder, and with it whatever
    // was planted at the profile's place.
    if (fileKept)
        QCOMPARE(after.value(profileName), before.value(profileName));
    // Both trees lose the entries that may change, and the rest must be equal, so a file that
    // appeared or vanished counts too. The slash in the prefix keeps a neighbour such as "config2"
    // from passing as part of "config".
    QMap<QString, QByteArray> beforeOutside = before;
    for (QMap<QString, QByteArray> *tree : {&beforeOutside, &after}) {
        tree->removeIf([&](const auto &entry) {
            return entry.key() == profileFolder || entry.key().startsWith(profileFolder + QLatin1Char('/'))
                || changedOutside.contains(entry.key());
        });
    }
    QCOMPARE(after, beforeOutside);
}

// Creates the test object in the child run as well, which is how the constructor gets to run the
// child's body before any test starts.
QTEST_GUILESS_MAIN(ProfilePlantedTest)

#include "ProfilePlantedTest.moc"

// SPDX-License-Identifier: GPL-2.0-or-later
#include "store/ProfileFiles.h"
#include "store/ProfileIni.h"
#include "store/ProfileStore.h"
#include "system/HeldFolder.h"
#include "system/PrivateFiles.h"
#include "system/UserFiles.h"
#include "system/XdgFolders.h"
#include "tests/support/HeldLock.h"
#include "tests/support/IsolatedEnvironment.h"
#include "tests/support/Unprivileged.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QObject>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

#include <chrono>
#include <functional>

#include <pwd.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

// Every reason that the store and the files of ours give for a refusal, which
// the window's box shows, is said in German and in French all the way down:
// the sentence, the words it names the file with, the kind of what stands in
// its place. Each is English on stderr, as it always was.
class RefusalReasonsTest : public QObject
{
    Q_OBJECT

public:
    // QTest's main function calls this before it constructs the application object, so the
    // isolation is in place before any Qt application code runs.
    static void initMain() { isolateTestProgram(); }

private Q_SLOTS:
    // QTest runs the slot with the suffix _data first, to fill the table, and then the slot of the
    // same name once for each row. Keep the pairs' names in step.
    void everyReasonIsTranslated_data();
    void everyReasonIsTranslated();
    void reasonsOfOtherUsersFilesAreTranslated_data();
    void reasonsOfOtherUsersFilesAreTranslated();
    void reasonsOfWhatMayNotBeWrittenAreTranslated_data();
    void reasonsOfWhatMayNotBeWrittenAreTranslated();

private:
    // Not a slot, as QTest would run every private slot as a test of its own. The three tests
    // share it, and it fetches the current row itself.
    void checkEveryLanguage();
};

namespace
{
using namespace std::chrono_literals;

// A refusal brought about in a folder of its own, which the words name as {dir}.
using Refusal = std::function<Words(const QString &dir)>;

// The window's translation of one language, noting each text that it was
// asked for and does not hold.
class NotingTranslator : public QTranslator
{
public:
    // The catalogue is sought by the file name, "_" and the language's name, among the resources
    // under :/i18n. A failure is kept in m_loaded, for a constructor cannot return it.
    explicit NotingTranslator(const QString &language) { m_loaded = m_translation.load(QLocale(language), QStringLiteral("tarvendoquil"), QStringLiteral("_"), QStringLiteral(":/i18n")); }

    bool loaded() const { return m_loaded; }
    const QStringList &missing() const { return m_missing; }

    // The catalogue is in the member m_translation and nothing is loaded into this object itself,
    // so the inherited answer would be true, as for a translator with nothing to say.
    bool isEmpty() const override { return false; }
    // Qt calls this for each text that is looked up while the translator is installed. An empty
    // result is passed on as it is, so Qt still falls back to the English source, and m_missing is
    // what tells that a text was left untranslated.
    QString translate(const char *context, const char *source, const char *disambiguation, int n) const override
    {
        const QString text = m_translation.translate(context, source, disambiguation, n);
        if (text.isEmpty())
            m_missing << QStringLiteral("%1: \"%2\"").arg(QLatin1StringView(context), QString::fromUtf8(source));
        return text;
    }

private:
    QTranslator m_translation;
    bool m_loaded = false;
    // Mutable because translate() is const in QTranslator and yet has to note what it did not
    // find.
    mutable QStringList m_missing;
};

const QString ProfileName = QStringLiteral("Tarvendoquil.ini");

QString configIn(const QString &dir)
{
    return dir + QStringLiteral("/config");
}

QString profileIn(const QString &dir)
{
    return configIn(dir) + QLatin1Char('/') + ProfileName;
}

// The folders as the store finds them, the configuration folder closed to others.
bool makeConfig(const QString &dir, mode_t mode = 0700)
{
    // The mode is set by chmod() after mkdir(), as the umask takes bits away from a new folder but
    // not from chmod(): 0777 is then really 0777. A folder that exists already makes this fail.
    return QDir().mkdir(configIn(dir)) && ::chmod(QFile::encodeName(configIn(dir)).constData(), mode) == 0;
}

bool makeFifo(const QString &path)
{
    return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
}

bool makeFile(const QString &path, qint64 size = 0)
{
    // resize() gives the file its length without writing content, so a profile of 2 MiB costs next
    // to nothing.
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.resize(size);
}

bool writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

bool setMode(const QString &path, mode_t mode)
{
    return ::chmod(QFile::encodeName(path).constData(), mode) == 0;
}

// Leaves a socket in the file system at path: bind() creates it, and closing the descriptor does
// not remove it. Nothing listens on it, since only its kind matters to the row that links to it.
bool makeSocket(const QString &path)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(path);
    // A name as long as sun_path is refused too, as one byte has to remain for the terminating
    // zero, which the zeroed address already holds.
    if (fd < 0 || std::size_t(name.size()) >= sizeof address.sun_path)
        return false;
    std::copy(name.begin(), name.end(), address.sun_path);
    const bool bound = ::bind(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0;
    ::close(fd);
    return bound;
}

// A Save of the profile in dir, with a short patience for its lock.
Words save(const QString &dir)
{
    // The 20 ms are quoted in the expected words of the row whose lock stays held, so change both
    // together.
    return changeProfileFile(
        profileIn(dir),
        [](ProfileIni &ini) {
            ini.setBytes(QStringLiteral("Values"), QByteArray(38, 'x'));
            return true;
        },
        20ms);
}

Words load(const QString &dir)
{
    return readProfileFile(profileIn(dir)).problem;
}

// What the store's own calls, which find the profile through the
// environment, say with the configuration folder of dir.
template <typename Call>
Words withConfigOf(const QString &dir, Call call)
{
    const QByteArray before = qgetenv("XDG_CONFIG_HOME");
    // Runs when the function is left, after the result of call() has been made. The environment
    // belongs to the whole process, and later rows would otherwise look for the profile in a
    // folder that is gone.
    const auto restore = qScopeGuard([&before] { qputenv("XDG_CONFIG_HOME", before); });
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(configIn(dir)));
    return call();
}

// A file problem said of the file "x".
Words ofX(const FileProblem &problem)
{
    return problem.about(QStringLiteral("x"));
}

Words changed(const char *text, const QString &key)
{
    // The braces matter: with parentheses this line would declare a function named ini instead of
    // an object.
    ProfileIni ini{QByteArrayView(text)};
    return ini.setBytes(key, QByteArray(38, 'x')).problem;
}

void addColumns()
{
    // The columns are in the order in which addRow() streams its values, and their types have to
    // be the same as those that checkEveryLanguage() fetches.
    QTest::addColumn<Refusal>("refusal");
    QTest::addColumn<QString>("english"); // {dir} is the refusal's folder, {uid} the user nobody's
}

// The parameter's type turns each row's lambda into a Refusal before it is streamed. A lambda
// streamed directly would have a type of its own, which does not match the column.
void addRow(const char *name, const Refusal &refusal, const char *english)
{
    QTest::newRow(name) << refusal << QString::fromUtf8(english);
}

// Null where the system has no such user, so callers test it first. The entry is in the C
// library's own storage: it is not to be freed, and a later lookup may overwrite it.
passwd *secondUser()
{
    return ::getpwnam("nobody");
}
}

// The macro specialises a template of Qt's, so it has to stand outside the unnamed namespace that
// holds the type.
Q_DECLARE_METATYPE(Refusal)

// Brings the row's refusal about with the German and then the French
// translation, each in a folder of its own: English as written, and every
// text that its words are made of translated.
void RefusalReasonsTest::checkEveryLanguage()
{
    QFETCH(Refusal, refusal);
    QFETCH(QString, english);
    for (const QString &language : {QStringLiteral("de"), QStringLiteral("fr")}) {
        // A new folder for each language, as a refusal leaves its files behind: on a second run in
        // the same folder mkdir() would fail, and the row with it.
        const QTemporaryDir dir;
        QVERIFY(dir.isValid());
        NotingTranslator translator(language);
        QVERIFY2(translator.loaded(), qPrintable(language));
        QCoreApplication::installTranslator(&translator);
        const Words words = refusal(dir.path());
        // Removed before anything is compared, so missing() holds only what the refusal itself
        // asked for. The check further down that the two languages differ therefore needs words
        // that were translated while they were made.
        QCoreApplication::removeTranslator(&translator);
        const passwd *const other = secondUser();
        // The replacements work on a copy, because replace() changes its string in place and the
        // French round needs the placeholders again. Without a second user {uid} would become 0,
        // but the rows that use it bring about no refusal then.
        QCOMPARE(words.english(), QString(english)
                                      .replace(QLatin1StringView("{dir}"), dir.path())
                                      .replace(QLatin1StringView("{uid}"), QString::number(other ? other->pw_uid : 0)));
        QVERIFY2(translator.missing().isEmpty(), qPrintable(language + QStringLiteral(": ") + translator.missing().join(QStringLiteral(", "))));
        // Paths and numbers stay as they are.
        QVERIFY2(words.inWindowLanguage() != words.english(), qPrintable(words.inWindowLanguage()));
        // The path has to come through translation unchanged, wherever the sentence puts it.
        if (english.contains(QLatin1StringView("{dir}")))
            QVERIFY2(words.inWindowLanguage().contains(dir.path()), qPrintable(words.inWindowLanguage()));
    }
}

// The refusals are only stored here and run later, once for each language. A row whose preparation
// fails returns Words(), which matches no expected text, so a broken setup shows as a failed
// comparison and not as a pass.
void RefusalReasonsTest::everyReasonIsTranslated_data()
{
    addColumns();
    // What stands at the profile's place, or in its way.
    addRow("a folder at the profile's place", [](const QString &dir) { return makeConfig(dir) && QDir().mkdir(profileIn(dir)) ? load(dir) : Words(); },
           "it is a folder, not a regular file");
    // Opening a FIFO can wait for its other end, so this row also needs the refusal to come
    // without such a wait.
    addRow("a FIFO at the profile's place", [](const QString &dir) { return makeConfig(dir) && makeFifo(profileIn(dir)) ? save(dir) : Words(); },
           "it is a FIFO, not a regular file");
    // Here the words name the link's target instead of "it", for the target is what is not a
    // regular file.
    addRow("a link to a device", [](const QString &dir) {
        return makeConfig(dir) && QFile::link(QStringLiteral("/dev/null"), profileIn(dir)) ? save(dir) : Words();
    },
           "\"/dev/null\" is a character device, not a regular file");
    addRow("a link to a socket", [](const QString &dir) {
        return makeConfig(dir) && makeSocket(dir + QStringLiteral("/s")) && QFile::link(dir + QStringLiteral("/s"), profileIn(dir)) ? load(dir) : Words();
    },
           "\"{dir}/s\" is a socket, not a regular file");
    addRow("a profile past the bound", [](const QString &dir) { return makeConfig(dir) && makeFile(profileIn(dir), 2 * 1024 * 1024) ? load(dir) : Words(); },
           "it is 2097152 bytes, over the bound of 1024 KiB");
    addRow("a change past the bound", [](const QString &dir) {
        // The bound is counted in KiB: 1 allows 1024 bytes, and the change returns 2048 whatever
        // it is given. There is no profile yet, so only the new content can be over the bound.
        return makeConfig(dir) ? replaceUserFile(profileIn(dir), 1, Durability::Cached, [](const QByteArray &) { return QByteArray(2048, 'x'); })
                               : Words();
    },
           "the changed file would be 2048 bytes, over the bound of 1 KiB");
    addRow("links in a loop", [](const QString &dir) {
        // Two relative links in the same folder point at each other, so following them never ends.
        return makeConfig(dir) && QFile::link(QStringLiteral("loop"), profileIn(dir)) && QFile::link(ProfileName, configIn(dir) + QStringLiteral("/loop"))
            ? load(dir)
            : Words();
    },
           "it leads through more than 8 symbolic links");
    addRow("a link into a folder open to others", [](const QString &dir) {
        const QString shared = dir + QStringLiteral("/shared");
        // The target dots.ini is never made: the folder's mode is reason enough. setMode() comes
        // after mkdir() because the umask would have cut the 0777.
        return makeConfig(dir) && QDir().mkdir(shared) && setMode(shared, 0777) && QFile::link(shared + QStringLiteral("/dots.ini"), profileIn(dir))
            ? save(dir)
            : Words();
    },
           "the folder of \"{dir}/shared/dots.ini\" is open to other users (mode 0777)");
    addRow("a link into a folder that is not there", [](const QString &dir) {
        return makeConfig(dir) && QFile::link(dir + QStringLiteral("/gone/dots.ini"), profileIn(dir)) ? save(dir) : Words();
    },
           "\"{dir}/gone/dots.ini\" cannot be written: No such file or directory");
    addRow("its folder open to others", [](const QString &dir) { return makeConfig(dir, 0777) ? save(dir) : Words(); },
           "its folder is open to other users (mode 0777)");
    addRow("a file at its folder's place", [](const QString &dir) { return makeFile(configIn(dir)) ? save(dir) : Words(); },
           "its folder cannot be created");
    addRow("a name longer than a file system's", [](const QString &dir) {
        // 300 characters are more than the 255 that the usual Linux file systems allow in one
        // name, so the path fails before anything has to exist there.
        return load(dir + QLatin1Char('/') + QString(300, QLatin1Char('n')));
    },
           "it cannot be examined: File name too long");
    // Its lock.
    addRow("a folder at the lock's place", [](const QString &dir) {
        // The lock's path is the profile's with ".lock" added, which this and the next rows rely
        // on to put something else in its place.
        return makeConfig(dir) && QDir().mkdir(profileIn(dir) + QStringLiteral(".lock")) ? save(dir) : Words();
    },
           "its lock \"{dir}/config/Tarvendoquil.ini.lock\" cannot be opened: Is a directory");
    addRow("a link at the lock's place", [](const QString &dir) {
        return makeConfig(dir) && QFile::link(QStringLiteral("elsewhere"), profileIn(dir) + QStringLiteral(".lock")) ? save(dir) : Words();
    },
           "its lock \"{dir}/config/Tarvendoquil.ini.lock\" is a symbolic link");
    addRow("a FIFO at the lock's place", [](const QString &dir) {
        return makeConfig(dir) && makeFifo(profileIn(dir) + QStringLiteral(".lock")) ? save(dir) : Words();
    },
           "its lock \"{dir}/config/Tarvendoquil.ini.lock\" is not a regular file");
    addRow("a lock that stays held", [](const QString &dir) {
        // The descriptor stays open across save() and is closed only afterwards, as closing it
        // would give up the lock and let the save go through.
        const int held = makeConfig(dir) ? holdLock(profileIn(dir) + QStringLiteral(".lock")) : -1;
        const Words words = held >= 0 ? save(dir) : Words();
        ::close(held);
        return words;
    },
           "its lock \"{dir}/config/Tarvendoquil.ini.lock\" stayed locked by another program for 20 ms");
    // Its text.
    addRow("a malformed entry", [](const QString &dir) {
        return makeConfig(dir) && writeFile(profileIn(dir), "[General]\nValues=@ByteArray(x\n") ? withConfigOf(dir, [] {
            char record[38];
            qint32 length = sizeof record;
            return QueryProfileEntry(ProfileApplication, ProfileKey, record, length).problem;
        })
                                                                                                 : Words();
    },
           "its entry \"Values\" on line 2 is malformed");
    addRow("an empty key", [](const QString &) { return changed("", QStringLiteral("/")); }, "an empty key names no entry");
    addRow("an entry's quote, never closed, before the entry", [](const QString &) {
        return changed("[General]\nText=\"open\n[Presets]\nx=@ByteArray(abc)\n", QStringLiteral("Presets/x"));
    },
           "its entry \"Text\" on line 2 opens a quote that is never closed, which would hide the entry \"Presets/x\"");
    // The quote is on a line without "=", so the words can give only the line's number and no
    // entry's name.
    addRow("a line's quote, never closed, before the entry", [](const QString &) {
        return changed("junk \"open\n[General]\nValues=@ByteArray(abc)\n", QStringLiteral("Values"));
    },
           "its line 1 opens a quote that is never closed, which would hide the entry \"Values\"");
    addRow("a section that a quote never closed hides", [](const QString &) {
        return changed("[General]\nValues=@ByteArray(a)\n[Presets]\nx=\"@ByteArray(a)\n[Other]\ny=1\n", QStringLiteral("Presets/x"));
    },
           "the change would bring out its section on line 5, which a quote that is never closed hides now");
    addRow("an entry that a quote never closed hides", [](const QString &) {
        return changed("[General]\nValues=\"@ByteArray(a)\nx=1\n", QStringLiteral("Values"));
    },
           "the change would bring out its entry \"x\" on line 3, which a quote that is never closed hides now");
    // The login entry's folders.
    addRow("the autostart folder's configuration folder open to others", [](const QString &dir) {
        return makeConfig(dir, 0777) ? withConfigOf(dir, [] { return ourFolder(XdgFolder::Autostart, FolderUse::Write).problem; }) : Words();
    },
           "the folder \"{dir}/config\" is open to other users (mode 0777)");
    addRow("a folder at the login entry's place, removed", [](const QString &dir) {
        return QDir().mkdir(dir + QStringLiteral("/entry.desktop")) ? removeUserFile(dir + QStringLiteral("/entry.desktop"), 64) : Words();
    },
           "it is a folder, not a regular file");
    // The private files' own words, which the simulated card says of its folder and state file.
    addRow("a folder open to others", [](const QString &dir) { return setMode(dir, 0750) ? ofX(privateFolderProblem(dir)) : Words(); },
           "x is open to other users (mode 0750)");
    // The link leads to the temporary folder, which is private to its user, so the link itself is
    // the only thing left to refuse.
    addRow("a link at a folder's place", [](const QString &dir) {
        return QFile::link(dir, dir + QStringLiteral("/link")) ? ofX(privateFolderProblem(dir + QStringLiteral("/link"))) : Words();
    },
           "x is a symbolic link");
    addRow("a file at a folder's place", [](const QString &dir) {
        FileProblem problem;
        // The folder that open() returns is dropped at once, for only the problem it reports is of
        // interest.
        if (makeFile(dir + QStringLiteral("/file")))
            HeldFolder::open(dir + QStringLiteral("/file"), problem);
        return problem.isEmpty() ? Words() : ofX(problem);
    },
           "x is a regular file, not a folder");
    addRow("a folder that cannot be examined", [](const QString &dir) {
        return ofX(privateFolderProblem(dir + QLatin1Char('/') + QString(300, QLatin1Char('n'))));
    },
           "x cannot be examined: File name too long");
    // A regular file stands in the middle of the path, which the system reports as "Not a
    // directory".
    addRow("a folder that cannot be made", [](const QString &dir) {
        return makeFile(dir + QStringLiteral("/file")) ? ofX(makeFolder(dir + QStringLiteral("/file/sub"))) : Words();
    },
           "x cannot be created: Not a directory");
    addRow("a state file past its bound", [](const QString &dir) {
        // The file has 2048 bytes against a bound of 1 KiB. These words give the bound alone,
        // unlike those for a profile, which give the size as well.
        return makeFile(dir + QStringLiteral("/state"), 2048) ? ofX(readSmallRegularFile(dir + QStringLiteral("/state"), 1).problem) : Words();
    },
           "x is larger than 1 KiB");
    addRow("a link at a state file's place", [](const QString &dir) {
        return QFile::link(QStringLiteral("elsewhere"), dir + QStringLiteral("/state"))
            ? ofX(readSmallRegularFile(dir + QStringLiteral("/state"), 1).problem)
            : Words();
    },
           "x is a symbolic link");
    addRow("a device at a folder's place", [](const QString &) { return ofX(privateFolderProblem(QStringLiteral("/dev/null"))); },
           "x is a character device, not a folder");
}

void RefusalReasonsTest::everyReasonIsTranslated()
{
    checkEveryLanguage();
}

void RefusalReasonsTest::reasonsOfOtherUsersFilesAreTranslated_data()
{
    addColumns();
    addRow("its folder another user's", [](const QString &dir) {
        const passwd *const other = secondUser();
        return other && makeConfig(dir) && ::chown(QFile::encodeName(configIn(dir)).constData(), other->pw_uid, other->pw_gid) == 0 ? save(dir)
                                                                                                                                : Words();
    },
           "its folder belongs to another user (uid {uid})");
    // lchown() gives away the link itself. chown() would follow it to "elsewhere", which does not
    // exist, and fail.
    addRow("a link of another user's", [](const QString &dir) {
        const passwd *const other = secondUser();
        return other && makeConfig(dir) && QFile::link(QStringLiteral("elsewhere"), profileIn(dir))
                && ::lchown(QFile::encodeName(profileIn(dir)).constData(), other->pw_uid, other->pw_gid) == 0
            ? load(dir)
            : Words();
    },
           "it is a symbolic link of another user (uid {uid}), which is not followed");
    addRow("a folder of another user's", [](const QString &dir) {
        const passwd *const other = secondUser();
        // The refusal's whole folder is given away. Root can still remove it when the row ends.
        return other && ::chown(QFile::encodeName(dir).constData(), other->pw_uid, other->pw_gid) == 0 ? ofX(privateFolderProblem(dir)) : Words();
    },
           "x belongs to another user (uid {uid})");
}

// Only root can give a file to another user.
void RefusalReasonsTest::reasonsOfOtherUsersFilesAreTranslated()
{
    if (!runningAsRoot())
        QSKIP("only root can give a file to another user");
    // QSKIP leaves the function, so the checks below run only as root and with a second user to
    // give files to.
    if (const QByteArray why = secondUserMissing(); !why.isEmpty())
        QSKIP(why.constData());
    checkEveryLanguage();
}

void RefusalReasonsTest::reasonsOfWhatMayNotBeWrittenAreTranslated_data()
{
    addColumns();
    // The mode is set last, since makeFile() has to open the file for writing first.
    addRow("a profile that may not be written", [](const QString &dir) {
        return makeConfig(dir) && makeFile(profileIn(dir)) && setMode(profileIn(dir), 0400) ? save(dir) : Words();
    },
           "the file is not writable");
    addRow("a profile that may not be read", [](const QString &dir) {
        return makeConfig(dir) && makeFile(profileIn(dir)) && setMode(profileIn(dir), 0200) ? load(dir) : Words();
    },
           "it cannot be read: Permission denied");
    // Mode 0500 lets its owner enter and list the folder but create nothing in it.
    addRow("its folder that may not be written", [](const QString &dir) { return makeConfig(dir, 0500) ? save(dir) : Words(); },
           "its folder is not writable");
    // The mode is set on the target, as a symbolic link has no permissions of its own that count
    // on Linux. The words name the target for the same reason.
    addRow("a link to a file that may not be written", [](const QString &dir) {
        const QString target = dir + QStringLiteral("/dots.ini");
        return makeConfig(dir) && makeFile(target) && setMode(target, 0400) && QFile::link(target, profileIn(dir)) ? save(dir) : Words();
    },
           "\"{dir}/dots.ini\" is not writable");
    // Only the folder is made, not dots.ini: a missing file would have to be created there, which
    // 0500 forbids.
    addRow("a link into a folder that may not be written", [](const QString &dir) {
        const QString target = dir + QStringLiteral("/dots/dots.ini");
        return makeConfig(dir) && QDir().mkdir(dir + QStringLiteral("/dots")) && setMode(dir + QStringLiteral("/dots"), 0500)
                && QFile::link(target, profileIn(dir))
            ? save(dir)
            : Words();
    },
           "the folder of \"{dir}/dots/dots.ini\" is not writable");
}

// Root may write anything, so the user nobody is refused in its place.
void RefusalReasonsTest::reasonsOfWhatMayNotBeWrittenAreTranslated()
{
    if (runningAsRoot()) {
        if (const QByteArray why = secondUserMissing(); !why.isEmpty())
            QSKIP(why.constData());
        const UnprivilegedRun run = rerunAsNobody(*this);
        // The rerun's log is the failure message, so what went wrong there can be read in this
        // run's output.
        QVERIFY2(run.passed, run.log.constData());
        return;
    }
    // Reached only without root's rights, where the permission bits of the rows take effect.
    checkEveryLanguage();
}

// The main function without a GUI makes a QCoreApplication, which is enough to install translators
// and needs no display.
QTEST_GUILESS_MAIN(RefusalReasonsTest)

#include "RefusalReasonsTest.moc"

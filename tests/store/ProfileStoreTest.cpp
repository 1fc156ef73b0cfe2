// SPDX-License-Identifier: GPL-2.0-or-later
#include "store/ProfileStore.h"
#include "tests/store/ProfileFixture.h"
#include "tests/support/IsolatedEnvironment.h"
#include "tests/support/Unprivileged.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QObject>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

// Checks what saving, loading, listing and removing profile entries do to the file on disk,
// comparing return values and buffers with what is read back from the file. The first four tests
// call the store in this process on one shared file, which init() deletes beforehand. The
// table-driven unusableEntries() instead lets arrange() build a configuration folder per row, runs
// the client program on it and judges its exit code, output, error text and the file left behind.
// Cases that depend on refused permissions hand over to a rerun under another user when started as
// root.
class ProfileStoreTest : public QObject
{
    Q_OBJECT

public:
    // Before the application object: folders of the program's own, no real card.
    static void initMain() { isolateTestProgram(); }

private Q_SLOTS:
    // QTest calls this before each test function and again before each data row, so no test sees
    // an entry saved by an earlier one.
    void init();
    void readBeforeAnyWrite();
    // QTest pairs a slot with its table by the _data suffix, so the two names must change
    // together.
    void roundTrip_data();
    void roundTrip();
    void refusedSaveLeavesTheStoredEntry();
    void presetsLiveInTheirGroup();
    void unusableEntries_data();
    void unusableEntries();
};

namespace
{
// How the configuration folder of a case looks before the command runs.
enum class Layout {
    NoFile, // the folder exists, the profile file does not
    File, // the profile file holds the case's content
    FolderInPlace, // a folder stands where the profile file belongs
    ConfigIsFile, // a plain file stands where the configuration folder belongs
    ReadOnlyFolder, // the profile file holds the case's content, its folder is read-only
    ReadOnlyFile, // the profile file holds the case's content and is read-only
};

const QByteArray Untouched(38, char(0xa5)); // what the buffer holds before a load

// The bytes range from 0 to 255, so line breaks and zero bytes may turn up anywhere; the loop
// fills the whole array, which starts uninitialised.
QByteArray randomBytes()
{
    QRandomGenerator generator(38); // fixed, so every run meets the same file
    QByteArray bytes(512, Qt::Uninitialized);
    for (char &byte : bytes)
        byte = char(generator.bounded(256));
    return bytes;
}

// A missing file, a folder and an unreadable file all give the same empty result as an empty file,
// so before-and-after comparisons also work for cases without a file.
QByteArray contentOf(const QString &fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Opening for writing empties an existing file first. Parent folders are not created, so the
// caller must have made them.
bool writeFile(const QString &fileName, const QByteArray &content)
{
    QFile file(fileName);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

// Builds the starting state below a path that does not exist yet and returns false if a step
// fails, so that a case never runs on a half-built layout.
bool arrange(Layout layout, const QString &config, const QByteArray &content)
{
    switch (layout) {
    case Layout::NoFile:
        return QDir().mkpath(config);
    case Layout::File:
        return QDir().mkpath(config) && writeFile(profileFileIn(config), content);
    // Both read-only layouts build the normal one first and take the write permission away last;
    // the other way round, their own content could not be written. The folder keeps its execute
    // permission because without it the file inside could not be reached.
    case Layout::ReadOnlyFolder:
        return arrange(Layout::File, config, content) && QFile::setPermissions(config, QFile::ReadOwner | QFile::ExeOwner);
    case Layout::ReadOnlyFile:
        return arrange(Layout::File, config, content) && QFile::setPermissions(profileFileIn(config), QFile::ReadOwner);
    case Layout::FolderInPlace:
        // Creating the profile's path as a folder makes the configuration folder on the way.
        return QDir().mkpath(profileFileIn(config));
    case Layout::ConfigIsFile:
        return writeFile(config, "not a folder\n");
    }
    return false;
}
}

Q_DECLARE_METATYPE(Layout)

void ProfileStoreTest::init()
{
    // The result is ignored because removing a file that is not there also returns false; the
    // check on the next line decides.
    QFile::remove(testProfileFile());
    QVERIFY(!QFileInfo::exists(testProfileFile()));
}

void ProfileStoreTest::readBeforeAnyWrite()
{
    QByteArray buffer = Untouched;
    // The length goes in as the room in the buffer, here 38, and comes back as the number of bytes
    // loaded. A failed load sets it to 0 and leaves the buffer as it was.
    qint32 length = qint32(buffer.size());
    QVERIFY(!QueryProfileData(ProfileApplication, ProfileKey, buffer.data(), length));
    QCOMPARE(length, 0);
    QCOMPARE(buffer, Untouched);
}

void ProfileStoreTest::roundTrip_data()
{
    QTest::addColumn<QByteArray>("record");
    QTest::newRow("all zero") << QByteArray(38, '\0');
    QTest::newRow("all 0xff") << QByteArray(38, char(0xff));
    QTest::newRow("unusual levels, flags and characters") << unusualRecord();
    QTest::newRow("the same inverted") << invertedRecord();
}

void ProfileStoreTest::roundTrip()
{
    QFETCH(QByteArray, record);
    // Flipping every bit makes the earlier record differ from the final one in each byte, for
    // example 0x00 against 0xff, so a single byte left from the first save shows up.
    QByteArray earlier = record;
    for (char &byte : earlier)
        byte = char(~byte);

    // The second save replaces the first whole.
    QVERIFY(WriteProfileData(ProfileApplication, ProfileKey, earlier.constData(), qint32(earlier.size())));
    QVERIFY(WriteProfileData(ProfileApplication, ProfileKey, record.constData(), qint32(record.size())));

    const QVariant entry = storedEntry(testProfileFile());
    // The type is checked apart from the bytes because QVariant would also convert a stored string
    // to a byte array.
    QCOMPARE(entry.typeId(), QMetaType::QByteArray);
    QCOMPARE(entry.toByteArray(), record);

    QByteArray buffer = Untouched;
    qint32 length = qint32(buffer.size());
    QVERIFY(QueryProfileData(ProfileApplication, ProfileKey, buffer.data(), length));
    QCOMPARE(length, 38);
    QCOMPARE(buffer, record);
}

// Qt keeps a write it could not do pending in its per-process copy of the file;
// a later load in the same process must still see what is on disk, and must
// not write the refused record behind the caller's back once it could.
void ProfileStoreTest::refusedSaveLeavesTheStoredEntry()
{
    // Permission bits do not hold root back, so the save below would not be refused. The rerun's
    // result then stands for this test, and it is skipped if there is no second user to run as.
    if (runningAsRoot()) {
        if (const QByteArray why = secondUserMissing(); !why.isEmpty())
            QSKIP(why.constData());
        const UnprivilegedRun run = rerunAsNobody(*this, {ProfileClientName});
        QVERIFY2(run.passed, run.log.constData());
        return;
    }
    const QByteArray stored = unusualRecord();
    const QByteArray refused = invertedRecord();
    QVERIFY(WriteProfileData(ProfileApplication, ProfileKey, stored.constData(), qint32(stored.size())));

    const QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
    const QFile::Permissions writable = QFileInfo(config).permissions();
    // A failing check returns from the function at once; without this guard the folder would stay
    // read-only and init() could not delete the file for the next test.
    auto restore = qScopeGuard([&] { QFile::setPermissions(config, writable); });
    // Read and execute permission stay, so the load that follows can still reach the file while
    // nothing new can be created beside it.
    QVERIFY(QFile::setPermissions(config, QFile::ReadOwner | QFile::ExeOwner));
    QVERIFY(!WriteProfileData(ProfileApplication, ProfileKey, refused.constData(), qint32(refused.size())));

    QByteArray buffer = Untouched;
    qint32 length = qint32(buffer.size());
    QVERIFY(QueryProfileData(ProfileApplication, ProfileKey, buffer.data(), length));
    QCOMPARE(buffer, stored);

    // The guard is dropped so that the permissions are restored here under a check, and the folder
    // is writable for the second load.
    restore.dismiss();
    QVERIFY(QFile::setPermissions(config, writable));
    // The load overwrites the length, so it is set to the buffer's size again before each call.
    length = qint32(buffer.size());
    QVERIFY(QueryProfileData(ProfileApplication, ProfileKey, buffer.data(), length));
    QCOMPARE(buffer, stored);
    // Reading the file itself shows that the load, now that writing is possible, did not put the
    // refused record on disk.
    QCOMPARE(storedEntry(testProfileFile()).toByteArray(), stored);
}

// Named presets sit beside the panel's own entry, each under its name in the
// section [Presets], as QSettings stores "Presets/<name>".
void ProfileStoreTest::presetsLiveInTheirGroup()
{
    const QByteArray values = unusualRecord();
    const QByteArray speakers = invertedRecord();
    const QString speakersKey = QStringLiteral("Presets/Speakers");
    QVERIFY(WriteProfileData(ProfileApplication, ProfileKey, values.constData(), qint32(values.size())));
    QVERIFY(WriteProfileData(ProfileApplication, speakersKey, speakers.constData(), qint32(speakers.size())));
    QVERIFY(WriteProfileData(ProfileApplication, QStringLiteral("Presets/Living Room"), values.constData(), qint32(values.size())));

    const QByteArray text = contentOf(testProfileFile());
    // The line break before the section name pins it to the start of a line. The space in a
    // preset's name is written as %20.
    QVERIFY2(text.contains("\n[Presets]\nSpeakers=") && text.contains("\nLiving%20Room="), text.constData());
    {
        // QSettings opens only a copy, so its per-process cache and its own writes stay away from
        // the store's file.
        const QTemporaryDir folder;
        const QString copy = folder.filePath(QStringLiteral("copy.ini"));
        QVERIFY(QFile::copy(testProfileFile(), copy));
        QCOMPARE(QSettings(copy, QSettings::IniFormat).value(speakersKey).toByteArray(), speakers);
    }
    QByteArray buffer = Untouched;
    qint32 length = qint32(buffer.size());
    QVERIFY(QueryProfileData(ProfileApplication, speakersKey, buffer.data(), length));
    QCOMPARE(buffer, speakers);
    // Names come back decoded and without the group prefix. "Living Room" is expected first
    // although "Speakers" was saved first, so the order is not that of saving.
    QCOMPARE(ProfileKeys(ProfileApplication, QStringLiteral("Presets")), (QStringList{QStringLiteral("Living Room"), QStringLiteral("Speakers")}));
    // An empty group lists only the entries outside any section, so the presets must not appear.
    QCOMPARE(ProfileKeys(ProfileApplication, QString()), QStringList{ProfileKey});

    QVERIFY(RemoveProfileData(ProfileApplication, speakersKey));
    QCOMPARE(ProfileKeys(ProfileApplication, QStringLiteral("Presets")), QStringList{QStringLiteral("Living Room")});
    length = qint32(buffer.size());
    QVERIFY(!QueryProfileData(ProfileApplication, speakersKey, buffer.data(), length));
    // Removing an entry that does not exist counts as success and must leave the file identical
    // byte for byte.
    const QByteArray beforeNothing = contentOf(testProfileFile());
    QVERIFY(RemoveProfileData(ProfileApplication, QStringLiteral("Presets/Nobody's")));
    QCOMPARE(contentOf(testProfileFile()), beforeNothing);
    // Given the name of a group, removal takes everything below it, while the panel's own entry
    // outside the group survives.
    QVERIFY(RemoveProfileData(ProfileApplication, QStringLiteral("Presets")));
    QCOMPARE(ProfileKeys(ProfileApplication, QStringLiteral("Presets")), QStringList());
    QCOMPARE(storedEntry(testProfileFile()).toByteArray(), values);
}

// Each case runs the command in a profile_client process with a configuration
// folder of its own, so that exactly what the store puts on stderr is seen.
void ProfileStoreTest::unusableEntries_data()
{
    // Each row must supply its values in this column order, and unusableEntries() fetches them by
    // these names.
    QTest::addColumn<QString>("command");
    QTest::addColumn<Layout>("layout");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("succeeds");
    // load: the buffer afterwards; save: the stored entry afterwards (empty: none)
    QTest::addColumn<QByteArray>("bytesAfter");
    // the reason in the one stderr line; empty: nothing on stderr
    QTest::addColumn<QString>("reason");

    const QString load = QStringLiteral("load");
    const QString save = QStringLiteral("save");
    const QByteArray record = unusualRecord();
    const QString malformed = QStringLiteral("its entry \"Values\" on line 3 is malformed");
    const QString folder = QStringLiteral("it is a folder, not a regular file");

    QTest::newRow("load: no file") << load << Layout::NoFile << QByteArray() << false << Untouched << QString();
    QTest::newRow("load: 38 bytes") << load << Layout::File << profileText(record) << true << record << QString();
    // An entry that can be read but has the wrong length or type is refused silently, and no part
    // of it reaches the buffer.
    QTest::newRow("load: 37 bytes") << load << Layout::File << profileText(record.left(37)) << false << Untouched << QString();
    QTest::newRow("load: 39 bytes") << load << Layout::File << profileText(record + '\1') << false << Untouched << QString();
    QTest::newRow("load: no bytes") << load << Layout::File << profileText(QByteArray()) << false << Untouched << QString();
    QTest::newRow("load: a text of 38 characters")
        << load << Layout::File << profileText(QString(38, QLatin1Char('x'))) << false << Untouched << QString();
    // A line that cannot be read hides nothing; only an entry of ours that cannot be read is said.
    QTest::newRow("load: random bytes") << load << Layout::File << randomBytes() << false << Untouched << QString();
    // The first ten characters, the length of "[General]" and its line break, are swapped for a
    // header without its bracket; the entry below must still load.
    QTest::newRow("load: unclosed section") << load << Layout::File << "[General\n" + profileText(record).mid(10) << true << record
                                            << QString();
    QTest::newRow("load: unreadable entry") << load << Layout::File << QByteArray("; by hand\n[General]\nValues=@ByteArray(x\n")
                                            << false << Untouched << malformed;
    // A quote that closes after a comma on the next line makes a list, which is of no use as bytes.
    QTest::newRow("load: a value that QSettings reads as a list")
        << load << Layout::File << QByteArray("[General]\nValues=\"@ByteArray(old)\nbroken\", 1\n") << false << Untouched
        << QStringLiteral("its entry \"Values\" on line 2 is malformed");
    QTest::newRow("load: folder in its place") << load << Layout::FolderInPlace << QByteArray() << false << Untouched << folder;
    QTest::newRow("load: configuration folder is a file")
        << load << Layout::ConfigIsFile << QByteArray() << false << Untouched << QString();

    QTest::newRow("save: no file") << save << Layout::NoFile << QByteArray() << true << record << QString();
    QTest::newRow("save: over 37 bytes") << save << Layout::File << profileText(record.left(37)) << true << record << QString();
    QTest::newRow("save: over random bytes") << save << Layout::File << randomBytes() << true << record << QString();
    QTest::newRow("save: folder in its place") << save << Layout::FolderInPlace << QByteArray() << false << QByteArray() << folder;
    QTest::newRow("save: configuration folder is a file") << save << Layout::ConfigIsFile << QByteArray() << false
                                                          << QByteArray() << QStringLiteral("its folder cannot be created");
    // The old content is the inverse of the record being saved, so the check can tell a kept entry
    // from a replaced one.
    QTest::newRow("save: read-only folder keeps the old entry")
        << save << Layout::ReadOnlyFolder << profileText(invertedRecord()) << false << invertedRecord()
        << QStringLiteral("its folder is not writable");
    // In a writable folder the system would still allow this file to be replaced by a rename, so
    // the refusal has to come from the file's own permissions.
    QTest::newRow("save: read-only file keeps the old entry")
        << save << Layout::ReadOnlyFile << profileText(invertedRecord()) << false << invertedRecord()
        << QStringLiteral("the file is not writable");
}

void ProfileStoreTest::unusableEntries()
{
    QFETCH(QString, command);
    QFETCH(Layout, layout);
    QFETCH(QByteArray, content);
    QFETCH(bool, succeeds);
    QFETCH(QByteArray, bytesAfter);
    QFETCH(QString, reason);
    if ((layout == Layout::ReadOnlyFolder || layout == Layout::ReadOnlyFile) && runningAsRoot()) {
        if (const QByteArray why = secondUserMissing(); !why.isEmpty())
            QSKIP(why.constData());
        const UnprivilegedRun run = rerunAsNobody(*this, {ProfileClientName});
        QVERIFY2(run.passed, run.log.constData());
        return;
    }

    const QTemporaryDir caseFolder;
    QVERIFY(caseFolder.isValid());
    const QString config = caseFolder.filePath(QStringLiteral("config"));
    const QString file = profileFileIn(config);
    QVERIFY(arrange(layout, config, content));
    // Declared after the temporary folder, the guard runs before that folder's destructor, which
    // needs write permission here to delete the contents.
    const auto restore = qScopeGuard([&] { QFile::setPermissions(config, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner); });
    const QByteArray fileBefore = contentOf(file);

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Only the child process gets this folder; the test's own environment stays unchanged.
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), config);
    const bool loading = command == QLatin1StringView("load");
    const QStringList arguments = loading ? QStringList{command, QString::fromLatin1(Untouched.toHex())}
                                          : QStringList{command, QString::fromLatin1(unusualRecord().toHex()), QStringLiteral("1")};
    const ProgramRun run = runProfileClient(arguments, environment);
    QVERIFY(run.finished);
    // A refused load or save is still a normal exit; the outcome is told by the output.
    QCOMPARE(run.exitCode, 0);

    if (loading) {
        // A failed load prints "false 0 " and then the whole buffer, 38 times a5, which proves
        // that nothing was written into it.
        const QByteArray result = succeeds ? "true 38 " : "false 0 ";
        QCOMPARE(run.out, result + bytesAfter.toHex() + '\n');
        QCOMPARE(contentOf(file), fileBefore);
    } else {
        QCOMPARE(run.out, QByteArray(succeeds ? "." : "!"));
        const QVariant entry = storedEntry(file);
        QCOMPARE(entry.toByteArray(), bytesAfter);
        // With no entry expected, the variant has no byte array type to compare, and the empty
        // bytes above are the whole check.
        if (!bytesAfter.isEmpty())
            QCOMPARE(entry.typeId(), QMetaType::QByteArray);
    }

    // Passing both values in one arg() call keeps a percent sign in the path from being taken for
    // a placeholder. The full error output is compared, so an extra line fails the case too.
    const QString line = reason.isEmpty() ? QString()
        : loading ? QStringLiteral("tarvendoquil: cannot load the profile from \"%1\": %2\n").arg(file, reason)
                  : QStringLiteral("tarvendoquil: cannot save the profile to \"%1\": %2\n").arg(file, reason);
    QCOMPARE(QString::fromLocal8Bit(run.err), line);
}

QTEST_GUILESS_MAIN(ProfileStoreTest)

#include "ProfileStoreTest.moc"

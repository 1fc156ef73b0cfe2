// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "system/FileDescriptor.h"
#include "system/Words.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <cstdint>
#include <optional>

struct stat;

// Files in a folder that only their user may reach, handled so that nothing
// planted there (a link, a FIFO, a device, a huge file) can redirect a write,
// block the caller or flood its memory. Files are named by a path, or relative
// to the descriptor of their folder, held open (see HeldFolder).

// Why a file could not be used: a clause about the file, whose subject, %1, is
// the file as whoever says the clause names it ("%1 is a symbolic link"), its
// pattern marked with QT_TRANSLATE_NOOP("FileProblem", ...); empty when
// nothing went wrong.
class FileProblem
{
public:
    FileProblem() = default;
    // The parts are the pattern's %2, %3, ...
    explicit FileProblem(const char *pattern, const QList<Words::Part> &parts = {});
    // A pattern whose %2 is the C library's text of an errno value.
    static FileProblem failed(const char *pattern, int error);

    bool isEmpty() const { return m_pattern == nullptr; }
    // The clause about the file so named: a path, or words ("it").
    Words about(const Words::Part &file) const;

private:
    const char *m_pattern = nullptr;
    QList<Words::Part> m_parts;
};

// What identifies one version of a file: a rename gives a new inode, an edit in
// place a new time or size. An inode number is unique only while its file
// exists, so whoever compares stamps keeps the stamped file open.
struct FileStamp {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::int64_t size = 0;
    std::int64_t modifiedNs = 0;
    std::int64_t changedNs = 0;
    static FileStamp of(const struct stat &status);
    bool operator==(const FileStamp &) const = default;
};

// The stamp of whatever is at name in the folder, a link itself rather than
// what it points to; none when there is nothing.
std::optional<FileStamp> stampOf(int folder, const QByteArray &name);
// The same at a path.
std::optional<FileStamp> stampOf(const QString &path);

enum class FileKind { Folder, RegularFile };
// What is wrong with a file of the kind in mode where wanted was expected:
// "%1 is a FIFO, not a regular file".
FileProblem wrongKind(unsigned mode, FileKind wanted);

// Why an existing folder cannot hold private files: a link, no folder, another
// user's, or open to group or others. Empty when it is fine or not there at all.
FileProblem privateFolderProblem(const QString &folder);
// The same for the folder of that status.
FileProblem privateFolderProblem(const struct stat &status);

// Makes folder, and before it each of its parents that is missing, one after
// the other, each with mode 0700 in its very mkdir call, so that none is ever
// open to others. Empty when it is there now, made or found: whatever was
// found still needs the check.
FileProblem makeFolder(const QString &folder);

struct SmallFile {
    QByteArray content;
    std::optional<FileStamp> stamp; // of what was found at the name, read or not
    FileProblem problem; // empty when read, and when there is no file
    FileDescriptor file; // the file read, open: its stamp stays unique
};

// Reads name in the folder when it is a regular file of at most maxKiB KiB,
// without following a link and without waiting on a FIFO or a device.
SmallFile readSmallRegularFile(int folder, const QByteArray &name, int maxKiB);
// The same at a path.
SmallFile readSmallRegularFile(const QString &path, int maxKiB);

// Whether a replaced file is flushed to the disk before it takes the old one's
// place: for what the user asked to keep, not for what changes at every step.
enum class Durability { Cached, Flushed };

// Writes content to a file of a fresh name in the folder, with mode 0600, and
// renames it over name, so a reader sees the old file or the new one, never a
// part. The rename comes only when every write succeeded: whatever fails, the
// old file stays as it was and no file of the fresh name is left behind. A
// flushed replace flushes the file before the rename and the folder after it,
// so that neither the old file nor a part comes back after a power loss; when
// only the folder's flush fails, the new file is in place (and in written) and
// the problem says so. A side file of name older than a minute, which a killed
// writer left, is removed first. When it succeeds, written holds the new file,
// open, if asked for.
FileProblem replaceFile(int folder, const QByteArray &name, const QByteArray &content, Durability durability = Durability::Cached,
                        FileDescriptor *written = nullptr);
// The same beside a path.
FileProblem replaceFile(const QString &path, const QByteArray &content, Durability durability = Durability::Cached);

// SPDX-License-Identifier: GPL-2.0-or-later
#include "tests/support/FileTree.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>

#include <cstdio>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
// The store's own size bound: a larger file is told by its size, inode and
// time rather than read.
constexpr qint64 MaxHashedSize = 1024 * 1024;
}

// Describes each entry below root by mode, owner and content, keyed by relative path, so that
// comparing two maps shows what changed between them. Links are listed but not followed.
QMap<QString, QByteArray> treeOf(const QString &root)
{
    QMap<QString, QByteArray> tree;
    QDirIterator entries(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (entries.hasNext()) {
        const QString path = entries.next();
        struct stat status;
        // lstat() describes a link itself, not its target. An entry that has gone since it was
        // listed is left out.
        if (::lstat(QFile::encodeName(path).constData(), &status) != 0)
            continue;
        QByteArray entry = QByteArray::number(status.st_mode, 8) + " uid " + QByteArray::number(status.st_uid);
        if (S_ISLNK(status.st_mode)) {
            entry += " -> " + QFile::encodeName(QFile::symLinkTarget(path));
        } else if (S_ISREG(status.st_mode) && status.st_size > MaxHashedSize) {
            // Not read: a planted file this large is one that nothing may read.
            entry += " size " + QByteArray::number(qint64(status.st_size)) + " inode " + QByteArray::number(qulonglong(status.st_ino))
                + " modified " + QByteArray::number(qint64(status.st_mtim.tv_sec)) + '.' + QByteArray::number(qint64(status.st_mtim.tv_nsec));
        } else if (S_ISREG(status.st_mode)) {
            QFile file(path);
            entry += file.open(QIODevice::ReadOnly) ? " " + QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha1).toHex()
                                                    : QByteArray(" (unreadable)");
        }
        tree.insert(QDir(root).relativeFilePath(path), entry);
    }
    return tree;
}

// Caps the address space at its present size plus headroom, so that a larger allocation fails.
void limitAddressSpace(std::size_t headroom)
{
    unsigned long pages = 0;
    if (std::FILE *const statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%lu", &pages) != 1)
            pages = 0;
        std::fclose(statm);
    }
    // The first number in statm counts pages: 5000 pages of 4096 bytes make 20480000 bytes, to
    // which headroom is added.
    const rlimit limit{rlim_t(pages) * rlim_t(::sysconf(_SC_PAGESIZE)) + headroom, RLIM_INFINITY};
    // Ends the process at once, without exit handlers, rather than let it run on without the
    // limit.
    if (pages == 0 || ::setrlimit(RLIMIT_AS, &limit) != 0)
        ::_exit(97);
}

QList<QByteArray> linesOfFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QList<QByteArray> lines = file.readAll().split('\n');
    // "a\nb\n" splits into "a", "b" and an empty piece, which goes. An empty file gives only that
    // piece, hence no lines, and a last line without a line end is dropped.
    lines.removeLast(); // after the last line's end
    return lines;
}

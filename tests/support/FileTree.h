// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>

// Every entry under root, links not followed, by its path relative to root:
// kind and mode, owner, and the content's hash of a regular file (of one over
// 1 MiB, which is never read, its size, inode and modification time) or the
// target of a link. Two trees that compare equal saw no change in between.
QMap<QString, QByteArray> treeOf(const QString &root);

// The lines of a file that a test program or plugin logs into, each without its
// end; none when there is no such file.
QList<QByteArray> linesOfFile(const QString &path);

// Keeps a child's address space within headroom bytes beyond what it
// uses now, so that a child that reads far more than it should fails instead of
// swapping; ends the child with status 97 when the limit cannot be set.
void limitAddressSpace(std::size_t headroom);

// SPDX-License-Identifier: GPL-2.0-or-later
// Drives the profile store from a process of its own, so that tests can run two
// savers at once, kill one mid-save and see exactly what the store writes to stderr.
//
//   profile_client save <record in hex> <count>   saves count times (0: until killed),
//                                                  printing "." per save that succeeded, "!" per failure
//   profile_client load <buffer in hex>            loads into a buffer holding those bytes, capacity
//                                                  their number, and prints "<result> <length> <buffer in hex>"

#include "store/ProfileStore.h"

#include <QByteArray>

#include <cstdio>
#include <cstdlib>
#include <cstring>

int main(int argc, char **argv)
{
    // Never the real user's profile: the caller must have chosen a folder.
    if (qEnvironmentVariableIsEmpty("XDG_CONFIG_HOME")) {
        std::fputs("profile_client: XDG_CONFIG_HOME is not set\n", stderr);
        return 2;
    }
    if (argc == 4 && std::strcmp(argv[1], "save") == 0) {
        const QByteArray record = QByteArray::fromHex(argv[2]);
        const long count = std::strtol(argv[3], nullptr, 10);
        for (long done = 0; count == 0 || done < count; ++done) {
            const bool saved = WriteProfileData(ProfileApplication, ProfileKey, record.constData(), qint32(record.size()));
            std::fputc(saved ? '.' : '!', stdout);
            std::fflush(stdout);
        }
        return 0;
    }
    if (argc == 3 && std::strcmp(argv[1], "load") == 0) {
        QByteArray buffer = QByteArray::fromHex(argv[2]);
        qint32 length = qint32(buffer.size());
        const bool loaded = QueryProfileData(ProfileApplication, ProfileKey, buffer.data(), length);
        std::printf("%s %d %s\n", loaded ? "true" : "false", int(length), buffer.toHex().constData());
        return 0;
    }
    std::fputs("usage: profile_client save <hex> <count> | load <hex>\n", stderr);
    return 2;
}

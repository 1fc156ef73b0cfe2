// SPDX-License-Identifier: GPL-2.0-or-later
// Preloaded into a test's child: each mkdir, rename and fsync that the child
// makes is written, as one line, to the file that TARVENDOQUIL_TEST_CALL_LOG
// names, in the order made:
//   mkdir <path> <mode in octal> <0 or errno>
//   rename <from> <to> <0 or errno>        the names as given, beside their folders
//   fsync folder|file <path> <0 or errno>
// Where TARVENDOQUIL_TEST_FOLDER_FSYNC_ERROR holds an errno, every fsync of a
// folder fails with it.

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
template<typename Function>
Function systemCall(const char *name)
{
    return reinterpret_cast<Function>(::dlsym(RTLD_NEXT, name));
}

void logLine(const std::string &line)
{
    static const int log = [] {
        const char *const path = std::getenv("TARVENDOQUIL_TEST_CALL_LOG");
        return path ? ::open(path, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600) : -1;
    }();
    if (log >= 0) {
        const std::string whole = line + '\n';
        [[maybe_unused]] const ssize_t written = ::write(log, whole.data(), whole.size());
    }
}

std::string pathOf(int fd)
{
    char path[4096];
    const ssize_t length = ::readlink(("/proc/self/fd/" + std::to_string(fd)).c_str(), path, sizeof path);
    return length > 0 ? std::string(path, std::size_t(length)) : std::string("?");
}

std::string mode(mode_t mode)
{
    char octal[16];
    std::snprintf(octal, sizeof octal, "%o", unsigned(mode));
    return octal;
}

// Logs the call with what it gave: 0, or the errno of a failure, which stays
// as the call left it.
int logged(int result, int error, const std::string &call)
{
    logLine(call + ' ' + std::to_string(result == 0 ? 0 : error));
    errno = error;
    return result;
}
}

extern "C" int mkdir(const char *path, mode_t mode_)
{
    static const auto system = systemCall<int (*)(const char *, mode_t)>("mkdir");
    const int result = system(path, mode_);
    const int error = errno;
    return logged(result, error, "mkdir " + std::string(path) + ' ' + mode(mode_));
}

extern "C" int mkdirat(int folder, const char *path, mode_t mode_)
{
    static const auto system = systemCall<int (*)(int, const char *, mode_t)>("mkdirat");
    const int result = system(folder, path, mode_);
    const int error = errno;
    const std::string where = path[0] == '/' ? std::string(path) : pathOf(folder) + '/' + path;
    return logged(result, error, "mkdir " + where + ' ' + mode(mode_));
}

extern "C" int rename(const char *from, const char *to)
{
    static const auto system = systemCall<int (*)(const char *, const char *)>("rename");
    const int result = system(from, to);
    const int error = errno;
    return logged(result, error, "rename " + std::string(from) + ' ' + to);
}

extern "C" int renameat(int fromFolder, const char *from, int toFolder, const char *to)
{
    static const auto system = systemCall<int (*)(int, const char *, int, const char *)>("renameat");
    const int result = system(fromFolder, from, toFolder, to);
    const int error = errno;
    return logged(result, error, "rename " + std::string(from) + ' ' + to);
}

extern "C" int fsync(int fd)
{
    static const auto system = systemCall<int (*)(int)>("fsync");
    struct stat status;
    const bool folder = ::fstat(fd, &status) == 0 && S_ISDIR(status.st_mode);
    const char *const failure = std::getenv("TARVENDOQUIL_TEST_FOLDER_FSYNC_ERROR");
    const int result = folder && failure ? -1 : system(fd);
    const int error = folder && failure ? std::atoi(failure) : errno;
    return logged(result, error, std::string("fsync ") + (folder ? "folder " : "file ") + pathOf(fd));
}

// SPDX-License-Identifier: GPL-2.0-or-later
#include "bench/ProcessStatus.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

namespace
{
std::filesystem::path processFolder(pid_t pid)
{
    return std::filesystem::path("/proc") / std::to_string(pid);
}

std::string readText(const std::filesystem::path &path)
{
    // A file that can't be opened yields an empty string, not an error: numberAfter then returns
    // -1 and cpuTicks 0.
    std::ifstream file(path);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

long numberAfter(const std::filesystem::path &status, const std::string &key)
{
    std::istringstream lines(readText(status));
    for (std::string line; std::getline(lines, line);) {
        // The key must stand at the line's very start, so "voluntary_ctxt_switches:" does not
        // match inside the "nonvoluntary_ctxt_switches:" line. stol skips the blanks after the key
        // and stops at a unit such as kB.
        if (line.rfind(key, 0) == 0)
            return std::stol(line.substr(key.size()));
    }
    return -1;
}
}

long cpuTicks(pid_t pid)
{
    const std::string stat = readText(processFolder(pid) / "stat");
    // The command name may hold spaces; the fields proper start after its ')'.
    std::istringstream fields(stat.substr(stat.rfind(')') + 1));
    std::string field;
    long utime = 0;
    long stime = 0;
    // Counting starts at 3 because the pid and the command name, fields 1 and 2, were cut off with
    // the ')'.
    for (int number = 3; fields >> field; ++number) {
        if (number == 14)
            utime = std::stol(field);
        if (number == 15) {
            stime = std::stol(field);
            break;
        }
    }
    return utime + stime;
}

long statusField(pid_t pid, const std::string &key)
{
    return numberAfter(processFolder(pid) / "status", key);
}

long contextSwitches(pid_t pid)
{
    long sum = 0;
    // Each thread has its own folder under task, with its own counts in status. The iterator
    // throws if the folder can't be opened, for instance once the process is gone.
    for (const auto &task : std::filesystem::directory_iterator(processFolder(pid) / "task")) {
        sum += numberAfter(task.path() / "status", "voluntary_ctxt_switches:");
        sum += numberAfter(task.path() / "status", "nonvoluntary_ctxt_switches:");
    }
    return sum;
}

long threadCount(pid_t pid)
{
    // The iterator leaves out "." and "..", so the number of entries is the number of threads.
    const std::filesystem::directory_iterator tasks(processFolder(pid) / "task");
    return long(std::distance(begin(tasks), end(tasks)));
}

// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <sys/types.h>

#include <string>

// Figures of a running process from /proc, for the whole-process benchmarks.

// utime + stime of the whole process, in clock ticks.
long cpuTicks(pid_t pid);

// A number field of the process's status file, such as "VmHWM:" (in kB); -1 if missing.
long statusField(pid_t pid, const std::string &key);

// Voluntary and involuntary context switches of every thread: each wake-up counts.
long contextSwitches(pid_t pid);

// The threads the process has now.
long threadCount(pid_t pid);

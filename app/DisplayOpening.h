// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <memory>

class QApplication;

// Builds the application object, which opens the display. When Qt cannot open
// it, the program ends at once with one line on stderr, "tarvendoquil: cannot
// open the display: " and what Qt said, and status 1, instead of Qt's abort.
// What Qt says meanwhile on success is passed on as usual. argc must outlive
// the application.
std::unique_ptr<QApplication> openDisplay(int &argc, char **argv);

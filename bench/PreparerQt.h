#pragma once
// Widgets and the canvas need a QApplication; the benchmarks run offscreen.
#include "platform/dessin/Polices.h"

#include <QApplication>

namespace lexivane {

inline void PreparerQt()
{
    if (QCoreApplication::instance() == nullptr) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char nom[] = "benchmarks";
        static char* argv[] = {nom, nullptr};
        new QApplication(argc, argv);
    }
    InstallerPolices();
}

} // namespace lexivane

// Test entry point for the layers that need Qt: one application object for
// the whole run, always on the offscreen platform so no display is needed.
// The drawing layer's tests build it without widgets (LEXIVANE_SANS_WIDGETS),
// which shows that the layer renders on Qt Gui alone.
#ifdef LEXIVANE_SANS_WIDGETS
#include <QGuiApplication>
using Application = QGuiApplication;
#else
#include <QApplication>
using Application = QApplication;
#endif
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    Application application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

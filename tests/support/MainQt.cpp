// Test entry point for the layers that need Qt: one application object for
// the whole run, always on the offscreen platform so no display is needed.
// The drawing layer's tests build it without widgets (LEXIVANE_SANS_WIDGETS),
// which shows that the layer renders on Qt Gui alone. The scaled screen's
// tests (LEXIVANE_ECRAN_AGRANDI: a JSON description of the screens) run on
// a screen of 2048 by 1536 pixels scaled by 2, as QT_SCALE_FACTOR=2 scales a
// user's, beside a second one of pixel ratio 1.5 (3 once scaled).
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
#ifdef LEXIVANE_ECRAN_AGRANDI
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" LEXIVANE_ECRAN_AGRANDI);
    qputenv("QT_SCALE_FACTOR", "2");
#else
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
#endif
    Application application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

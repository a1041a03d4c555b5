#include <QApplication>
#include <gtest/gtest.h>

// Every test executable runs inside one application object on Qt's
// offscreen platform (set by CTest), so widget tests need no display.
int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

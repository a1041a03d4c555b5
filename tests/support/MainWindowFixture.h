#pragma once

#include "Program.h"
#include "core/AppState.h"
#include "core/FrmZFon.h"
#include "mainwindow/FrmMain.h"
#include "platform/ApplicationFolder.h"
#include "platform/Messages.h"
#include "platform/gui/Desktop.h"
#include "platform/gui/PictureBox.h"
#include "screenbuilder/ScreenBuilder.h"

#include <QApplication>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include "support/QtPrinters.h"

#include <gtest/gtest.h>
#include <memory>

namespace talvendo::testing {

// The program's two windows on a pretend 1280 x 1024 screen, with the
// application folder in a temporary folder and every message and opened
// address recorded instead of shown.
class MainWindowFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        setApplicationFolder(folder.path());
        resetAppState();
        initSharedState(QStringLiteral("."));
        overrideScreenGeometry(QRect(0, 0, 1280, screenHeight));
        previousHandler = installMessageHandler(
            [this](const QString& text, const QString& title, MessageIcon) { messages << title + ": " + text; });
        previousOpener = installDesktopOpener([this](const QUrl& url) {
            opened << url.toString();
            return true;
        });
        setUpProgram(windows);
    }

    void TearDown() override
    {
        main.reset();
        backdrop.reset();
        installDesktopOpener(previousOpener);
        installMessageHandler(previousHandler);
        overrideScreenGeometry(std::nullopt);
        setApplicationFolder(QString());
        resetAppState();
    }

    // Loads and shows the main window, as start-up does.
    void start()
    {
        ASSERT_TRUE(main->Form_Load());
        main->show();
        QApplication::setActiveWindow(main.get());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(main.get()));
    }

    // A category's settings page, as the screen protocol opens it.
    void openPage(CategoryId category)
    {
        main->ekranObjeleriGizle();
        app().currentCategory = category;
        app().stageCode = Stage::SettingsScreen;
        main->ekranObjeleriAyarla();
        main->temelYarismaEkraniCiz();
    }

    // A point of the category panel, in the panel's own pixels.
    void moveOverPanel(QPoint at, Qt::MouseButtons held = Qt::NoButton)
    {
        QMouseEvent move(QEvent::MouseMove, at, main->pGirisButonlar->mapToGlobal(at), Qt::NoButton, held,
                         Qt::NoModifier);
        QApplication::sendEvent(main->pGirisButonlar, &move);
    }
    void clickPanel(QPoint at)
    {
        moveOverPanel(at);
        QTest::mouseClick(main->pGirisButonlar, Qt::LeftButton, {}, at);
    }
    // The centre of the category button at a menu position.
    static QPoint buttonCentre(int position)
    {
        return {(position >= 7 ? 390 : 0) + 180, 55 * (position % 7) + 25};
    }

    int screenHeight = 1024;
    QTemporaryDir folder;
    QStringList messages;
    QStringList opened;
    MessageHandler previousHandler;
    DesktopOpener previousOpener;
    ProgramWindows windows;
    std::unique_ptr<FrmZFon>& backdrop = windows.backdrop;
    std::unique_ptr<FrmMain>& main = windows.main;
};

} // namespace talvendo::testing

#pragma once

#include "core/AppState.h"
#include "platform/ApplicationFolder.h"
#include "platform/Messages.h"

#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace talvendo::testing {

// A fresh application state whose application folder is a temporary
// folder, with every message the program shows recorded instead of shown.
class AppFolderFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        setApplicationFolder(folder.path());
        resetAppState();
        initSharedState(QStringLiteral("."));
        previousHandler = installMessageHandler(
            [this](const QString& text, const QString&, MessageIcon) { messages << text; });
    }

    void TearDown() override
    {
        installMessageHandler(previousHandler);
        setApplicationFolder(QString());
        resetAppState();
    }

    QString path(const QString& name) const { return folder.filePath(name); }

    QByteArray read(const QString& name) const
    {
        QFile f(path(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    void write(const QString& name, const QByteArray& bytes) const
    {
        QFile f(path(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

    QTemporaryDir folder;
    QStringList messages;
    MessageHandler previousHandler;
};

} // namespace talvendo::testing

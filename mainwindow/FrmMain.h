#pragma once

#include "core/Languages.h"

#include <QStringList>
#include <QWidget>

namespace talvendo {

// The one main window: borderless, self-painted, alive for the whole run.
class FrmMain : public QWidget {
    Q_OBJECT
public:
    explicit FrmMain(QWidget* parent = nullptr);
    ~FrmMain() override;

    // Loading the window: the documents and the first screen.
    void Form_Load();

    bool isLoading() const { return isLoading_; }
    const QStringList& categoryOrder() const { return categoryOrder_; }

private:
    bool isLoading_ = false;
    bool backdropShown_ = false;
    QStringList categoryOrder_;
    LanguageChooserContents languageChoice_;
};

// The main window of the run, null before it is created.
FrmMain* frmMain();

} // namespace talvendo

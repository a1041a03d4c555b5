#pragma once

#include <QWidget>

namespace talvendo {

// The full-screen backdrop behind the program's windows. Loaded hidden at
// start-up; shown only when the competitor switches it on.
class FrmZFon : public QWidget {
    Q_OBJECT
public:
    explicit FrmZFon(QWidget* parent = nullptr);
};

} // namespace talvendo

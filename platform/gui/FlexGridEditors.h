#pragma once

#include <QFrame>
#include <QLineEdit>

class QListWidget;

namespace talvendo {

class FlexGrid;

// The one-line editor laid over the cell being edited. Every key goes
// through the grid first: no paste, drop or input method bypasses the
// grid's key events.
class GridEditor : public QLineEdit {
    Q_OBJECT
public:
    explicit GridEditor(FlexGrid* grid, QWidget* parent);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};

// The closed drop-down list of a cell: an entry is picked, nothing typed.
class GridComboPopup : public QFrame {
    Q_OBJECT
public:
    explicit GridComboPopup(FlexGrid* grid);
    QListWidget* list() const { return list_; }
    void setEntries(const QStringList& texts, int current, const QFont& font);
    void popUpBelow(const QRect& cellGlobal);

protected:
    void hideEvent(QHideEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    FlexGrid* grid_;
    QListWidget* list_;
    bool chosen_ = false;
    friend class FlexGrid;
};

} // namespace talvendo

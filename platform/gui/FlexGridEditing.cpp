// Editing in the grid: the one-line editor, the drop-down lists and the
// key events they raise.
#include "platform/gui/FlexGrid.h"
#include "platform/gui/FlexGridEditors.h"
#include "platform/gui/VbKeys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QListWidget>
#include <QScreen>
#include <QVBoxLayout>

namespace talvendo {

// ------------------------------------------------------------ GridEditor

GridEditor::GridEditor(FlexGrid* grid, QWidget* parent)
    : QLineEdit(parent)
{
    setFrame(false);
    setContextMenuPolicy(Qt::NoContextMenu);
    setDragEnabled(false);
    setAcceptDrops(false);
    setAttribute(Qt::WA_InputMethodEnabled, false);
    installEventFilter(grid);
    hide();
}

void GridEditor::mousePressEvent(QMouseEvent* event)
{
    // The middle button would paste the selection past the key events.
    if (event->button() == Qt::MiddleButton)
        return;
    QLineEdit::mousePressEvent(event);
}

void GridEditor::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::MiddleButton)
        return;
    QLineEdit::mouseReleaseEvent(event);
}

// -------------------------------------------------------- GridComboPopup

GridComboPopup::GridComboPopup(FlexGrid* grid)
    : QFrame(nullptr, Qt::Popup)
    , grid_(grid)
    , list_(new QListWidget(this))
{
    setFrameShape(QFrame::Box);
    setLineWidth(1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(1, 1, 1, 1);
    layout->addWidget(list_);
    list_->setFrameShape(QFrame::NoFrame);
    list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list_->setMouseTracking(true);
    list_->installEventFilter(this);
    list_->viewport()->installEventFilter(this);
    connect(list_, &QListWidget::itemEntered, list_, [this](QListWidgetItem* item) { list_->setCurrentItem(item); });
}

void GridComboPopup::setEntries(const QStringList& texts, int current, const QFont& font)
{
    list_->clear();
    list_->setFont(font);
    list_->addItems(texts);
    list_->setCurrentRow(current >= 0 ? current : 0);
    chosen_ = false;
}

void GridComboPopup::popUpBelow(const QRect& cellGlobal)
{
    const QFontMetrics metrics(list_->font());
    int widest = cellGlobal.width();
    for (int i = 0; i < list_->count(); ++i)
        widest = std::max(widest, metrics.horizontalAdvance(list_->item(i)->text()) + 16);
    const int rowHeight = std::max(list_->sizeHintForRow(0), metrics.height() + 4);
    const int height = std::min(list_->count(), 12) * rowHeight + 4;
    QRect geometry(cellGlobal.bottomLeft() + QPoint(0, 1), QSize(widest, height));
    if (const QScreen* screen = QApplication::screenAt(cellGlobal.center())) {
        const QRect available = screen->availableGeometry();
        if (geometry.bottom() > available.bottom())
            geometry.moveBottom(cellGlobal.top() - 1);
        if (geometry.right() > available.right())
            geometry.moveRight(available.right());
    }
    setGeometry(geometry);
    show();
    list_->setFocus(Qt::PopupFocusReason);
    if (list_->currentItem())
        list_->scrollToItem(list_->currentItem());
}

void GridComboPopup::hideEvent(QHideEvent* event)
{
    QFrame::hideEvent(event);
    if (!chosen_) {
        chosen_ = true;
        grid_->comboDismissed();
    }
}

bool GridComboPopup::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter || key->key() == Qt::Key_Space) {
            if (list_->currentRow() >= 0)
                grid_->comboChosen(list_->currentRow());
            return true;
        }
        if (key->key() == Qt::Key_Escape || key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) {
            hide();
            return true;
        }
    }
    if (watched == list_->viewport() && event->type() == QEvent::MouseButtonRelease) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (QListWidgetItem* item = list_->itemAt(mouse->position().toPoint())) {
            grid_->comboChosen(list_->row(item));
            return true;
        }
    }
    return QFrame::eventFilter(watched, event);
}

// ---------------------------------------------------------- the editing

QString FlexGrid::activeComboList() const
{
    return comboList_.isEmpty() ? model_.colComboList(col_) : comboList_;
}

bool FlexGrid::isEditing() const
{
    return editing_;
}

bool FlexGrid::beginEdit(int row, int col, bool& cancelled)
{
    cancelled = false;
    if (!model_.valid(row, col))
        return false;
    bool cancel = false;
    emit BeforeEdit(row, col, cancel);
    if (cancel || !model_.valid(row, col)) {
        cancelled = true;
        return false;
    }
    const QString list = comboList_.isEmpty() ? model_.colComboList(col) : comboList_;
    editRow_ = row;
    editCol_ = col;
    editIsCombo_ = !list.isEmpty();
    editFromColumnList_ = editIsCombo_ && comboList_.isEmpty();
    editEntries_ = parseComboList(list);
    editOriginal_ = model_.cell(row, col).text;
    comboPending_ = false;
    comboIndex_ = -1;
    comboItemText_.clear();
    editing_ = true;
    ++editSession_;
    return true;
}

void FlexGrid::EditCell()
{
    if (editing_ && editRow_ == row_ && editCol_ == col_)
        return;
    if (editing_)
        commitEdit(true);
    bool cancelled = false;
    if (!beginEdit(row_, col_, cancelled))
        return;
    if (editIsCombo_)
        openComboPopup();
    else
        openTextEditor(model_.cell(row_, col_).text);
}

void FlexGrid::openTextEditor(const QString& text)
{
    if (!editor_) {
        editor_ = new GridEditor(this, viewport());
        connect(editor_, &QLineEdit::textChanged, this, [this] {
            if (!suppressChange_)
                emit ChangeEdit();
        });
    }
    const FlexCell& cell = model_.cell(editRow_, editCol_);
    editor_->setFont(cellFont(editRow_, editCol_));
    const int code = cell.alignment >= 0 ? cell.alignment : model_.colAlignment(editCol_);
    editor_->setAlignment((alignmentFlags(code) & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter);
    QPalette palette = editor_->palette();
    palette.setColor(QPalette::Base, cellBackColor(editRow_, editCol_, false));
    palette.setColor(QPalette::Text, cellForeColor(editRow_, editCol_, false));
    editor_->setPalette(palette);
    suppressChange_ = true;
    editor_->setText(text);
    editor_->setCursorPosition(static_cast<int>(text.size()));
    suppressChange_ = false;
    positionEditor();
    editor_->show();
    if (focusWithin_ || hasFocus())
        editor_->setFocus(Qt::OtherFocusReason);
}

void FlexGrid::openComboPopup()
{
    if (!popup_)
        popup_ = new GridComboPopup(this);
    QStringList texts;
    int current = -1;
    const QString& stored = model_.cell(editRow_, editCol_).text;
    const QString shown = model_.displayText(editRow_, editCol_);
    for (std::size_t i = 0; i < editEntries_.size(); ++i) {
        const ComboEntry& e = editEntries_[i];
        texts << e.text;
        if (current < 0 && ((editFromColumnList_ && e.numbered && e.data == stored) || e.text == shown))
            current = static_cast<int>(i);
    }
    popup_->setEntries(texts, current, cellFont(editRow_, editCol_));
    const QRect cell = cellRect(editRow_, editCol_);
    popup_->popUpBelow(QRect(viewport()->mapToGlobal(cell.topLeft()), cell.size()));
    invalidate(rangeArea(editRow_, editCol_, editRow_, editCol_));
}

void FlexGrid::comboChosen(int index)
{
    if (!editing_ || !editIsCombo_ || index < 0 || index >= static_cast<int>(editEntries_.size()))
        return;
    if (popup_) {
        popup_->chosen_ = true;
        popup_->hide();
    }
    const ComboEntry entry = editEntries_[static_cast<std::size_t>(index)];
    comboIndex_ = index;
    comboItemText_ = entry.text;
    const int row = editRow_;
    const int col = editCol_;
    const int session = editSession_;
    restoreFocusFromEditor();
    bool finishEdit = false;
    emit ComboCloseUp(row, col, finishEdit);
    if (!editing_ || session != editSession_)
        return;
    // A column list with numbered entries keeps the number in the cell.
    comboPendingValue_ = (editFromColumnList_ && entry.numbered) ? entry.data : entry.text;
    comboPending_ = true;
    if (finishEdit)
        commitEdit(true);
    else
        invalidate(rangeArea(row, col, row, col));
}

void FlexGrid::comboDismissed()
{
    if (!editing_ || !editIsCombo_)
        return;
    // Closed without a choice: the edit ends and nothing changes, unless a
    // choice is still waiting to be committed.
    if (comboPending_) {
        commitEdit(true);
        return;
    }
    editing_ = false;
    restoreFocusFromEditor();
    invalidate(rangeArea(editRow_, editCol_, editRow_, editCol_));
}

void FlexGrid::restoreFocusFromEditor()
{
    const QWidget* focus = QApplication::focusWidget();
    const bool inEditor = (editor_ && focus == editor_) || (popup_ && popup_->isAncestorOf(focus))
        || (popup_ && QApplication::activePopupWidget() == popup_);
    if (inEditor || focus == nullptr) {
        suppressGotFocus_ = true;
        setFocus(Qt::OtherFocusReason);
        suppressGotFocus_ = false;
    }
}

void FlexGrid::closeEditorWidgets()
{
    if (editor_ && editor_->isVisible()) {
        if (editor_->hasFocus()) {
            suppressGotFocus_ = true;
            setFocus(Qt::OtherFocusReason);
            suppressGotFocus_ = false;
        }
        editor_->hide();
    }
    if (popup_ && popup_->isVisible()) {
        popup_->chosen_ = true;
        popup_->hide();
        restoreFocusFromEditor();
    }
}

void FlexGrid::commitEdit(bool raiseAfterEdit)
{
    if (!editing_)
        return;
    const int row = editRow_;
    const int col = editCol_;
    const QRect before = rangeArea(row, col, row, col);
    bool changed = true;
    if (!editIsCombo_ && editor_)
        model_.cell(row, col).text = editor_->text();
    else if (editIsCombo_ && comboPending_) {
        // A choice made on a block of merged cells is the block's new text.
        const CellRange block = model_.mergedRange(row, col);
        for (int r = block.row1; r <= block.row2; ++r)
            for (int c = block.col1; c <= block.col2; ++c)
                model_.cell(r, c).text = comboPendingValue_;
    }
    else
        changed = false; // a list closed without a choice
    editing_ = false;
    comboPending_ = false;
    closeEditorWidgets();
    invalidate(QRegion(before) + rangeArea(row, col, row, col));
    if (raiseAfterEdit && changed)
        emit AfterEdit(row, col);
}

void FlexGrid::cancelEdit()
{
    if (!editing_)
        return;
    editing_ = false;
    comboPending_ = false;
    closeEditorWidgets();
    invalidate(rangeArea(editRow_, editCol_, editRow_, editCol_));
}

void FlexGrid::FinishEditing()
{
    commitEdit(true);
}

QString FlexGrid::EditText() const
{
    if (!editing_)
        return {};
    if (!editIsCombo_ && editor_)
        return editor_->text();
    return comboPending_ ? comboPendingValue_ : model_.cell(editRow_, editCol_).text;
}

void FlexGrid::setEditText(const QString& text)
{
    if (editing_ && !editIsCombo_ && editor_)
        editor_->setText(text);
}

int FlexGrid::EditSelStart() const
{
    if (editing_ && !editIsCombo_ && editor_)
        return editor_->hasSelectedText() ? editor_->selectionStart() : editor_->cursorPosition();
    return 0;
}

void FlexGrid::setEditSelStart(int position)
{
    if (editing_ && !editIsCombo_ && editor_)
        editor_->setCursorPosition(position);
}

void FlexGrid::positionEditor()
{
    if (!editing_ || editIsCombo_ || !editor_)
        return;
    const CellRange block = model_.mergedRange(editRow_, editCol_);
    QRect rect = blockRect(block);
    editor_->setGeometry(rect.adjusted(1, 1, -1, -1));
}

// The opening keystroke: the character goes through KeyPressEdit like
// every other, and replaces the cell's content in a new editor.
void FlexGrid::editorTyped(int keyAscii)
{
    const int row = row_;
    const int col = col_;
    bool cancelled = false;
    if (!beginEdit(row, col, cancelled))
        return;
    const int session = editSession_;
    int key = keyAscii;
    emit KeyPressEdit(row, col, key);
    if (!editing_ || session != editSession_)
        return;
    if (key == 0) {
        editing_ = false;
        return;
    }
    openTextEditor(QString());
    insertCharacter(key);
}

void FlexGrid::insertCharacter(int keyAscii)
{
    const QString typed = QString::fromUcs4(reinterpret_cast<const char32_t*>(&keyAscii), 1);
    QString text = editor_->text();
    int start = editor_->hasSelectedText() ? editor_->selectionStart() : editor_->cursorPosition();
    const int length = editor_->hasSelectedText() ? static_cast<int>(editor_->selectedText().size()) : 0;
    text.replace(start, length, typed);
    if (editMaxLength_ > 0 && text.size() > editMaxLength_) {
        // A one-character cell takes the new character in place of the old.
        if (editMaxLength_ != 1)
            return;
        text = typed;
        start = 0;
    }
    editor_->setText(text);
    if (editing_ && editor_->isVisible())
        editor_->setCursorPosition(start + static_cast<int>(typed.size()));
}

bool FlexGrid::handleEditorKey(QKeyEvent* event)
{
    const int row = editRow_;
    const int col = editCol_;
    const int session = editSession_;
    auto stillOpen = [&] { return editing_ && session == editSession_ && !editIsCombo_; };

    int keyCode = vbKeyCode(*event);
    const int shift = vbShift(event->modifiers()) | (event->key() == Qt::Key_Backtab ? 1 : 0);
    emit KeyDownEdit(row, col, keyCode, shift);
    // A handler that moved the cell or the focus took the key with it.
    if (!stillOpen() || keyCode == 0)
        return true;

    switch (keyCode) {
    case VbKey::Up:
    case VbKey::Down:
    case VbKey::PageUp:
    case VbKey::PageDown:
        commitEdit(true);
        moveByKey(keyCode, shift);
        return true;
    case VbKey::Left:
        if (editor_->cursorPosition() == 0 && !editor_->hasSelectedText() && !(shift & 1)) {
            commitEdit(true);
            moveByKey(keyCode, shift);
            return true;
        }
        return false;
    case VbKey::Right:
        if (editor_->cursorPosition() == editor_->text().size() && !editor_->hasSelectedText() && !(shift & 1)) {
            commitEdit(true);
            moveByKey(keyCode, shift);
            return true;
        }
        return false;
    case VbKey::Tab:
        commitEdit(true);
        if (tabBehavior_ == FlexTab::Cells)
            moveByKey(keyCode, shift);
        else
            focusNextPrevChild(!(shift & 1));
        return true;
    case VbKey::Home:
    case VbKey::End:
    case VbKey::Delete:
        if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))
            return true;
        return false;
    default: break;
    }
    // Editing shortcuts (paste, cut, undo, word deletion) would change the
    // text past the key filter.
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) {
        if (event->matches(QKeySequence::Copy) || event->matches(QKeySequence::SelectAll))
            return false;
        return true;
    }

    int keyAscii = vbKeyAscii(*event);
    if (keyAscii == 0)
        return true;
    emit KeyPressEdit(row, col, keyAscii);
    if (!stillOpen() || keyAscii == 0)
        return true;
    switch (keyAscii) {
    case 8:
        editor_->backspace();
        return true;
    case 13:
        commitEdit(true);
        return true;
    case 27: {
        // Back to the text the cell had: the window hears it as a change.
        if (editor_->text() != editOriginal_)
            editor_->setText(editOriginal_);
        if (stillOpen())
            cancelEdit();
        return true;
    }
    default:
        if (keyAscii < 32)
            return true;
        insertCharacter(keyAscii);
        return true;
    }
}

bool FlexGrid::eventFilter(QObject* watched, QEvent* event)
{
    if (editor_ && watched == editor_) {
        switch (event->type()) {
        case QEvent::KeyPress: return handleEditorKey(static_cast<QKeyEvent*>(event));
        case QEvent::ShortcutOverride: event->accept(); return true;
        case QEvent::FocusIn:
            if (!focusWithin_) {
                focusWithin_ = true;
                emit GotFocus();
            }
            invalidate(selectionArea());
            break;
        case QEvent::FocusOut: focusLeft(); break;
        default: break;
        }
    }
    return QAbstractScrollArea::eventFilter(watched, event);
}

} // namespace talvendo

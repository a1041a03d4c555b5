/*
 * Holds the digits typed into a calculation question's answer row, moves its cursor and converts
 * between the cells and the stored answer string. Cells span firstAnswerColumn to lastAnswerColumn
 * and are indexed from the first column. The point column, when there is one, is never written and
 * reads as ".". show rebuilds cells and cursor from a stored string, typeCharacter and keyDown
 * edit them and report an EntryOutcome, and cevap rebuilds the string according to the params'
 * AnswerForm. keyDown remembers a numpad + or - so that typeCharacter does not act on the matching
 * character a second time.
 */
#include "categories/calculation/AnswerRow.h"

#include <algorithm>

namespace talvendo {

namespace {
// Backspace reaches typeCharacter as a character code and Return reaches keyDown as a key code;
// the arrows arrive only as key codes.
constexpr int keyBack = 8;
constexpr int keyReturn = 13;
constexpr int keyLeft = 37;
constexpr int keyRight = 39;
} // namespace

AnswerRow::AnswerRow(const CalculationParams& params)
    : params_(params)
    , cells_(static_cast<std::size_t>(params.lastAnswerColumn - params.firstAnswerColumn + 1))
    , cursor_(params.startColumn())
{
}

bool AnswerRow::isAnswerCell(int row, int column) const
{
    return row == params_.answerRow && column >= params_.firstAnswerColumn && column <= params_.lastAnswerColumn
        && column != params_.pointColumn;
}

bool AnswerRow::filled(int column) const
{
    // The column must lie within first..last; index() is not bounds-checked.
    return !cells_[static_cast<std::size_t>(index(column))].isNull();
}

QString AnswerRow::cellText(int column) const
{
    if (column < params_.firstAnswerColumn || column > params_.lastAnswerColumn)
        return {};
    if (column == params_.pointColumn)
        return QStringLiteral(".");
    const QChar c = cells_[static_cast<std::size_t>(index(column))];
    return c.isNull() ? QString() : QString(c);
}

void AnswerRow::clearCells()
{
    std::fill(cells_.begin(), cells_.end(), QChar());
}

QString AnswerRow::rawText(QChar empty) const
{
    QString text;
    // Writes one character per column: "." at the point, the digit, or `empty`. The result is
    // therefore always last - first + 1 characters long.
    for (int c = params_.firstAnswerColumn; c <= params_.lastAnswerColumn; ++c) {
        if (c == params_.pointColumn)
            text += QLatin1Char('.');
        else
            text += filled(c) ? cells_[static_cast<std::size_t>(index(c))] : empty;
    }
    return text;
}

QString AnswerRow::cevap() const
{
    // Example with 11 columns and "12" in the last two: Mask gives nine underscores then "12",
    // FixedWidth gives nine blanks then "12", and Trimmed gives "12".
    switch (params_.answerForm) {
    case AnswerForm::Mask:
        return rawText(QLatin1Char('_'));
    case AnswerForm::FixedWidth:
        return rawText(QLatin1Char(' '));
    case AnswerForm::Trimmed:
    default: {
        QString text = rawText(QLatin1Char(' '));
        // Only blanks are trimmed; the cells hold nothing else but digits.
        qsizetype begin = 0;
        qsizetype end = text.size();
        // Blanks are cut from both ends only, so an empty cell between digits stays a blank inside
        // the answer.
        while (begin < end && text[begin] == QLatin1Char(' '))
            ++begin;
        while (end > begin && text[end - 1] == QLatin1Char(' '))
            --end;
        return text.mid(begin, end - begin);
    }
    }
}

QString AnswerRow::overviewText() const
{
    return rawText(params_.answerForm == AnswerForm::Mask ? QLatin1Char('_') : QLatin1Char(' '));
}

int AnswerRow::groupStart(int column) const
{
    const int g = params_.digitGroupSize;
    if (g <= 1)
        return column;
    // Right to left the groups end at the last column, left to right they
    // start at the first.
    return params_.rightToLeft ? column - (column % g) : column - ((column - 1) % g);
}

ColumnRange AnswerRow::highlight() const
{
    if (!params_.groupBand)
        return {cursor_, cursor_};
    // Groups at the row's edges are cut to the answer cells. For example, start 0 becomes
    // firstAnswerColumn 1.
    return {std::max(groupStart(cursor_), params_.firstAnswerColumn),
        std::min(groupEnd(cursor_), params_.lastAnswerColumn)};
}

void AnswerRow::show(const QString& cevap)
{
    clearCells();
    const int first = params_.firstAnswerColumn;
    const int last = params_.lastAnswerColumn;
    const auto len = static_cast<int>(cevap.size());
    // put drops non-digits, positions outside the row and the point column, so an odd stored
    // string leaves empty cells rather than failing.
    auto put = [&](int column, QChar ch) {
        if (column >= first && column <= last && column != params_.pointColumn && ch.isDigit())
            cells_[static_cast<std::size_t>(index(column))] = ch;
    };

    switch (params_.answerForm) {
    case AnswerForm::Mask: {
        int typed = 0;
        // A mask is read position by position from the first column; "_" and "." leave their cell
        // empty but still use up a position.
        for (int j = 0; j < len && j < last - first + 1; ++j) {
            const QChar ch = cevap[j];
            if (ch == QLatin1Char('_') || ch == QLatin1Char('.'))
                continue;
            put(first + j, ch);
            ++typed;
        }
        // Typing goes on after as many cells as hold a digit, over the point.
        if (typed > 3)
            ++typed;
        // Example, if the point sits at first + 3: four digits fill first..first+2 and first+4,
        // typed becomes 5 and the cursor goes to first + 5. Once typed reaches 9 the cursor goes
        // back to the first column.
        int c = typed >= 9 ? first : first + typed;
        if (c == params_.pointColumn)
            ++c;
        cursor_ = c;
        return;
    }
    case AnswerForm::FixedWidth: {
        // Eleven characters, so every digit returns to the column it was typed in.
        for (int j = 0; j < len; ++j)
            put(last - (len - 1 - j), cevap[j]);
        const int n = last - first + 1;
        const int g = params_.digitGroupSize;
        if (params_.rightToLeft) {
            qsizetype lead = 0;
            while (lead < cevap.size() && cevap[lead] == QLatin1Char(' '))
                ++lead;
            // t counts the characters after the leading blanks; the cursor goes just left of them
            // and is then snapped down to a multiple of g. Example with last 11 and g 3: t = 2
            // gives 9, and t = 3 gives 8, which snaps to 6.
            const int t = len - static_cast<int>(lead);
            int c = t >= n ? last : last - t;
            c -= c % g;
            cursor_ = std::max(c, first);
        } else {
            qsizetype end = cevap.size();
            while (end > 0 && cevap[end - 1] == QLatin1Char(' '))
                --end;
            // Left to right, the cursor goes just after the last non-blank character, or to the
            // first column when the row is full.
            const int t = static_cast<int>(end);
            cursor_ = t >= n ? first : first + t;
        }
        return;
    }
    case AnswerForm::Trimmed:
    default: {
        // The answer is drawn from its end of typing, so digits typed away
        // from the start move towards it; a blank inside stays an empty cell.
        const int n = last - first + 1;
        if (params_.rightToLeft) {
            // Trimmed right to left: the digits are right-aligned and the cursor sits just left of
            // them.
            for (int j = 0; j < len; ++j)
                put(last - (len - 1 - j), cevap[j]);
            cursor_ = len >= n ? last : last - len;
        } else {
            for (int j = 0; j < len; ++j)
                put(first + j, cevap[j]);
            cursor_ = len >= n ? first : first + len;
        }
        return;
    }
    }
}

bool AnswerRow::moveTo(int row, int column)
{
    if (!isAnswerCell(row, column))
        return false;
    cursor_ = column;
    return true;
}

bool AnswerRow::setCellText(int column, const QString& text)
{
    if (!isAnswerCell(params_.answerRow, column))
        return false;
    // Only a digit reaches a cell; anything else leaves it empty.
    const QChar ch = text.size() == 1 && text[0].isDigit() && text[0].unicode() < 128 ? text[0] : QChar();
    QChar& cell = cells_[static_cast<std::size_t>(index(column))];
    // Returns false when the cell already holds this value.
    if (cell == ch)
        return false;
    cell = ch;
    return true;
}

int AnswerRow::nextColumnAfterDigit(int c) const
{
    const int first = params_.firstAnswerColumn;
    const int last = params_.lastAnswerColumn;
    // A digit typed just before the point moves the cursor past it. For example, with the point at
    // 4 a digit in 3 moves it to 5. This check comes before the direction rules.
    if (params_.pointColumn && c + 1 == params_.pointColumn)
        return c + 2;
    if (params_.groupBand && params_.rightToLeft) {
        // At the end of its group the cursor jumps to the first column of
        // the group to the left.
        const int g = params_.digitGroupSize;
        // Example with g = 3: a digit in column 8, the end of group 6..8, moves the cursor to 3,
        // the start of group 3..5. Inside a group the cursor steps right. The clamp keeps it on
        // the row.
        const int next = c == groupEnd(c) ? c - (2 * g - 1) : c + 1;
        return std::clamp(next, first, last);
    }
    if (params_.rightToLeft)
        return c > first ? c - 1 : c;
    return c < last ? c + 1 : c;
}

EntryOutcome AnswerRow::typeCharacter(QChar character, int currentQuestion)
{
    EntryOutcome out;
    // The pending sign is consumed by any character, so it suppresses only the one that comes
    // right after the numpad key.
    const QChar pending = pendingNumpadCharacter_;
    pendingNumpadCharacter_ = QChar();

    if (character == QLatin1Char('+') || character == QLatin1Char('-')) {
        // + and - always count as handled, so they never reach a cell, even when no question
        // switch is made.
        out.handled = true;
        // The numpad key has already changed the question once.
        if (params_.typedPlusMinusSwitch && character != pending)
            out.switchTo = questionAfter(character == QLatin1Char('+') ? NumpadAction::NextQuestion
                                                                       : NumpadAction::PreviousQuestion,
                currentQuestion);
        return out;
    }
    if (character >= QLatin1Char('0') && character <= QLatin1Char('9')) {
        // The digit goes into the cursor's slot without any range check; it relies on the cursor
        // already being on an answer cell.
        cells_[static_cast<std::size_t>(index(cursor_))] = character;
        out.answerChanged = true;
        out.handled = true;
        cursor_ = nextColumnAfterDigit(cursor_);
        return out;
    }
    if (character.unicode() == keyBack) {
        out.handled = true;
        // Backspace first empties a filled cell and stays there. Only on an empty cell does
        // backspaceMovesLeft step left, skipping over the point.
        if (filled(cursor_)) {
            cells_[static_cast<std::size_t>(index(cursor_))] = QChar();
            out.answerChanged = true;
        } else if (params_.backspaceMovesLeft && cursor_ > params_.firstAnswerColumn) {
            cursor_ = cursor_ - 1 == params_.pointColumn ? cursor_ - 2 : cursor_ - 1;
        }
        return out;
    }
    // Line feed and carriage return pass; Enter acts on its key code.
    return out;
}

EntryOutcome AnswerRow::keyDown(int vbKeyCode, int currentQuestion)
{
    EntryOutcome out;
    // Every key-down drops a pending sign; only 107 and 109 set a new one below.
    pendingNumpadCharacter_ = QChar();
    const int first = params_.firstAnswerColumn;
    const int last = params_.lastAnswerColumn;
    const int point = params_.pointColumn;

    switch (vbKeyCode) {
    case 106:
    case 111:
        // The result of numpadAction is passed to the window as a marker or option-dot action; the
        // key counts as handled only when that result is not None.
        out.numpad = numpadAction(params_, vbKeyCode);
        out.handled = out.numpad != NumpadAction::None;
        return out;
    case 107:
    case 109: {
        const NumpadAction action = numpadAction(params_, vbKeyCode);
        out.handled = true;
        out.switchTo = questionAfter(action, currentQuestion);
        // Remembers the sign so that typeCharacter ignores the "+" or "-" character this same key
        // produces next.
        pendingNumpadCharacter_ = vbKeyCode == 107 ? QLatin1Char('+') : QLatin1Char('-');
        return out;
    }
    case keyLeft:
        // With a point column, Left from just right of the point jumps over it even from an empty
        // cell, and the key is always handled. Without a point, Left moves only off a filled cell;
        // otherwise it is left for the grid.
        if (point) {
            // The point cell is stepped over, from beside it even on an empty
            // cell; Square Roots consumes the arrows whatever they did.
            if (cursor_ == point + 1)
                cursor_ = point - 1;
            else if (filled(cursor_) && cursor_ > first)
                cursor_ -= 1;
            out.handled = true;
        } else if (filled(cursor_) && cursor_ > first) {
            cursor_ -= 1;
            out.handled = true;
        }
        return out;
    case keyRight:
        // Mirrors Left: from just left of the point the cursor jumps to just right of it.
        if (point) {
            if (cursor_ == point - 1)
                cursor_ = point + 1;
            else if (filled(cursor_) && cursor_ < last)
                cursor_ += 1;
            out.handled = true;
        } else if (filled(cursor_) && cursor_ < last) {
            cursor_ += 1;
            out.handled = true;
        }
        return out;
    case keyReturn:
        // Enter only raises the flag; what happens next is decided by the window.
        out.handled = true;
        out.enter = true;
        return out;
    default:
        return out;
    }
}

} // namespace talvendo

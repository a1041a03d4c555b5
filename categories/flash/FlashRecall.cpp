#include "categories/flash/FlashRecall.h"

#include "core/CompetitionDocument.h"
#include "platform/Xml.h"

namespace talvendo {

namespace {
constexpr int rows = FlashCategoryParams::gridRows;
constexpr int cols = FlashCategoryParams::gridCols;
} // namespace

int digitNumberOfCell(GridCell cell)
{
    return (cell.row - 1) * cols + cell.col;
}

GridCell cellOfDigitNumber(int number)
{
    return {(number - 1) / cols + 1, (number - 1) % cols + 1};
}

bool isAnswerCell(GridCell cell)
{
    return cell.row >= 1 && cell.row <= rows && cell.col >= 1 && cell.col <= cols;
}

QString rowLabel(int row)
{
    return QString::number((row - 1) * cols + 1) + QLatin1String(" - ") + QString::number(row * cols);
}

int headerNumber(int currentRow, int col)
{
    return (currentRow - 1) * cols + col;
}

QString headerText(int currentRow, int col)
{
    return QString::number(headerNumber(currentRow, col));
}

bool isLitFixedCell(GridCell current, GridCell fixed)
{
    return (fixed.row == 0 && fixed.col == current.col) || (fixed.col == 0 && fixed.row == current.row);
}

bool acceptsRecallKey(int keyCode)
{
    return keyCode >= '0' && keyCode <= '9';
}

GridCell cellAfterDigit(GridCell cell)
{
    if (cell.col < cols)
        return {cell.row, cell.col + 1};
    if (cell.row < rows)
        return {cell.row + 1, 1};
    return cell;
}

bool RecallAnswers::select(GridCell cell)
{
    if (!isAnswerCell(cell))
        return false;
    current_ = cell;
    return true;
}

bool RecallAnswers::type(QChar character)
{
    if (!acceptsRecallKey(character.unicode()))
        return false;
    cells_[static_cast<std::size_t>(digitNumberOfCell(current_) - 1)] = static_cast<char>(character.unicode());
    current_ = cellAfterDigit(current_);
    return true;
}

QString RecallAnswers::answer(int digitNumber) const
{
    if (digitNumber < 1 || digitNumber > FlashCategoryParams::digitCount)
        return {};
    const char c = cells_[static_cast<std::size_t>(digitNumber - 1)];
    return c ? QString(QLatin1Char(c)) : QString();
}

QString RecallAnswers::cellText(GridCell cell) const
{
    return isAnswerCell(cell) ? answer(digitNumberOfCell(cell)) : QString();
}

void RecordAnswers(const FlashCategoryParams& params, CompetitionDocument& document, const RecallAnswers& answers)
{
    for (int n = 1; n <= FlashCategoryParams::digitCount; ++n)
        xml::setAttribute(document.slot(params.category, n), "cevap", answers.answer(n));
}

} // namespace talvendo

/*
 * Runs one competition stage of the calculation categories. The constructor generates the ten
 * questions in the competition document, builds the overview grid of question blocks and the
 * question grid inside its panel, and wires the grid events. Moving between questions goes through
 * GoToQuestion and MarkCurrentQuestion, which recolour the overview blocks and call ShowQuestion
 * to redraw gSoru from the question's slot and load its stored answer into row_. Every typed or
 * edited cell goes to row_ first, which decides what changes and where the cursor goes; storeCell
 * then writes the cell back to gSoru, the document and the overview block. Markers and option dots
 * are redrawn from markers_ and dots_ after each toggle and each resize of the panel.
 */
#include "categories/calculation/CalculationCompetitionWindow.h"

#include "categories/calculation/CalculationAnswers.h"
#include "categories/calculation/CalculationGridArt.h"
#include "categories/calculation/CalculationLayout.h"
#include "categories/calculation/CalculationQuestions.h"
#include "core/AppState.h"
#include "core/CategorySettings.h"
#include "core/CompetitionDocument.h"
#include "platform/Xml.h"
#include "platform/gui/FlexGrid.h"
#include "platform/gui/PictureBox.h"
#include "platform/gui/VbKeys.h"
#include "stagekit/StageButton.h"
#include "stagekit/StageTemplate.h"

#include <QPainter>

namespace talvendo {

namespace {

const QColor questionGridGround{151, 188, 238};
const QColor overviewText{64, 64, 64};
// The digit cells of Multiplications and Square Roots stand on white, as
// the root sign's pieces do.
const QColor whiteGround{255, 255, 255};
const QColor markerGround{229, 249, 128};
const QColor black{1, 1, 1};
const QColor red{255, 0, 0};

QString attributeText(const pugi::xml_node& node, const char* name)
{
    return QString::fromUtf8(node.attribute(name).value());
}

// Writes a number's digits one to a cell along a row.
void writeDigits(FlexGrid& g, int row, int firstColumn, const QString& digits)
{
    for (int j = 0; j < digits.size(); ++j)
        g.setTextMatrix(row, firstColumn + j, QString(digits[j]));
}

} // namespace

// Members initialise in declaration order, and params is declared first, so narrow, the shapes,
// sizes, row_ and markers_ all read an already built params. Without a parent, the width 1280
// decides narrow.
CalculationCompetitionWindow::CalculationCompetitionWindow(const StageWindowFacts& facts, QWidget* parent)
    : StageWindow(facts, parent)
    , params(calculationParams(facts.category, readCalculationSettings(facts.category, categorySettings(facts.category))))
    , narrow(isNarrow(parent ? parent->width() : 1280))
    , questionShape(questionGridShape(params, narrow))
    , overviewShape(overviewGridShape(params, narrow))
    , sizes(competitionSizes(params, narrow))
    , row_(params)
    , markers_(params)
{
    AppState& s = app();
    // Without a competition document, no questions are generated and categoryNode stays null, so
    // buildOverview stops after styling and shaping its grid.
    if (s.competitionDoc) {
        // The questions are written into the document before categoryNode is taken from it and
        // before buildOverview reads their attributes.
        GenerateQuestions(params, clock().timeLimit, *s.competitionDoc);
        categoryNode = s.competitionDoc->category(params.category);
    }
    // All pictures are loaded before the grids are built, since buildOverview and
    // buildQuestionGrid place passiveRoot_, bigRoot_ and overline_ into cells.
    markerPicture_ = skinPicture("pIsaretKlavuz");
    emptyDot_ = skinPicture("optKlavuzBos");
    filledDot_ = skinPicture("optKlavuzDolu");
    overline_ = skinPicture("pKareKokUstCizgi");
    markedOverline_ = skinPicture("pKareKokUstCizgi_S");
    bigRoot_ = skinPicture("pKarakokBuyuk");
    activeRoot_ = skinPicture("pAktifKlavuz");
    passiveRoot_ = skinPicture("pPasifKlavuz");

    // The panel must exist before gSoru and the marker and dot boxes, which are created as its
    // children.
    pSoruAlt = new PictureBox(this);
    pSoruAlt->setObjectName(QStringLiteral("pSoruAlt"));
    QPalette panel = pSoruAlt->palette();
    panel.setColor(QPalette::Window, params.category == Category::MentalAddition ? QColor(215, 229, 248)
                                                                                 : QColor(197, 214, 237));
    pSoruAlt->setPalette(panel);

    gTumSorular = new FlexGrid(this);
    gTumSorular->setObjectName(QStringLiteral("gTumSorular"));
    buildOverview();

    gSoru = new FlexGrid(pSoruAlt);
    gSoru->setObjectName(QStringLiteral("gSoru"));
    buildQuestionGrid();
    createMarkers();

    connect(gSoru, &FlexGrid::GotFocus, this, &CalculationCompetitionWindow::gSoru_GotFocus);
    connect(gSoru, &FlexGrid::BeforeEdit, this, &CalculationCompetitionWindow::gSoru_BeforeEdit);
    connect(gSoru, &FlexGrid::BeforeRowColChange, this, &CalculationCompetitionWindow::gSoru_BeforeRowColChange);
    connect(gSoru, &FlexGrid::AfterRowColChange, this, &CalculationCompetitionWindow::gSoru_AfterRowColChange);
    connect(gSoru, &FlexGrid::ChangeEdit, this, &CalculationCompetitionWindow::gSoru_ChangeEdit);
    connect(gSoru, &FlexGrid::KeyPressEdit, this, &CalculationCompetitionWindow::gSoru_KeyPressEdit);
    connect(gSoru, &FlexGrid::KeyDownEdit, this, &CalculationCompetitionWindow::gSoru_KeyDownEdit);
    // A key that reaches the grid while no editor is open acts the same.
    connect(gSoru, &FlexGrid::KeyDown, this,
            [this](int& keyCode, int shift) { gSoru_KeyDownEdit(gSoru->Row(), gSoru->Col(), keyCode, shift); });
    connect(gTumSorular, &FlexGrid::MouseDown, this, &CalculationCompetitionWindow::gTumSorular_MouseDown);
    connect(gTumSorular, &FlexGrid::MouseMove, this, &CalculationCompetitionWindow::gTumSorular_MouseMove);

    // Built after createMarkers, so every marker box and option dot is in the list passed to
    // keepFocusOn with gSoru.
    QList<QWidget*> own{gTumSorular, pSoruAlt};
    for (PictureBox* marker : pIsaret)
        own << marker;
    for (PictureBox* dot : pOpt)
        own << dot;
    keepFocusOn(gSoru, own);
}

// ------------------------------------------------------------------ set-up

void CalculationCompetitionWindow::buildOverview()
{
    FlexGrid& g = *gTumSorular;
    styleCalculationGrid(g, questionGridGround, overviewText);
    applyGridShape(g, overviewShape);
    // The overview only shows; questions are chosen with the mouse in gTumSorular_MouseDown.
    g.setEditable(FlexEdit::None);
    g.setMouseIcon(stageHandCursor());
    // In Square Roots every sixth column starting at 4 (4, 10, 16, ...) is left-aligned and the
    // rest centred; other categories right-align their numbers.
    if (params.category == Category::MentalSquareRoot) {
        g.setColAlignment(-1, FlexAlign::CenterCenter);
        for (int c = 0; c < g.Cols(); ++c)
            if (c % 6 == 4)
                g.setColAlignment(c, FlexAlign::LeftCenter);
    } else {
        g.setColAlignment(-1, FlexAlign::RightCenter);
    }
    // Row merging lets SaveAnswer join a block's answer columns into one cell.
    g.setMergeCells(MergeMode::RestrictRows);
    if (!categoryNode)
        return;

    // First pass: each block's text from its `Soru_n` slot. Frames and colours come in the second
    // pass.
    for (int n = 1; n <= 10; ++n) {
        const pugi::xml_node slot = categoryNode.child(("Soru_" + std::to_string(n)).c_str());
        const GridBlock b = overviewBlock(params, n);
        switch (params.category) {
        // The root picture goes two columns left of the answer area, the question text into that
        // same cell, and "=" into the next one.
        case Category::MentalSquareRoot: {
            const int r = b.answerRow;
            const int c = b.answerColumns.first - 2;
            g.setCell(CellProperty::Picture, r, c, passiveRoot_);
            g.setTextMatrix(r, c, QStringLiteral("     ") + attributeText(slot, "soru"));
            g.setTextMatrix(r, c + 1, QStringLiteral("="));
            break;
        }
        case Category::MentalAddition: {
            // top and m are one less than the block's first row and column. Addend k therefore
            // lands in row firstRow + k, column firstColumn + 2; addend 10 is in row firstRow +
            // 10, where the "+" also goes, one column to its left.
            const int top = b.firstRow - 1;
            const int m = b.firstColumn - 1;
            for (int k = 1; k <= 10; ++k)
                g.setTextMatrix(top + 1 + k, m + 3, attributeText(slot, ("sayi_" + std::to_string(k)).c_str()));
            g.setTextMatrix(top + 11, m + 2, QStringLiteral("+"));
            g.setCell(CellProperty::Alignment, top + 11, m + 2, FlexAlign::CenterBottom);
            break;
        }
        case Category::MentalDivision: {
            // sayi_1 goes to row firstRow + 1 and sayi_2 to row firstRow + 3, both in column
            // firstColumn + 1; the line drawn later lies on top of row firstRow + 2, between them.
            const int r = b.firstRow - 1;
            const int c = b.firstColumn - 1;
            g.setTextMatrix(r + 2, c + 2, attributeText(slot, "sayi_1"));
            g.setTextMatrix(r + 4, c + 2, attributeText(slot, "sayi_2"));
            break;
        }
        default: {
            // Multiplications: the two factors go in rows firstRow + 1 and firstRow + 2 at column
            // firstColumn + 2, with the "x" left of the second.
            const int t = b.firstRow;
            const int f = b.firstColumn;
            g.setTextMatrix(t + 1, f + 2, attributeText(slot, "sayi_1"));
            g.setTextMatrix(t + 2, f + 2, attributeText(slot, "sayi_2"));
            g.setTextMatrix(t + 2, f + 1, QStringLiteral("x"));
            g.setCell(CellProperty::Alignment, t + 2, f + 1, FlexAlign::CenterBottom);
            break;
        }
        }
    }

    // Second pass, after all text: frame, rule line, colours and the question number as cell data.
    for (int n = 1; n <= 10; ++n) {
        const GridBlock b = overviewBlock(params, n);
        drawBlockFrame(g, b);
        // The line under the numbers, drawn after the frame.
        switch (params.category) {
        case Category::MentalAddition: drawTopLine(g, b.firstRow + 11, b.firstColumn + 1, b.firstColumn + 2, darkFrameColour); break;
        case Category::MentalDivision: drawTopLine(g, b.firstRow + 2, b.firstColumn + 1, b.firstColumn + 1, darkFrameColour); break;
        case Category::MentalSquareRoot: break;
        default: drawTopLine(g, b.firstRow + 3, b.firstColumn + 1, b.firstColumn + 2, darkFrameColour); break;
        }
        // The whole block takes blockColour first, then its answer cells are painted over with
        // blockAnswerColour. MarkCurrentQuestion restores this same pair when unmarking.
        g.setCell(CellProperty::BackColor, b.firstRow, b.firstColumn, b.lastRow, b.lastColumn, qColour(blockColour));
        g.setCell(CellProperty::BackColor, b.answerRow, b.answerColumns.first, b.answerRow, b.answerColumns.last,
                  qColour(blockAnswerColour));
        // Each block cell carries its question number n as Data. gTumSorular_MouseDown and
        // MouseMove read it; cells outside every block keep no Data.
        g.setCell(CellProperty::Data, b.firstRow, b.firstColumn, b.lastRow, b.lastColumn, n);
    }
    // drawBlockFrame and drawTopLine leave their last range selected; this puts the selection back
    // on the corner cell.
    g.Select(0, 0);
}

void CalculationCompetitionWindow::buildQuestionGrid()
{
    FlexGrid& g = *gSoru;
    // Multiplications and Square Roots put their digits on white; Additions and Divisions use the
    // overview's ground colour.
    const bool whiteDigits = params.category == Category::MentalMultiplication
        || params.category == Category::MentalSquareRoot;
    styleCalculationGrid(g, whiteDigits ? whiteGround : questionGridGround, QColor(0, 0, 0));
    applyGridShape(g, questionShape);
    g.setColAlignment(-1, FlexAlign::CenterCenter);
    g.setEditable(FlexEdit::KeyboardMouse);
    // The layouts leave two pixels around the cells for the border, except
    // in Additions.
    if (params.category != Category::MentalAddition)
        g.setBorderStyle(FlexBorder::Flat);

    const int answerRow = params.answerRow;
    const QColor answerColour = qColour(answerCellColour);
    switch (params.category) {
    // Square Roots use row 1: the big root sign in column 1, its overline over columns 2 to 7
    // where drawQuestionCells writes the digits, "=" in column 8 and "." in column 12.
    case Category::MentalSquareRoot:
        g.setTextMatrix(1, 8, QStringLiteral("="));
        g.setTextMatrix(1, 12, QStringLiteral("."));
        g.setCell(CellProperty::Picture, 1, 1, bigRoot_);
        g.setCell(CellProperty::Picture, 1, 2, 1, 7, overline_);
        break;
    case Category::MentalAddition:
        // The "+" sits beside the tenth addend in row 10; the line runs across columns 1 to 11
        // along the top of row 12.
        g.setTextMatrix(10, 1, QStringLiteral("+"));
        drawTopLine(g, 12, 1, 11, QColor(0, 0, 0));
        break;
    case Category::MentalDivision: {
        // n spans both factors' digits. With factorDigits 3, columns 1 to 6 get the lines and the
        // row 8 answer colour.
        const int n = 2 * params.factorDigits;
        drawTopLine(g, 3, 1, n, QColor(0, 0, 0));
        g.Select(5, 1, 5, n);
        // The edge under row 5 and the one over row 6 are both 2 wide, on either side of the same
        // line.
        g.CellBorder(QColor(0, 0, 0), -1, -1, -1, 2, 0, 0);
        drawTopLine(g, 6, 1, n, QColor(0, 0, 0), 2);
        g.setCell(CellProperty::BackColor, 8, 1, 8, n, answerColour);
        break;
    }
    default:
        // On two lines, the factors go at column 9 of rows 1 and 2 with the rule over row 4. On
        // one line, the first factor starts at column 1, the red "x" is at 9, the second factor
        // starts at 10 and "=" is at 18.
        if (!params.oneLine) {
            g.setTextMatrix(2, 1, QStringLiteral("x"));
            drawTopLine(g, 4, 1, 16, QColor(0, 0, 0));
        } else {
            g.setTextMatrix(1, 9, QStringLiteral("x"));
            g.setCell(CellProperty::ForeColor, 1, 9, red);
            g.setTextMatrix(1, 18, QStringLiteral("="));
        }
        break;
    }
    // Division colours its answer cells when the cursor first moves.
    if (params.category != Category::MentalDivision)
        g.setCell(CellProperty::BackColor, answerRow, params.firstAnswerColumn, answerRow, params.lastAnswerColumn,
                  answerColour);
    // This resets the selection left by the border drawing; ShowQuestion places the answer cursor
    // later.
    g.Select(0, 0);
}

void CalculationCompetitionWindow::createMarkers()
{
    // One box per marker, each click toggling its own index i; the Index property keeps the box's
    // number on the widget.
    for (int i = 0; i < params.markerCount; ++i) {
        auto* marker = new PictureBox(pSoruAlt);
        marker->setObjectName(QStringLiteral("pIsaret"));
        marker->setProperty("Index", i);
        QPalette ground = marker->palette();
        ground.setColor(QPalette::Window, markerGround);
        marker->setPalette(ground);
        marker->setMouseIcon(stageHandCursor());
        marker->setMousePointer(99);
        connect(marker, &PictureBox::Click, this, [this, i] { ToggleMarker(i); });
        pIsaret.push_back(marker);
    }
    // Without option dots, pOpt stays empty, so drawOptionDots and pSoruAlt_Resize loop over
    // nothing.
    if (!params.optionDots)
        return;
    for (int i = 0; i < OptionDots::count; ++i) {
        auto* dot = new PictureBox(pSoruAlt);
        dot->setObjectName(QStringLiteral("pOpt"));
        dot->setProperty("Index", i);
        dot->setMouseIcon(stageHandCursor());
        dot->setMousePointer(99);
        // Dots start hidden; drawOptionDots shows only those dots_ reports as visible.
        dot->hide();
        connect(dot, &PictureBox::Click, this, [this, i] { SelectOptionDot(i); });
        pOpt.push_back(dot);
    }
}

// --------------------------------------------------------------- questions

void CalculationCompetitionWindow::openingStep()
{
    // Set directly rather than through GoToQuestion, which would first unmark the current
    // question, still 0 here.
    currentQuestion = 1;
    MarkCurrentQuestion(false);
    gSoru->EditCell();
}

void CalculationCompetitionWindow::MarkCurrentQuestion(bool unmark)
{
    FlexGrid& g = *gTumSorular;
    const GridBlock b = overviewBlock(params, currentQuestion);
    // Marking uses currentBlockColour, black text, currentBlockAnswerColour and, in Square Roots,
    // the active root, then calls ShowQuestion. Unmarking restores blockColour, the grid's own
    // text colour, blockAnswerColour and the passive root, and leaves gSoru alone.
    g.setCell(CellProperty::BackColor, b.firstRow, b.firstColumn, b.lastRow, b.lastColumn,
              qColour(unmark ? blockColour : currentBlockColour));
    g.setCell(CellProperty::ForeColor, b.firstRow, b.firstColumn, b.lastRow, b.lastColumn,
              unmark ? QVariant() : QVariant(black));
    g.setCell(CellProperty::BackColor, b.answerRow, b.answerColumns.first, b.answerRow, b.answerColumns.last,
              qColour(unmark ? blockAnswerColour : currentBlockAnswerColour));
    if (params.category == Category::MentalSquareRoot)
        g.setCell(CellProperty::Picture, b.answerRow, b.answerColumns.first - 2, unmark ? passiveRoot_ : activeRoot_);
    if (!unmark)
        ShowQuestion();
}

void CalculationCompetitionWindow::GoToQuestion(int m)
{
    // Numbers outside 1 to 10 and the current question itself do nothing, so nothing is redrawn.
    if (m < 1 || m > 10 || m == currentQuestion)
        return;
    // Unmarking must come before currentQuestion changes, since MarkCurrentQuestion works on
    // currentQuestion.
    MarkCurrentQuestion(true);
    currentQuestion = m;
    MarkCurrentQuestion(false);
}

void CalculationCompetitionWindow::drawQuestionCells(const pugi::xml_node& slot)
{
    FlexGrid& g = *gSoru;
    switch (params.category) {
    case Category::MentalSquareRoot:
        // The overline is laid again over columns 2 to 7 first, replacing any marked overline
        // pictures drawMarkers left from the previous question.
        g.setCell(CellProperty::Picture, 1, 2, 1, 7, overline_);
        writeDigits(g, 1, 2, attributeText(slot, "soru"));
        break;
    case Category::MentalAddition:
        // Addend n goes to row n, starting at column 2.
        for (int n = 1; n <= 10; ++n)
            writeDigits(g, n, 2, attributeText(slot, ("sayi_" + std::to_string(n)).c_str()));
        break;
    case Category::MentalDivision:
        // The dividend starts at row 1, column 1. sayi_2 starts on row 4 one column past
        // factorDigits, for example column 4 when factorDigits is 3.
        writeDigits(g, 1, 1, attributeText(slot, "sayi_1"));
        writeDigits(g, 4, params.factorDigits + 1, attributeText(slot, "sayi_2"));
        break;
    default:
        if (!params.oneLine) {
            writeDigits(g, 1, 9, attributeText(slot, "sayi_1"));
            writeDigits(g, 2, 9, attributeText(slot, "sayi_2"));
        } else {
            writeDigits(g, 1, 1, attributeText(slot, "sayi_1"));
            writeDigits(g, 1, 10, attributeText(slot, "sayi_2"));
        }
        break;
    }
}

void CalculationCompetitionWindow::ShowQuestion()
{
    // The editor of the question shown before closes with it.
    gSoru->FinishEditing();
    // With no document, categoryNode is null; pugixml then gives a null child whose attribute
    // values read as empty, so the question shows blank.
    const pugi::xml_node slot = categoryNode.child(("Soru_" + std::to_string(currentQuestion)).c_str());
    drawQuestionCells(slot);
    // row_ takes the stored `cevap` and yields each answer cell's text and the cursor column,
    // which the next lines and moveCursorToRow use.
    row_.show(attributeText(slot, "cevap"));
    for (int c = params.firstAnswerColumn; c <= params.lastAnswerColumn; ++c)
        gSoru->setTextMatrix(params.answerRow, c, row_.cellText(c));
    // Markers and option dots are a working aid for one view only.
    markers_.clear();
    drawMarkers();
    // The cursor is placed before EditCell, so the editor opens on row_'s cursor cell.
    moveCursorToRow();
    gSoru->EditCell();
    gSoru->setFocus(Qt::OtherFocusReason);
}

void CalculationCompetitionWindow::moveCursorToRow()
{
    gSoru->Select(params.answerRow, row_.cursor());
}

void CalculationCompetitionWindow::SaveAnswer()
{
    const GridBlock b = overviewBlock(params, currentQuestion);
    // The document is written only when one is loaded; the overview is updated in any case.
    if (AppState& s = app(); s.competitionDoc)
        talvendo::SaveAnswer(params, *s.competitionDoc, currentQuestion, row_);
    // Every answer column of the block gets the same text so that, with the row merged, the
    // columns show as one cell.
    const QString shown = row_.overviewText();
    for (int c = b.answerColumns.first; c <= b.answerColumns.last; ++c)
        gTumSorular->setTextMatrix(b.answerRow, c, shown);
    // A block with a single answer column needs no merge.
    if (b.answerColumns.last > b.answerColumns.first)
        gTumSorular->setMergeRow(b.answerRow, true);
}

bool CalculationCompetitionWindow::AllAnswered() const
{
    const AppState& s = app();
    // Having no document counts as not all answered, so Enter then moves to another question.
    return s.competitionDoc && talvendo::AllAnswered(params, *s.competitionDoc);
}

void CalculationCompetitionWindow::storeCell(int column)
{
    // The grid cell is rewritten from row_ rather than from the editor, so it shows what row_
    // accepted.
    gSoru->setTextMatrix(params.answerRow, column, row_.cellText(column));
    SaveAnswer();
}

// --------------------------------------------------------- the answer grid

void CalculationCompetitionWindow::gSoru_GotFocus()
{
    // The editor opens whenever the grid gains focus, so typing goes straight into the current
    // cell.
    gSoru->EditCell();
}

void CalculationCompetitionWindow::gSoru_BeforeEdit(int row, int col, bool& cancel)
{
    // One character per cell; cells outside row_'s answer cells never open an editor.
    gSoru->setEditMaxLength(1);
    if (!row_.isAnswerCell(row, col))
        cancel = true;
}

void CalculationCompetitionWindow::gSoru_BeforeRowColChange(int, int, int newRow, int newCol, bool& cancel)
{
    // While firstActivation() holds, every move passes without asking row_.
    if (firstActivation())
        return;
    // moveTo checks the target and, when it allows the move, moves row_'s cursor there, which
    // gSoru_KeyPressEdit relies on too.
    if (!row_.moveTo(newRow, newCol)) {
        cancel = true;
        // Refused: the editor opens again where the cursor stays.
        gSoru->EditCell();
    }
}

void CalculationCompetitionWindow::gSoru_AfterRowColChange(int, int, int, int)
{
    // During first activation, the row is coloured only when params.colourBeforeActivation is set.
    if (firstActivation() && !params.colourBeforeActivation)
        return;
    colourAnswerRow();
    gSoru->EditCell();
}

void CalculationCompetitionWindow::colourAnswerRow()
{
    FlexGrid& g = *gSoru;
    const int answerRow = params.answerRow;
    // Additions paints a band down the addends, so it starts from a plain grid.
    if (params.groupBand)
        g.setCell(CellProperty::BackColor, 0, 0, g.Rows() - 1, g.Cols() - 1, QVariant());
    // The answer cells take answerCellColour, then row_'s highlight range takes cursorCellColour
    // over them. With groupBand the range runs from row 1 down to the answer row, so a highlight
    // of column 5 colours all of column 5 from row 1.
    g.setCell(CellProperty::BackColor, answerRow, params.firstAnswerColumn, answerRow, params.lastAnswerColumn,
              qColour(answerCellColour));
    const ColumnRange band = row_.highlight();
    g.setCell(CellProperty::BackColor, params.groupBand ? 1 : answerRow, band.first, answerRow, band.last,
              qColour(cursorCellColour));
}

void CalculationCompetitionWindow::gSoru_ChangeEdit()
{
    // The window's own changes of the editor are stored where they are made.
    if (settingEditor_)
        return;
    const int column = gSoru->Col();
    // setCellText reports whether the cell's text really changed; only then are the grid, the
    // document and the overview updated.
    if (row_.setCellText(column, gSoru->EditText()))
        storeCell(column);
}

void CalculationCompetitionWindow::gSoru_KeyPressEdit(int row, int col, int& keyAscii)
{
    const int typedIn = col;
    // The editor's column can differ from row_'s cursor, so row_ is moved to the typed-in cell
    // before it takes the character.
    if (row_.cursor() != typedIn)
        row_.moveTo(row, typedIn);
    // A character beyond the 16-bit range is nothing the row takes.
    const QChar typed = keyAscii > 0 && keyAscii < 0x10000 ? QChar(static_cast<char16_t>(keyAscii)) : QChar();
    const EntryOutcome out = row_.typeCharacter(typed, currentQuestion);
    // The row decides everything a character does; the editor gets nothing
    // of its own.
    keyAscii = 0;
    if (out.answerChanged) {
        if (gSoru->isEditing()) {
            // The guard keeps gSoru_ChangeEdit from storing this change a second time; storeCell
            // below stores it once.
            settingEditor_ = true;
            gSoru->setEditText(row_.cellText(typedIn));
            settingEditor_ = false;
        }
        // Stored even when no editor is open, since storeCell rewrites the grid cell itself.
        storeCell(typedIn);
    }
    if (out.switchTo) {
        // The editor is closed before GoToQuestion redraws gSoru for the other question.
        gSoru->FinishEditing();
        GoToQuestion(*out.switchTo);
        return;
    }
    // The grid selection follows only when row_ has moved its cursor.
    if (row_.cursor() != typedIn)
        moveCursorToRow();
}

void CalculationCompetitionWindow::gSoru_KeyDownEdit(int, int, int& keyCode, int)
{
    const int key = keyCode;
    const int cursorBefore = row_.cursor();
    // row_ interprets the key and reports what the window must do: whether it handled the key, a
    // numpad action, a question to switch to, or Enter.
    const EntryOutcome out = row_.keyDown(key, currentQuestion);
    // Left and Right are the window's: on an empty cell they do nothing.
    if (out.handled || key == VbKey::Left || key == VbKey::Right)
        keyCode = 0;
    switch (out.numpad) {
    // Negative indexes stand for these numpad steps rather than for a box number.
    case NumpadAction::MarkerForward: ToggleMarker(-1); break;
    case NumpadAction::MarkerBack: ToggleMarker(-2); break;
    case NumpadAction::OptionDot: SelectOptionDot(-1); break;
    default: break;
    }
    if (out.switchTo) {
        gSoru->FinishEditing();
        GoToQuestion(*out.switchTo);
        return;
    }
    if (out.enter) {
        gSoru->FinishEditing();
        // Enter offers to finish the stage only when no question still holds the unanswered text;
        // otherwise it moves to the question questionAfterEnter picks.
        if (AllAnswered())
            ConfirmFinishStage();
        else
            GoToQuestion(questionAfterEnter(currentQuestion));
        // A question that stays keeps its editor.
        if (!handedOver())
            gSoru->EditCell();
        return;
    }
    // The grid cell is reselected only when the cursor moved.
    if (row_.cursor() != cursorBefore)
        moveCursorToRow();
}

// ------------------------------------------------------------ the overview

void CalculationCompetitionWindow::gTumSorular_MouseDown(int, int, double, double)
{
    // MouseRow and MouseCol are negative off the cells, so only clicks on a cell go on.
    const int r = gTumSorular->MouseRow();
    const int c = gTumSorular->MouseCol();
    if (r < 0 || c < 0)
        return;
    const QVariant data = gTumSorular->Cell(CellProperty::Data, r, c);
    // Clicks outside the blocks or on the current question's block change nothing.
    if (!data.isValid() || data.toInt() == currentQuestion)
        return;
    GoToQuestion(data.toInt());
}

void CalculationCompetitionWindow::gTumSorular_MouseMove(int, int, double, double)
{
    const int r = gTumSorular->MouseRow();
    const int c = gTumSorular->MouseCol();
    if (r < 0 || c < 0)
        return;
    const bool onBlock = gTumSorular->Cell(CellProperty::Data, r, c).isValid();
    // The custom pointer, the hand cursor set in buildOverview, shows over question blocks only.
    // It is set only when it differs, not on every move.
    const FlexPointer wanted = onBlock ? FlexPointer::Custom : FlexPointer::Default;
    if (gTumSorular->MousePointer() != wanted)
        gTumSorular->setMousePointer(wanted);
}

// ------------------------------------------------- markers and option dots

void CalculationCompetitionWindow::ToggleMarker(int index)
{
    // index is a box number from a click or a negative numpad step; after markers_ applies it, the
    // boxes and the grid are redrawn.
    markers_.toggle(index);
    drawMarkers();
}

void CalculationCompetitionWindow::paintMarkerBoxes()
{
    for (int i = 0; i < static_cast<int>(pIsaret.size()); ++i) {
        PictureBox* marker = pIsaret[static_cast<std::size_t>(i)];
        // Each box is cleared to the marker ground and gets the marker picture only when its
        // marker is set, so an unset marker shows empty.
        marker->Cls(markerGround);
        if (markers_.isSet(i))
            marker->paintStored([this](QPainter& p) { p.drawPixmap(0, 0, markerPicture_); });
    }
}

void CalculationCompetitionWindow::drawMarkers()
{
    paintMarkerBoxes();
    const MarkerHighlight h = markers_.highlight();
    FlexGrid& g = *gSoru;
    // Square Roots mark columns by picture: the overline returns over the whole marker area, then
    // the marked overline goes on each marked column. No colours are set and no option dots are
    // drawn.
    if (params.markerRule == MarkerRule::SquareRoot) {
        g.setCell(CellProperty::Picture, h.firstRow, h.area.first, h.lastRow, h.area.last, overline_);
        for (int column : h.columns)
            g.setCell(CellProperty::Picture, h.firstRow, column, markedOverline_);
        return;
    }
    // MarkerRule::None leaves the grid alone; only the boxes were painted.
    if (params.markerRule == MarkerRule::None)
        return;
    // The other rules clear the area's colour, then colour each marked column from firstRow to
    // lastRow.
    g.setCell(CellProperty::BackColor, h.firstRow, h.area.first, h.lastRow, h.area.last, QVariant());
    for (int column : h.columns)
        g.setCell(CellProperty::BackColor, h.firstRow, column, h.lastRow, column, qColour(markerHighlightColour));
    if (params.optionDots) {
        // The dots take the markers' new state before they are drawn.
        dots_.follow(markers_);
        drawOptionDots();
    }
}

void CalculationCompetitionWindow::SelectOptionDot(int index)
{
    // Ignored in categories without option dots, where pOpt is empty.
    if (!params.optionDots)
        return;
    dots_.select(index);
    drawOptionDots();
}

void CalculationCompetitionWindow::drawOptionDots()
{
    for (int i = 0; i < static_cast<int>(pOpt.size()); ++i) {
        PictureBox* dot = pOpt[static_cast<std::size_t>(i)];
        // Each call repaints every dot, filled or empty as dots_ says, and shows or hides it.
        const QPixmap& picture = dots_.isFilled(i) ? filledDot_ : emptyDot_;
        dot->paintStored([&picture](QPainter& p) { p.drawPixmap(0, 0, picture); });
        dot->setVisible(dots_.isVisible(i));
    }
}

// ------------------------------------------------------------------ layout

void CalculationCompetitionWindow::layoutControls(int W, int H)
{
    // The window's layout comes from params, the sizes fixed at load, and the window size W x H.
    const CompetitionLayout l = competitionLayout(params, sizes, W, H);
    gTumSorular->setGeometry(l.overview.x, l.overview.y, l.overview.width, l.overview.height);
    pSoruAlt->setGeometry(l.panel.x, l.panel.y, l.panel.width, l.panel.height);
    btnBack->setGeometry(l.back.x, l.back.y, l.back.width, l.back.height);
    btnFinish->setGeometry(l.finish.x, l.finish.y, l.finish.width, l.finish.height);
    // The panel's handler runs whenever the layout sizes the panel; it is
    // run here as well, so the panel's contents follow even when its size
    // stayed the same.
    pSoruAlt_Resize();
}

void CalculationCompetitionWindow::pSoruAlt_Resize()
{
    // Placement inside the panel comes from the panel's current size and the question grid's
    // shape.
    const PanelLayout p = panelLayout(params, questionShape, pSoruAlt->width(), pSoruAlt->height());
    gSoru->setGeometry(p.grid.x, p.grid.y, p.grid.width, p.grid.height);
    // The loops stop at the shorter of the boxes and the layout's rectangles; boxes without a
    // rectangle keep their place.
    for (std::size_t i = 0; i < pIsaret.size() && i < p.markers.size(); ++i)
        pIsaret[i]->setGeometry(p.markers[i].x, p.markers[i].y, p.markers[i].width, p.markers[i].height);
    for (std::size_t i = 0; i < pOpt.size() && i < p.dots.size(); ++i)
        pOpt[i]->setGeometry(p.dots[i].x, p.dots[i].y, p.dots[i].width, p.dots[i].height);
    // The pictures follow the boxes' sizes; the marks themselves stay.
    paintMarkerBoxes();
    drawOptionDots();
}

QList<QWidget*> CalculationCompetitionWindow::framedControls() const
{
    return {gTumSorular, pSoruAlt};
}

} // namespace talvendo

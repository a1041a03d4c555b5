/*
 * Runs the calendar competition window. The constructor reads the settings, generates the dates
 * into the shared competition document when there is one, copies them into dates_, and builds the
 * date panel and the overview grid. openingStep starts at question 1; from then on eventFilter
 * catches every key press and Form_KeyDown turns it into a move or an answer. SubmitAnswer writes
 * the answer into the grid before CalendarCompetition advances. The highlight follows
 * competition's current question, so each move unhighlights before that question changes and
 * highlights after it. FinishCompetition writes the answers into the document, then hands over to
 * the kit.
 */
#include "categories/calendar/CalendarCompetitionWindow.h"

#include "core/AppState.h"
#include "core/CategorySettings.h"
#include "core/CompetitionDocument.h"
#include "platform/Xml.h"
#include "platform/gui/FlexGrid.h"
#include "platform/gui/Fonts.h"
#include "platform/gui/PictureBox.h"
#include "platform/gui/TemplateMap.h"
#include "platform/gui/VbKeys.h"
#include "stagekit/StageButton.h"

#include <QFontMetricsF>
#include <QKeyEvent>
#include <QPainter>
#include <QPixmap>

namespace talvendo {

namespace {

const QColor numberCellBack(188, 156, 187);
const QColor numberCellText(64, 64, 64);
const QColor currentQuestionBack(160, 221, 140);
const QColor datePanelBack(177, 187, 201);

QFont dateFont(int points)
{
    return makeFont(QStringLiteral("Verdana"), points, QFont::Bold);
}

} // namespace

CalendarCompetitionWindow::CalendarCompetitionWindow(const StageWindowFacts& facts, QWidget* parent)
    : StageWindow(facts, parent)
    , competition(calendarQuestionCount)
{
    AppState& s = app();
    settings = readCalendarSettings(categorySettings(Category::CalendarDates), s.languageIndex);
    // The main window's width picks the grid's font and columns once.
    metrics = calendarGridMetrics(parent ? parent->width() : 1280);

    // Without a competition document nothing is generated and every date stays empty, so the grid
    // and the panel show blanks.
    if (s.competitionDoc) {
        GenerateQuestions(*s.competitionDoc, settings.dateFormat, s.languageIndex, monthCaptions(),
                          calendarQuestionCount);
        categoryNode = s.competitionDoc->category(Category::CalendarDates);
    }
    dates_.reserve(calendarQuestionCount);
    // The dates are read back from the slots' soru attributes after generation, so the panel and
    // the grid show the text the document holds.
    for (int n = 1; n <= calendarQuestionCount; ++n)
        dates_.push_back(s.competitionDoc ? xml::getAttribute(s.competitionDoc->slot(Category::CalendarDates, n), "soru")
                                          : QString());

    pDatePanel = new PictureBox(this);
    pDatePanel->setObjectName(QStringLiteral("pDatePanel"));
    QPalette panel = pDatePanel->palette();
    panel.setColor(QPalette::Window, datePanelBack);
    pDatePanel->setPalette(panel);

    gCevaplar = new FlexGrid(this);
    gCevaplar->setObjectName(QStringLiteral("gCevaplar"));
    buildGrid();
    connect(gCevaplar, &FlexGrid::Click, this, &CalendarCompetitionWindow::gCevaplar_Click);
    connect(gCevaplar, &FlexGrid::MouseMove, this, &CalendarCompetitionWindow::gCevaplar_MouseMove);
    connect(gCevaplar, &FlexGrid::AfterScroll, this, &CalendarCompetitionWindow::gCevaplar_AfterScroll);

    // The window sees every key before its controls, whichever of them has
    // the focus, and no control acts on one.
    installEventFilter(this);
    // The filter goes only to the children present at this point: the panel, the grid and any made
    // before them.
    for (QWidget* child : findChildren<QWidget*>())
        child->installEventFilter(this);
}

void CalendarCompetitionWindow::buildGrid()
{
    FlexGrid& g = *gCevaplar;
    g.setRows(answerGridRows);
    g.setCols(answerGridCols);
    g.setFixedRows(0);
    g.setFixedCols(0);
    g.setEditable(FlexEdit::None);
    g.setFocusRect(FlexFocusRect::None);
    g.setHighLight(FlexHighLight::Never);
    // The grid only shows and navigates: the keys are the window's.
    g.setFocusPolicy(Qt::NoFocus);
    g.setFontName(QStringLiteral("Tahoma"));
    g.setFontBold(true);
    g.setFontSize(metrics.fontSize);
    g.setGridColor(QColor(210, 189, 210));
    g.setColAlignment(-1, FlexAlign::CenterCenter);
    // Each band repeats the same three widths, picked by c % 3: number, date, answer.
    for (int c = 0; c < answerGridCols; ++c)
        g.setColWidth(c, metrics.columnTwips[static_cast<std::size_t>(c % answerGridBandCols)]);
    g.setMouseIcon(QCursor(QPixmap(skin::picturePath("calendarCursor")), skin::cursorHotSpot.x(),
                           skin::cursorHotSpot.y()));

    // Bands start at columns 0, 3, 6, 9 and 12. Their number columns get a fixed colour, which
    // UnhighlightQuestion restores.
    for (int band = 0; band * answerGridBandCols < answerGridCols; ++band) {
        const int c = band * answerGridBandCols;
        g.setCell(CellProperty::BackColor, 0, c, answerGridRows - 1, c, numberCellBack);
        g.setCell(CellProperty::ForeColor, 0, c, answerGridRows - 1, c, numberCellText);
    }
    // Each question's number and date are written into its band's row, with the dates taken from
    // dates_.
    for (int n = 1; n <= competition.questionCount(); ++n) {
        const AnswerGridCell cell = answerGridCell(n);
        g.setTextMatrix(cell.row, cell.numberColumn, QString::number(n));
        g.setTextMatrix(cell.row, cell.dateColumn, dates_[static_cast<std::size_t>(n - 1)]);
    }
    // A stored code shows as its day, a skip as a blank.
    const QString days = weekdayComboList(weekdayCaptions(settings.dayAbbrevSet));
    // Only the answer columns (2, 5, 8, 11 and 14) get the list; the answer cell itself holds the
    // code as text.
    for (int c = answerGridBandCols - 1; c < answerGridCols; c += answerGridBandCols)
        g.setColComboList(c, days);
}

QString CalendarCompetitionWindow::dateOf(int question) const
{
    if (question < 1 || question > static_cast<int>(dates_.size()))
        return {};
    return dates_[static_cast<std::size_t>(question - 1)];
}

// ------------------------------------------------------------------ layout

void CalendarCompetitionWindow::layoutControls(int W, int H)
{
    // The layout follows the window size, the grid width picked in the constructor, and
    // firstButtonDay, which orders the weekday buttons.
    const CalendarCompetitionLayout l =
        calendarCompetitionLayout(W, H, metrics.answerGridWidth, settings.firstButtonDay);
    gCevaplar->setRowHeight(-1, l.rowHeightTwips);
    gCevaplar->setGeometry(l.grid);
    // Buttons are indexed by weekday code and any of them may be absent, so each one is checked.
    for (int code = 0; code < weekdayCount; ++code)
        if (StageButton* day = btnDates[static_cast<std::size_t>(code)])
            day->setGeometry(l.weekdayButtons[static_cast<std::size_t>(code)]);
    if (btnSkip)
        btnSkip->setGeometry(l.skip);
    if (btnBack)
        btnBack->setGeometry(l.back);
    if (btnFinish)
        btnFinish->setGeometry(l.finish);
    pDatePanel->setGeometry(l.datePanel);
    // The date on show is drawn again for the panel's new size.
    if (currentQuestion() > 0)
        drawDate();
    // A resize can move the grid's view, so the current question's band is brought back into view.
    ScrollToQuestion();
}

QList<QWidget*> CalendarCompetitionWindow::framedControls() const
{
    return {gCevaplar, pDatePanel};
}

// --------------------------------------------------------------- questions

void CalendarCompetitionWindow::openingStep()
{
    // start must come first, because ShowQuestion does nothing while the current question is 0.
    // The focus then goes to the window, whose filter takes every key.
    competition.start();
    ShowQuestion();
    setFocus(Qt::OtherFocusReason);
}

void CalendarCompetitionWindow::drawDate()
{
    const QString text = dateOf(currentQuestion());
    const double w = pDatePanel->width();
    const double h = pDatePanel->height();
    // fittedDateFontSize chooses the point size for the panel's width, using a callback that
    // measures the date's width at a given size.
    dateFontSize_ = fittedDateFontSize(static_cast<int>(w), [&text](int points) {
        return static_cast<int>(QFontMetricsF(dateFont(points)).horizontalAdvance(text));
    });
    const QFont font = dateFont(dateFontSize_);
    const QFontMetricsF m(font);
    // The text is centred both ways. drawText takes a baseline, hence the ascent added to the top.
    const double x = (w - m.horizontalAdvance(text)) / 2;
    const double y = (h - m.height()) / 2;
    pDatePanel->paintStored([&](QPainter& p) {
        p.fillRect(QRectF(0, 0, w, h), datePanelBack);
        p.setFont(font);
        // A white copy a pixel right and down lifts the text off the panel.
        p.setPen(Qt::white);
        p.drawText(QPointF(x + 1, y + 1 + m.ascent()), text);
        p.setPen(Qt::black);
        p.drawText(QPointF(x, y + m.ascent()), text);
    });
}

void CalendarCompetitionWindow::ShowQuestion()
{
    const int n = currentQuestion();
    if (n < 1)
        return;
    drawDate();
    const AnswerGridCell cell = answerGridCell(n);
    // With highlightActive the band's whole row is coloured; otherwise only the number cell is.
    const int last = settings.highlightActive ? cell.answerColumn : cell.numberColumn;
    gCevaplar->setCell(CellProperty::BackColor, cell.row, cell.numberColumn, cell.row, last, currentQuestionBack);
    ScrollToQuestion();
}

void CalendarCompetitionWindow::UnhighlightQuestion()
{
    const int n = currentQuestion();
    if (n < 1)
        return;
    const AnswerGridCell cell = answerGridCell(n);
    // The number cell gets its band colour back. The date and answer cells lose their own colour
    // and fall back to the grid's.
    gCevaplar->setCell(CellProperty::BackColor, cell.row, cell.numberColumn, numberCellBack);
    gCevaplar->setCell(CellProperty::BackColor, cell.row, cell.dateColumn, cell.row, cell.answerColumn, QVariant());
}

void CalendarCompetitionWindow::ScrollToQuestion()
{
    const int n = currentQuestion();
    if (n < 1)
        return;
    // answerGridLeftColumnFor keeps a view that already shows the band, so the grid scrolls only
    // when needed.
    const int left = answerGridLeftColumnFor(n, gCevaplar->LeftCol());
    if (left != gCevaplar->LeftCol())
        gCevaplar->setLeftCol(left);
}

void CalendarCompetitionWindow::moveTo(int question)
{
    if (question < 1 || question > competition.questionCount())
        return;
    // Unhighlighting must come before competition.moveTo, because it finds the cell through the
    // current question.
    UnhighlightQuestion();
    competition.moveTo(question);
    ShowQuestion();
}

// ----------------------------------------------------------------- answers

void CalendarCompetitionWindow::SubmitAnswer(int answer)
{
    const int n = currentQuestion();
    // The call is ignored after handover, before the first question, or for a code outside -1 ..
    // 6.
    if (handedOver() || n < 1 || answer < skipAnswer || answer >= weekdayCount)
        return;
    const AnswerGridCell cell = answerGridCell(n);
    // The cell is found before submit changes the current question. A skip is stored as -1, which
    // the combo list shows as a blank.
    gCevaplar->setTextMatrix(cell.row, cell.answerColumn, QString::number(answer));
    UnhighlightQuestion();
    const CalendarCompetition::Step step = competition.submit(answer);
    ShowQuestion();
    // Every question has a weekday: question 1 shows and the competitor is
    // asked, after every such answer, whether to finish.
    if (step.askFinish)
        askToFinish();
}

void CalendarCompetitionWindow::Form_KeyDown(int& keyCode, int)
{
    const CalendarKeyCommand command = calendarKeyCommand(keyCode, settings.keyZeroDay);
    // The key code is cleared whatever the command, even after handover, so no key acts anywhere
    // else.
    keyCode = 0;
    if (handedOver())
        return;
    switch (command.action) {
    case CalendarKeyAction::Previous: moveTo(currentQuestion() - 1); break;
    case CalendarKeyAction::Next: moveTo(currentQuestion() + 1); break;
    case CalendarKeyAction::Skip: SubmitAnswer(skipAnswer); break;
    case CalendarKeyAction::Answer: SubmitAnswer(command.answer); break;
    case CalendarKeyAction::None: break;
    }
}

bool CalendarCompetitionWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        int keyCode = vbKeyCode(*key);
        Form_KeyDown(keyCode, vbShift(key->modifiers()));
        // Returning true stops every key press here, for the window and for each filtered child;
        // other events go on to the base filter.
        return true;
    }
    return StageWindow::eventFilter(watched, event);
}

// -------------------------------------------------------------------- grid

void CalendarCompetitionWindow::gCevaplar_Click()
{
    const int row = gCevaplar->Row();
    const int col = gCevaplar->Col();
    std::optional<int> target = questionAtAnswerGridCell(row, col);
    // A cell whose band's date cell is empty names no question to move to.
    if (target && gCevaplar->TextMatrix(row, answerGridCell(*target).dateColumn).isEmpty())
        target.reset();
    if (!target || handedOver())
        return;
    moveTo(*target);
}

void CalendarCompetitionWindow::gCevaplar_MouseMove(int, int, double, double)
{
    const int row = gCevaplar->MouseRow();
    const int col = gCevaplar->MouseCol();
    bool dated = false;
    if (const std::optional<int> question = questionAtAnswerGridCell(row, col))
        dated = !gCevaplar->TextMatrix(row, answerGridCell(*question).dateColumn).isEmpty();
    // The custom cursor set in buildGrid shows only over a dated question; anywhere else the arrow
    // shows, and the pointer is set only when it changes.
    const FlexPointer pointer = dated ? FlexPointer::Custom : FlexPointer::Arrow;
    if (gCevaplar->MousePointer() != pointer)
        gCevaplar->setMousePointer(pointer);
}

void CalendarCompetitionWindow::gCevaplar_AfterScroll(int, int, int, int newLeftCol)
{
    // The view always starts at a band; the snap scrolls once more, to
    // where it already is.
    if (const std::optional<int> left = snappedAnswerGridLeftColumn(newLeftCol))
        gCevaplar->setLeftCol(*left);
}

// ------------------------------------------------------------------ finish

void CalendarCompetitionWindow::FinishCompetition()
{
    if (handedOver())
        return;
    // The answers go into the document before the base class finishes; after handover nothing is
    // written again.
    if (AppState& s = app(); s.competitionDoc)
        WriteCompetitionAnswers(*s.competitionDoc, competition);
    StageWindow::FinishCompetition();
}

} // namespace talvendo

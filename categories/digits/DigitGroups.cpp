#include "categories/digits/DigitGroups.h"

namespace talvendo {

namespace {

constexpr int perPage = DigitCategoryParams::rowsPerPage;

int pageOfLine(int line)
{
    return (line - 1) / perPage;
}

} // namespace

SheetGeometry answerSheetGeometry(const DigitCategoryParams& params, const DigitSettings& settings)
{
    return {groupsEndInRow(params, settings) ? 1 : 0, 3};
}

GroupLayout layOutGroups(const DigitCategoryParams& params, const DigitSettings& settings, SheetGeometry geometry)
{
    GroupLayout layout;
    const bool endInRow = groupsEndInRow(params, settings);
    const int FR = geometry.fixedRows;
    layout.fixedRows = FR;
    const int D = params.digitsPerRow;
    const int N = params.rowCount;
    const int W = settings.blockWidth;
    const int H = settings.blockHeight;
    const int offset = geometry.firstDigitCol - 1;
    const auto part = [FR, offset](int top, int bottom, int first, int last) {
        return GroupPart{gridRowOfLine(top, FR), gridRowOfLine(bottom, FR), first + offset, last + offset};
    };

    if (W * H <= 1) {
        layout.oneDigitGroups = true;
        const int rows = params.gridRowsWithoutHeader() + FR;
        layout.groups.reserve(static_cast<std::size_t>(N * D));
        for (int r = FR; r < rows; ++r) {
            if (isPageRow(r, FR))
                continue;
            for (int c = geometry.firstDigitCol; c < geometry.firstDigitCol + D; ++c)
                layout.groups.push_back({{r, r, c, c}, std::nullopt});
        }
        return layout;
    }

    // Page ends apply only where groups end in every line: a group that runs
    // on past a line end runs on past a page end too.
    const bool pageCut = settings.pageEnds && endInRow;
    int a = 1, b = H;
    int s = 1, e = W;
    const auto nextBand = [&] {
        s = 1;
        e = W;
        a = b + 1;
        b = a + H - 1;
        if (pageCut && pageOfLine(a) != pageOfLine(b))
            b = (pageOfLine(a) + 1) * perPage;
    };
    while (a <= N) {
        DigitGroup group;
        if (e <= D) {
            if (b > N)
                b = N;
            group.main = part(a, b, s, e);
            s = e + 1;
            if (s > D)
                nextBand();
            else
                e = s + W - 1;
        } else if (settings.rowEnds) {
            group.main = part(a, b, s, D);
            nextBand();
        } else {
            group.main = part(a, b, s, D);
            e -= D;
            s = 1;
            a = b + 1;
            b = a + H - 1;
            if (b > N)
                b = N;
            if (a <= N) {
                group.alt = part(a, b, 1, e);
                s = e + 1;
                e = s + W - 1;
            }
        }
        layout.groups.push_back(group);
    }

    // Band numbers beside bands taller than one line, under a header row.
    if (endInRow && H > 1) {
        int band = 1;
        int page = 1;
        int previousTop = 0;
        for (const DigitGroup& g : layout.groups) {
            const int top = g.main.rowStart;
            if (top == previousTop)
                continue;
            if (!settings.sequentialNumbers) {
                const int p = (top - 1 - FR) / (perPage + 1) + 1;
                if (p != page) {
                    page = p;
                    band = 1;
                }
            }
            layout.bands.push_back({top, g.lastRow(), band});
            ++band;
            previousTop = top;
        }
    }
    return layout;
}

std::vector<RunPaint> groupRuns(const DigitGroup& group, const std::vector<int>& runWidths)
{
    std::vector<RunPaint> runs;
    const int count = static_cast<int>(runWidths.size());
    int c = group.main.colStart;
    int lastRun = 0;
    int drawn = 0;
    for (int i = 0; i < count && c <= group.main.colEnd; ++i) {
        const int e = std::min(c + runWidths[static_cast<std::size_t>(i)] - 1, group.main.colEnd);
        runs.push_back({{group.main.rowStart, group.main.rowEnd, c, e}, i});
        lastRun = i;
        drawn = e - c + 1;
        c = e + 1;
    }
    if (!group.alt || runs.empty())
        return runs;
    const GroupPart& alt = *group.alt;
    // A run that ended inside the main part is done; a cut one goes on.
    int i = lastRun;
    if (drawn == runWidths[static_cast<std::size_t>(lastRun)]) {
        ++i;
        drawn = 0;
    }
    c = alt.colStart;
    for (; i < count && c <= alt.colEnd; ++i) {
        const int left = runWidths[static_cast<std::size_t>(i)] - drawn;
        int e = std::min(c + runWidths[static_cast<std::size_t>(i)] - 1, alt.colEnd);
        if (e - c + 1 > left)
            e = c + left - 1;
        drawn = 0;
        runs.push_back({{alt.rowStart, alt.rowEnd, c, e}, i});
        c = e + 1;
    }
    return runs;
}

std::vector<std::pair<int, int>> readingOrder(const DigitGroup& group, int fixedRows)
{
    const auto linesOf = [fixedRows](const GroupPart& part) {
        std::vector<int> rows;
        for (int r = part.rowStart; r <= part.rowEnd; ++r)
            if (!isPageRow(r, fixedRows))
                rows.push_back(r);
        return rows;
    };
    const std::vector<int> mainLines = linesOf(group.main);
    const std::vector<int> altLines = group.alt ? linesOf(*group.alt) : std::vector<int>{};
    std::vector<std::pair<int, int>> cells;
    for (std::size_t k = 0; k < mainLines.size(); ++k) {
        for (int c = group.main.colStart; c <= group.main.colEnd; ++c)
            cells.emplace_back(mainLines[k], c);
        if (k < altLines.size())
            for (int c = group.alt->colStart; c <= group.alt->colEnd; ++c)
                cells.emplace_back(altLines[k], c);
    }
    return cells;
}

} // namespace talvendo

#pragma once

#include "support/StageFixture.h"

#include "categories/digits/DigitCategory.h"
#include "categories/digits/DigitWindows.h"
#include "core/CategorySettings.h"

#include <vector>

namespace talvendo::testing {

// Digit settings as the page stores them (set02, set04, set05 as choice
// numbers); the split is one run over the group unless given.
inline DigitSettings digitSettings(int width, int height, int set02 = 1, int set04 = 1, int set05 = 1,
                                   std::vector<int> runs = {})
{
    DigitSettings s;
    s.blockWidth = width;
    s.blockHeight = height;
    s.rowEnds = set02 == 1;
    s.pageEnds = set04 == 1;
    s.sequentialNumbers = set05 == 2;
    s.runWidths = runs.empty() ? std::vector<int>{width} : std::move(runs);
    return s;
}

// The program with the digit windows registered, started on its main menu.
class DigitStageTest : public StageFixture {
protected:
    void SetUp() override
    {
        StageFixture::SetUp();
        registerDigitStageWindows();
        start();
    }
    // Changes a setting of the category before its window opens.
    static void set(CategoryId category, const char* attribute, const char* value)
    {
        categorySettings(category).attribute(attribute).set_value(value);
    }
    // The window of a pair, as its own class.
    template <typename Window>
    Window* open(CategoryId category, StageId stage)
    {
        auto* w = qobject_cast<Window*>(openStage(category, stage));
        EXPECT_NE(w, nullptr);
        return w;
    }
};

} // namespace talvendo::testing

#pragma once

#include "categories/numbershapes/NumberShapePacing.h"
#include "categories/numbershapes/NumberShapeQuestions.h"
#include "core/CompetitionDocument.h"
#include "core/Ids.h"
#include "platform/RandomSource.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>
#include <string>

namespace talvendo::testing {

// A competition document with one generated run of Number-Shape
// Recognition, drawn from a fixed seed.
class NumberShapeFixture : public ::testing::Test {
protected:
    void TearDown() override { randomSource().unfixSeed(); }

    void generate(std::uint64_t seed = 7)
    {
        randomSource().fixSeed(seed);
        ASSERT_TRUE(numbershapes::GenerateQuestions(doc));
    }
    pugi::xml_node category() const { return doc.category(Category::NumbersAndShapes); }
    numbershapes::QuestionIndex index() const { return numbershapes::QuestionIndex(category()); }

    static std::string attr(const pugi::xml_node& node, const char* name) { return node.attribute(name).value(); }

    CompetitionDocument doc{QStringLiteral(".")};
};

} // namespace talvendo::testing

#include "core/StageTime.h"
#include "platform/Rounding.h"
#include "platform/TimeOfDayClock.h"

#include <functional>

namespace talvendo::testing {

// Drives a paced stage the way its window does, on the fake clock: a 10-ms
// tick, every 37th tick a quarter of a second late, at most one step a
// tick, until the stage clock (half a second behind the first step) reaches
// the limit. `step` gets the step's number and the step's own elapsed time.
inline void runPacedStage(FakeTimeOfDayClock& clock, int secondsPerStep, int timeLimit,
                          const std::function<void(int, float)>& step)
{
    const float half = 0.5f;
    const float first = clock.secondsSinceMidnight();
    const float stageStart = first + half;
    int next = 1;
    for (long tick = 0;; ++tick) {
        const float now = clock.secondsSinceMidnight();
        const float elapsed = roundHalfEven(elapsedSince(first, now, half), 2);
        if (numbershapes::stepIsDue(elapsed, next, secondsPerStep))
            step(next++, elapsed);
        if (roundHalfEven(elapsedSince(stageStart, now, half), 2) >= static_cast<float>(timeLimit))
            return;
        clock.advance(tick % 37 == 36 ? 0.26 : 0.01);
    }
}

} // namespace talvendo::testing

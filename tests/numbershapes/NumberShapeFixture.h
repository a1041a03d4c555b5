/*
 * Gives Number-Shape tests one CompetitionDocument and a generate step that fixes the shared
 * random source to a seed before GenerateQuestions, so a run draws the same questions each time.
 * TearDown unfixes the seed so later tests draw freely, and category and index read the generated
 * run back.
 */
#pragma once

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


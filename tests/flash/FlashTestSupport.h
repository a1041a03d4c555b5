/*
 * Provides the fixture for flash scoring tests: a competition document whose 600 digits per
 * category are drawn from a fixed seed. It also has helpers to read and write each slot's soru and
 * cevap and the category's attributes.
 */
#pragma once

#include "categories/flash/FlashCategory.h"
#include "core/CompetitionDocument.h"
#include "platform/RandomSource.h"
#include "platform/Xml.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>
#include <string>

namespace talvendo::testing {

// A competition document with the 600 digits of a category drawn from a
// fixed seed.
class FlashDocumentTest : public ::testing::Test {
protected:
    // The seed is released after each test, so tests that follow are not left drawing from a fixed
    // seed.
    void TearDown() override { randomSource().unfixSeed(); }

    void generate(const FlashCategoryParams& params, std::uint64_t seed = 26)
    {
        // Fixing the seed before each draw gives the same digits every time generate is called
        // with the same seed.
        randomSource().fixSeed(seed);
        GenerateDigits(params, doc);
    }
    QString soru(const FlashCategoryParams& params, int n) const
    {
        return xml::getAttribute(doc.slot(params.category, n), "soru");
    }
    QString cevap(const FlashCategoryParams& params, int n) const
    {
        return xml::getAttribute(doc.slot(params.category, n), "cevap");
    }
    void setCevap(const FlashCategoryParams& params, int n, const QString& text)
    {
        xml::setAttribute(doc.slot(params.category, n), "cevap", text);
    }
    QString attribute(const FlashCategoryParams& params, const char* name) const
    {
        return xml::getAttribute(doc.category(params.category), name);
    }
    bool hasAttribute(const FlashCategoryParams& params, const char* name) const
    {
        // Checks whether the attribute exists at all, separately from what its value is.
        return bool(doc.category(params.category).attribute(name));
    }

    CompetitionDocument doc{QStringLiteral(".")};
};

inline std::string nameOf(const FlashCategoryParams& params)
{
    // Used in SCOPED_TRACE messages to name the category under test.
    return params.element;
}

} // namespace talvendo::testing

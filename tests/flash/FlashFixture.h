#pragma once

#include "support/StageFixture.h"

#include "categories/flash/FlashCategory.h"
#include "categories/flash/FlashWindows.h"
#include "core/CategorySettings.h"
#include "core/CompetitionDocument.h"
#include "platform/RandomSource.h"
#include "platform/Xml.h"

#include <pugixml.hpp>

namespace talvendo::testing {

// The program with the Flash and Spoken Numbers windows registered, started
// on its main menu, with the digits drawn from a fixed seed.
class FlashStageTest : public StageFixture {
protected:
    void SetUp() override
    {
        StageFixture::SetUp();
        registerFlashStageWindows();
        randomSource().fixSeed(26);
        start();
    }
    void TearDown() override
    {
        closeStages();
        randomSource().unfixSeed();
        StageFixture::TearDown();
    }
    // Changes a setting of the category before its window opens.
    static void set(CategoryId category, const char* attribute, const char* value)
    {
        pugi::xml_node node = categorySettings(category);
        if (!node.attribute(attribute))
            node.append_attribute(attribute);
        node.attribute(attribute).set_value(value);
    }
    // The window of a pair, as its own class.
    template <typename Window>
    Window* open(CategoryId category, StageId stage)
    {
        auto* w = qobject_cast<Window*>(openStage(category, stage));
        EXPECT_NE(w, nullptr);
        return w;
    }

    static CompetitionDocument& doc() { return *app().competitionDoc; }
    static QString soru(CategoryId category, int n) { return xml::getAttribute(doc().slot(category, n), "soru"); }
    static QString cevap(CategoryId category, int n) { return xml::getAttribute(doc().slot(category, n), "cevap"); }
    static void setCevap(CategoryId category, int n, const QString& text)
    {
        xml::setAttribute(doc().slot(category, n), "cevap", text);
    }
    static QString attribute(CategoryId category, const char* name)
    {
        return xml::getAttribute(doc().category(category), name);
    }
    static bool hasAttribute(CategoryId category, const char* name)
    {
        return bool(doc().category(category).attribute(name));
    }
    // Digits for every slot of a category, as a memorization window leaves them.
    static void generate(CategoryId category) { GenerateDigits(flashParams(category), doc()); }
};

} // namespace talvendo::testing

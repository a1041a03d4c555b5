#pragma once

#include "support/StageFixture.h"

#include "categories/numbershapes/NumberShapeQuestions.h"
#include "categories/numbershapes/NumberShapeWindows.h"
#include "core/CategorySettings.h"
#include "platform/RandomSource.h"
#include "platform/gui/PictureBox.h"

#include <QImage>

namespace talvendo::testing {

// The program with the Number-Shape windows registered, started on its main
// menu, with two small shape sheets of ten plain-coloured tiles each in place
// of the full ones. The questions of a run are kept to those ten shapes, so
// that every tile a window copies can be told by its colour.
class NumberShapeStageTest : public StageFixture {
protected:
    static constexpr int testShapes = 10;

    void SetUp() override
    {
        StageFixture::SetUp();
        registerNumberShapeStageWindows();
        start();
        main->replacePicture("pNumbersShapes400", testSheet(numbershapes::largeTileSize));
        main->replacePicture("pNumbersShapes150", testSheet(numbershapes::smallTileSize));
        randomSource().fixSeed(11);
    }
    void TearDown() override
    {
        closeStages();
        randomSource().unfixSeed();
        StageFixture::TearDown();
    }

    // The colour of shape n's tile on both test sheets.
    static QColor tileColour(int n) { return QColor(20 * n + 5, 250 - 20 * n, 40 + 15 * n); }
    static QImage testSheet(int side)
    {
        QImage sheet(5 * side, 2 * side, QImage::Format_RGB32);
        for (int n = 0; n < testShapes; ++n)
            for (int y = 0; y < side; ++y)
                for (int x = 0; x < side; ++x)
                    sheet.setPixelColor((n % 5) * side + x, (n / 5) * side + y, tileColour(n));
        return sheet;
    }
    // The colour of a picture box's kept picture at a point.
    static QColor pixel(const PictureBox* box, int x, int y) { return box->storedPicture().toImage().pixelColor(x, y); }

    static pugi::xml_node category() { return app().competitionDoc->category(Category::NumbersAndShapes); }
    static std::string attr(const pugi::xml_node& node, const char* name) { return node.attribute(name).value(); }
    static void set(const char* attribute, const char* value)
    {
        categorySettings(Category::NumbersAndShapes).attribute(attribute).set_value(value);
    }

    // Keeps the drawn run to the ten test shapes: question q shows shape
    // (q - 1) mod 10 (so neighbours still differ) and offers it with the next
    // five shapes, each choice keeping its place on the screen.
    static void confineShapes()
    {
        for (pugi::xml_node soru : category().children("Soru")) {
            const int shape = (soru.attribute("sorupos").as_int() - 1) % testShapes;
            soru.attribute("sekilno").set_value(shape);
            int k = 0;
            for (pugi::xml_node choice : soru.children("Siklar"))
                choice.attribute("sekilno").set_value((shape + k++) % testShapes);
        }
    }
    // A run drawn and confined as the memorization window leaves it.
    static void drawRun()
    {
        numbershapes::GenerateQuestions(*app().competitionDoc);
        confineShapes();
    }

    // The window of a stage opened by the screen protocol at t0; the run's
    // shapes are confined after the window has loaded and before its first
    // activation.
    template <typename Window>
    Window* open(StageId stage)
    {
        closeStages();
        clock.clock().set(t0);
        app().currentCategory = Category::NumbersAndShapes;
        app().stageCode = stage;
        main->ekranObjeleriAyarla();
        main->temelYarismaEkraniCiz();
        if (stage == Stage::Memorization)
            confineShapes();
        QCoreApplication::processEvents();
        visits.clear();
        auto* w = qobject_cast<Window*>(current());
        EXPECT_NE(w, nullptr);
        return w;
    }

    int beeps() const
    {
        int n = 0;
        for (const auto& p : sounds->played())
            n += p.name == QStringLiteral("BEEP");
        return n;
    }
};

} // namespace talvendo::testing

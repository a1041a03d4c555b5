#pragma once

#include "support/StageFixture.h"

#include "categories/cards/CardWindows.h"
#include "core/CategorySettings.h"
#include "core/CompetitionDocument.h"

#include <pugixml.hpp>

namespace talvendo::testing {

// The program with the Speed Cards windows registered, started on its main
// menu.
class CardStageTest : public StageFixture {
protected:
    void SetUp() override
    {
        StageFixture::SetUp();
        cards::registerCardStageWindows();
        start();
    }
    // Changes a Speed Cards setting before its window opens.
    static void set(const char* attribute, const char* value)
    {
        categorySettings(Category::SpeedCards).attribute(attribute).set_value(value);
    }
    // The window of a stage, as its own class.
    template <typename Window>
    Window* open(StageId stage, std::optional<double> at = std::nullopt)
    {
        auto* w = qobject_cast<Window*>(openStage(Category::SpeedCards, stage, at));
        EXPECT_NE(w, nullptr);
        return w;
    }
    static pugi::xml_node cards() { return app().competitionDoc->category(Category::SpeedCards); }
    static pugi::xml_node slot(int n) { return app().competitionDoc->slot(Category::SpeedCards, n); }
    static QString attribute(const pugi::xml_node& node, const char* name)
    {
        return QString::fromUtf8(node.attribute(name).value());
    }
    // Sets an attribute, creating it when the element has none yet.
    static void write(pugi::xml_node node, const char* name, const char* value)
    {
        pugi::xml_attribute a = node.attribute(name);
        if (!a)
            a = node.append_attribute(name);
        a.set_value(value);
    }
    // Answers the next confirmation box if one opens, and says whether one did.
    static void answerIfAsked(QMessageBox::StandardButton which, bool& asked)
    {
        QTimer::singleShot(0, [which, &asked] {
            if (auto* box = qobject_cast<QMessageBox*>(app().msgBoxWindow.data())) {
                asked = true;
                press(box, which);
            }
        });
    }
    std::vector<std::pair<int, int>> only(StageId stage) const { return {{Category::SpeedCards, stage}}; }
};

} // namespace talvendo::testing

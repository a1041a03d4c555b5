#include "platform/gui/VbKeys.h"

#include <gtest/gtest.h>

using namespace talvendo;

// The keypad's signs have key codes of their own, apart from the same signs
// typed on the main keyboard: windows act on the keypad's alone.
TEST(VbKeys, KeypadSignsAreToldApartFromTheMainKeyboards)
{
    struct Case {
        Qt::Key key;
        const char* text;
        int keypad;
        int main;
    };
    const Case cases[] = {
        {Qt::Key_Asterisk, "*", 106, 56}, {Qt::Key_Plus, "+", 107, 187}, {Qt::Key_Minus, "-", 109, 189},
        {Qt::Key_Slash, "/", 111, 191},   {Qt::Key_Period, ".", 110, 190}, {Qt::Key_5, "5", 101, 53},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const QKeyEvent keypad(QEvent::KeyPress, c.key, Qt::KeypadModifier, QString::fromLatin1(c.text));
        const QKeyEvent main(QEvent::KeyPress, c.key, Qt::ShiftModifier, QString::fromLatin1(c.text));
        EXPECT_EQ(vbKeyCode(keypad), c.keypad);
        EXPECT_EQ(vbKeyCode(main), c.main);
        // Either way the key types its character.
        EXPECT_EQ(vbKeyAscii(keypad), c.text[0]);
        EXPECT_EQ(vbKeyAscii(main), c.text[0]);
    }
}

#pragma once

#include "core/CompetitionDocument.h"
#include "core/Ids.h"

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <pugixml.hpp>
#include <set>
#include <string>
#include <utility>

namespace talvendo {

// Values of the settings the user chose: the element that holds each
// (Ayarlar, the root, for the language) and its attribute.
using SettingsChoices = std::set<std::pair<std::string, std::string>>;

// A colour as the program stores it: red in the lowest byte, green in the
// second, blue in the third.
struct Colour {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    constexpr std::uint32_t value() const
    {
        return static_cast<std::uint32_t>(red) | (static_cast<std::uint32_t>(green) << 8)
            | (static_cast<std::uint32_t>(blue) << 16);
    }
    friend constexpr bool operator==(const Colour&, const Colour&) = default;
};

// The scratch rectangle every caption painter fills before drawing.
struct TextRect {
    std::int32_t left = 0;
    std::int32_t top = 0;
    std::int32_t right = 0;
    std::int32_t bottom = 0;
};

// The answer of a confirmation box, by the codes the boxes use.
enum class MsgBoxAnswer : std::int32_t { Yes = 6, No = 7 };

// The request for a timed confirmation box, filled by the asking window.
struct MsgBoxRequest {
    QObject* hWnd = nullptr;      // asking window
    QObject* hWndOwner = nullptr; // owner window
    std::int32_t style = 0;       // 36: Yes and No with the question icon
    bool timerEnabled = false;
    std::int32_t timeoutTicks = 0; // seconds after which the box answers No by itself
    std::int32_t timerInterval = 0;
    MsgBoxAnswer timeoutButton = MsgBoxAnswer::No; // the button pressed on time-out
    std::int32_t tickCount = 0;
    QString title;
    QString text;
};

// The state every screen shares. Exactly one instance exists for the run;
// windows exchange data only through it, its documents and the main window's
// public procedures.
struct AppState {
    QString decimalSeparator;
    float half = 0.0f;
    LanguageId languageIndex = 0;
    TextRect textRect;
    std::unique_ptr<pugi::xml_document> languageDoc;
    pugi::xml_node languageText;
    std::unique_ptr<pugi::xml_document> settingsDoc;
    std::unique_ptr<CompetitionDocument> competitionDoc;
    std::array<Colour, 10> rowColors{};
    CategoryId currentCategory = Category::MainMenu;
    StageId stageCode = Stage::MenuOrNotice;
    MsgBoxRequest msgBoxRequest;
    QPointer<QObject> msgBoxWindow; // the open confirmation box, null when none
    // settings.xml could not be read nor kept: the run goes on with the
    // defaults and never writes over the file.
    bool settingsWriteBlocked = false;
    // settings.xml as this copy last read or wrote it: the file's bytes
    // (none where there was no file) and the settings this copy took from
    // them. A save that finds other bytes in the file takes in what another
    // copy of the program, or a hand edit, changed since.
    std::optional<QByteArray> settingsFileSeen;
    std::unique_ptr<pugi::xml_document> settingsSeen;
    // What the user chose (the values of a settings page at its START, a
    // language in the list) and no save has written yet: a save writes it
    // as chosen, whatever the file or this copy's last read holds.
    SettingsChoices settingsChosen;
    // The file problems already shown in this run (each is shown once).
    QStringList reportedFileProblems;
};

AppState& app();

// The part of start-up that needs no window: the locale's decimal separator,
// the constant half and the ten row colours.
void initSharedState(const QString& decimalSeparator);

// Back to the first values (tests start each case from here).
void resetAppState();

inline constexpr Colour rowColorEven{229, 249, 148};
inline constexpr Colour rowColorOdd{182, 204, 90};

} // namespace talvendo

#pragma once

#include <QString>
#include <optional>
#include <pugixml.hpp>
#include <vector>

namespace talvendo::namesfaces {

// How many names of each list one run draws: every one of them once.
inline constexpr int maleNameCount = 55;
inline constexpr int femaleNameCount = 55;
inline constexpr int surnameCount = 110;

// The names faces are given: first names by sex and surnames, each exactly
// as the list writes it (a trailing blank stays), addressed by position
// from 1.
struct NameList {
    std::vector<QString> male;     // Erkek
    std::vector<QString> female;   // Kadin
    std::vector<QString> surnames; // Soyad

    // Whether every list holds at least as many names as a run draws.
    bool complete() const;
};

// Reads a name-list document: root NamesFaces holding the lists Erkek,
// Kadin and Soyad of Name elements. Fails, with the reason in `error`, when
// the root or a list is missing or a list is too short to draw from.
std::optional<NameList> parseNameList(const pugi::xml_document& document, QString* error = nullptr);

// The list carried inside the program.
std::optional<NameList> readNameList(QString* error = nullptr);

} // namespace talvendo::namesfaces

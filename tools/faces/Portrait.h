#pragma once

#include <QString>

#include <array>
#include <vector>

class QPainter;

namespace talvendo::faces {

// One drawn person of the photo sheet, as the choices that make the face.
// Every field is a small whole number; what each means is in Portrait.cpp.
struct Portrait {
    int sex = 0; // 0 man, 1 woman
    int skin = 0;
    int age = 0;
    int faceShape = 0;
    int hairStyle = 0;
    int hairColour = 0;
    int brows = 0;
    int eyeShape = 0;
    int eyeColour = 0;
    int nose = 0;
    int mouth = 0;
    int facialHair = 0;
    int glasses = 0;
    int earrings = 0;
    int clothColour = 0;
    int neckline = 0;
    int background = 0;
};

inline constexpr int featureCount = 17;
using Features = std::array<int, featureCount>;

Features featuresOf(const Portrait& p);
const std::array<const char*, featureCount>& featureNames();

// The 110 people of the sheet: photos 1 to 55 men, 56 to 110 women. The
// same list on every run; no two share most of their features.
std::vector<Portrait> castPortraits();

// Paints one portrait into a 120 by 140 box at the painter's origin.
void paintPortrait(QPainter& painter, const Portrait& portrait);

} // namespace talvendo::faces

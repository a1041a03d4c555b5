#pragma once

#include "categories/calculation/CalculationParams.h"

#include <QString>
#include <optional>
#include <string>
#include <vector>

namespace talvendo {

class CompetitionDocument;

// The question generators. Each reseeds the random source, rewrites all ten
// `Soru_` slots of its category and empties every answer; every number is
// exact (64-bit integers or digit strings, never floating point).

// Ten pairs of 8-digit factors (first digit 1 to 9) with their product:
// `sayi_1`, `sayi_2`, `dogrucevap` (15 or 16 digits), `cevap` "".
void GenerateMultiplications(CompetitionDocument& doc);

// Ten 6-digit radicands whose root to five decimals does not end in "0":
// `soru`, `dogrucevap` ("ddd.ddddd"), `cevap` "___._____", `hanesayisi` and
// `puan` "".
void GenerateSquareRoots(CompetitionDocument& doc);

// Ten questions of ten 10-digit addends (first digit 1 to 9): `sayi_1` to
// `sayi_10`, `dogrucevap` (the 11-digit sum), `cevap` "".
void GenerateAdditions(CompetitionDocument& doc);

// Ten exact divisions for L = params.factorDigits: `etapSuresi` (the stage
// time in whole seconds, which the results score by) on the element;
// `sayi_1` the dividend (2L digits, not ending in "00"), `sayi_2` the divisor
// and `dogrucevap` the quotient (L digits each, first digit 1 to 9), `cevap` "".
void GenerateDivisions(const CalculationParams& params, int stageSeconds, CompetitionDocument& doc);

// The generator of params.category; the stage time is Division's to write.
void GenerateQuestions(const CalculationParams& params, int stageSeconds, CompetitionDocument& doc);

// The square root of a radicand rounded half to even to five decimals,
// written as its integer digits, "." and five decimals ("316.22777" for
// 100000). Computed in integers, so a root near a rounding edge is right.
QString squareRootText(int radicand);

// The exact answers as plain digits: the product of two factors of up to
// nine digits, the sum of addends of up to ten digits (64-bit integers).
std::string multiplicationAnswer(const std::string& factor1, const std::string& factor2);
std::string additionAnswer(const std::vector<std::string>& addends);

// Whether a drawn pair becomes a division of dividend digits 2L: the
// product of quotient and divisor (digit strings) when it has exactly 2L
// digits and does not end in "00"; none otherwise.
std::optional<std::string> acceptedDividend(const std::string& quotient, const std::string& divisor, int factorDigits);

} // namespace talvendo

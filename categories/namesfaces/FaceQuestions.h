#pragma once

#include "categories/namesfaces/NameList.h"

#include <QRect>
#include <QString>
#include <array>
#include <string>

namespace talvendo {
class CompetitionDocument;
}

namespace talvendo::namesfaces {

// One run works on 110 faces, 55 of each sex; face n is Soru_n of the
// category's element, in memorization order.
inline constexpr int faceCount = 110;
inline constexpr int facesPerSex = 55;

// --- The photo sheet ---------------------------------------------------------

// 11 columns by 10 rows of 120 x 140 pixel photographs, the men in rows 0 to
// 4 and the women in rows 5 to 9.
inline constexpr int photoWidth = 120;
inline constexpr int photoHeight = 140;
inline constexpr int photoSheetColumns = 11;
inline constexpr int photoCount = 110;

// The sheet photo (1 to 110) of a face: its fotono for "M", fotono + 55 for
// "F"; 0 for a sex or photo number outside those.
int photoNumber(const QString& sex, int fotono);

// Where photo 1 to 110 lies on the sheet; an empty rectangle for any other.
QRect photoRect(int photo);

// --- Drawing without repetition -------------------------------------------------

// A pool of fixed-width fields ("0102...55") from which every field is drawn
// exactly once.
class DrawPool {
public:
    explicit DrawPool(int fieldWidth) : width_(fieldWidth) {}

    // "MF" 55 times: the sex of each face.
    static DrawPool sexes();
    // 1 to count, each padded with zeros to the field width.
    static DrawPool numbers(int count, int fieldWidth);

    void append(const std::string& field) { fields_ += field; }
    int fieldsLeft() const { return static_cast<int>(fields_.size()) / width_; }
    const std::string& text() const { return fields_; }

    // Takes out the field under the character at r x length (r from [0, 1))
    // and returns it.
    std::string draw(double r);
    // A drawn field read as a whole number.
    int drawNumber(double r);

private:
    int width_;
    std::string fields_;
};

// --- The question set -------------------------------------------------------------

// Draws a new run into the category's 110 faces, reseeding the random source
// first: the sex, first name and photo of each sex's pools, a surname and a
// place in the recall order, and empty typed answers. Every photo and first
// name of a sex, every surname and every recall place is used once. The
// attributes are set in the order sex, name, surname, cevapname,
// cevapsurname, fotono, cevappos. Writes nothing and returns false for a
// list too short to draw from.
bool GenerateQuestions(CompetitionDocument& doc, const NameList& names);

// A face as the windows read it back from the document.
struct FaceRecord {
    QString sex;
    QString name;
    QString surname;
    QString cevapname;
    QString cevapsurname;
    int fotono = 0;
    int cevappos = 0;
    int photo() const { return photoNumber(sex, fotono); }
};
// Face 1 to 110; an empty record for any other number.
FaceRecord readFace(const CompetitionDocument& doc, int face);

// For each place s = 1 to 110 of the recall order (index s - 1), the face
// whose cevappos is s, compared as numbers, the first in document order;
// 0 where no face has that place.
using RecallOrder = std::array<int, faceCount>;
RecallOrder recallOrder(const CompetitionDocument& doc);

} // namespace talvendo::namesfaces

/*
 * Lays a run of 110 faces out on the photo sheet, draws it at random without repetition, and reads
 * it back from the competition document. GenerateQuestions reseeds the random source, then draws
 * from DrawPool string pools for each face in a fixed order (sex, photo, first name, surname,
 * recall place) and writes seven attributes to the face's slot. readFace and recallOrder read
 * those slots back. Their numeric attributes are taken as whole numbers, and an unreadable value
 * becomes 0.
 */
#include "categories/namesfaces/FaceQuestions.h"

#include "core/CompetitionDocument.h"
#include "platform/RandomSource.h"
#include "platform/Xml.h"

#include <cmath>

namespace talvendo::namesfaces {

// Example: ("F", 3) gives 58 and ("M", 3) gives 3. A fotono of 0 or 56 gives 0 whatever the sex.
int photoNumber(const QString& sex, int fotono)
{
    if (fotono < 1 || fotono > facesPerSex)
        return 0;
    if (sex == QLatin1String("M"))
        return fotono;
    if (sex == QLatin1String("F"))
        return fotono + facesPerSex;
    return 0;
}

QRect photoRect(int photo)
{
    if (photo < 1 || photo > photoCount)
        return {};
    // Photo 13 is column 12 % 11 = 1 and row 12 / 11 = 1 of the sheet, so its rectangle starts at
    // (120, 140).
    return {((photo - 1) % photoSheetColumns) * photoWidth, ((photo - 1) / photoSheetColumns) * photoHeight,
            photoWidth, photoHeight};
}

DrawPool DrawPool::sexes()
{
    // One-character fields, 110 of them: 55 "M" and 55 "F". Over the 110 faces each sex is
    // therefore drawn exactly 55 times.
    DrawPool pool(1);
    for (int i = 1; i <= facesPerSex; ++i)
        pool.append("MF");
    return pool;
}

DrawPool DrawPool::numbers(int count, int fieldWidth)
{
    DrawPool pool(fieldWidth);
    for (int i = 1; i <= count; ++i) {
        std::string field = std::to_string(i);
        // Width 3 turns 7 into "007". Every field keeps the same length, so draw can step through
        // the pool by width_.
        if (static_cast<int>(field.size()) < fieldWidth)
            field.insert(0, static_cast<std::size_t>(fieldWidth) - field.size(), '0');
        pool.append(field);
    }
    return pool;
}

std::string DrawPool::draw(double r)
{
    const int length = static_cast<int>(fields_.size());
    // An exhausted pool yields an empty string. drawNumber then hands that to std::stoi, which
    // throws std::invalid_argument.
    if (length == 0)
        return {};
    // Example: pool "010203" (width 2, length 6) with r = 0.5 gives k = floor(3 + 1) = 4. It moves
    // back by (4 - 1) % 2 = 1 to 3, so start 2 takes "02" and leaves "0103". An r of 0 takes the
    // first field.
    int k = static_cast<int>(std::floor(r * length + 1));
    // r is below 1, but a product rounded up must not run past the end.
    if (k > length)
        k = length;
    if (k < 1)
        k = 1;
    // Back to the first character of the field k falls in.
    k -= (k - 1) % width_;
    const auto start = static_cast<std::size_t>(k - 1);
    std::string field = fields_.substr(start, static_cast<std::size_t>(width_));
    // Removing the field shrinks the pool. Each later draw spreads r over the fields still left,
    // and no field comes out twice.
    fields_.erase(start, static_cast<std::size_t>(width_));
    return field;
}

int DrawPool::drawNumber(double r)
{
    return std::stoi(draw(r));
}

bool GenerateQuestions(CompetitionDocument& doc, const NameList& names)
{
    if (!names.complete())
        return false;
    DrawPool sexPool = DrawPool::sexes();
    DrawPool malePhotos = DrawPool::numbers(facesPerSex, 2);
    DrawPool maleNames = DrawPool::numbers(maleNameCount, 2);
    DrawPool femalePhotos = DrawPool::numbers(facesPerSex, 2);
    DrawPool femaleNames = DrawPool::numbers(femaleNameCount, 2);
    DrawPool surnamePool = DrawPool::numbers(surnameCount, 3);
    DrawPool recallPool = DrawPool::numbers(faceCount, 3);

    RandomSource& random = randomSource();
    // Each face takes five values from the source in this order; reordering the draws changes
    // which value each draw receives.
    random.reseed();
    for (int n = 1; n <= faceCount; ++n) {
        const std::string sex = sexPool.draw(random.next());
        const bool male = sex == "M";
        const int photo = (male ? malePhotos : femalePhotos).drawNumber(random.next());
        const int position = (male ? maleNames : femaleNames).drawNumber(random.next());
        // Drawn numbers are 1-based positions in the name lists, hence the - 1.
        const QString& firstName = (male ? names.male : names.female)[static_cast<std::size_t>(position - 1)];
        const QString& surname = names.surnames[static_cast<std::size_t>(surnamePool.drawNumber(random.next()) - 1)];
        const int recallPlace = recallPool.drawNumber(random.next());

        pugi::xml_node face = doc.slot(Category::NamesFaces, n);
        xml::setAttribute(face, "sex", std::string_view(sex));
        xml::setAttribute(face, "name", firstName);
        xml::setAttribute(face, "surname", surname);
        // The typed answers are cleared, so a new run starts with nothing recalled.
        xml::setAttribute(face, "cevapname", std::string_view());
        xml::setAttribute(face, "cevapsurname", std::string_view());
        xml::setAttribute(face, "fotono", std::string_view(std::to_string(photo)));
        xml::setAttribute(face, "cevappos", std::string_view(std::to_string(recallPlace)));
    }
    return true;
}

namespace {

// A number as an attribute holds it; 0 when it holds none.
int wholeNumber(const pugi::xml_node& node, const char* attribute)
{
    bool ok = false;
    const double value = xml::getAttribute(node, attribute).trimmed().toDouble(&ok);
    // " 12 " gives 12. "3.5", "-1", "abc" and anything above one million give 0, and the upper
    // bound keeps the cast inside int range.
    if (!ok || value != std::floor(value) || value < 0 || value > 1e6)
        return 0;
    return static_cast<int>(value);
}

} // namespace

FaceRecord readFace(const CompetitionDocument& doc, int face)
{
    const pugi::xml_node node = doc.slot(Category::NamesFaces, face);
    // A null slot gives the default record: fotono and cevappos are 0, and photo() is 0.
    if (!node)
        return {};
    FaceRecord record;
    record.sex = xml::getAttribute(node, "sex");
    record.name = xml::getAttribute(node, "name");
    record.surname = xml::getAttribute(node, "surname");
    record.cevapname = xml::getAttribute(node, "cevapname");
    record.cevapsurname = xml::getAttribute(node, "cevapsurname");
    record.fotono = wholeNumber(node, "fotono");
    record.cevappos = wholeNumber(node, "cevappos");
    return record;
}

RecallOrder recallOrder(const CompetitionDocument& doc)
{
    RecallOrder order{};
    for (int n = 1; n <= faceCount; ++n) {
        const int place = wholeNumber(doc.slot(Category::NamesFaces, n), "cevappos");
        // Example: if faces 4 and 9 both hold cevappos 7, place 7 gets face 4. An unreadable
        // cevappos reads as 0 and is skipped like any place outside 1 to 110.
        if (place >= 1 && place <= faceCount && order[static_cast<std::size_t>(place - 1)] == 0)
            order[static_cast<std::size_t>(place - 1)] = n;
    }
    return order;
}

} // namespace talvendo::namesfaces

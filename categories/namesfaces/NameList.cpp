/*
 * Reads the male first names, female first names and surnames from the NamesFaces document and
 * checks that each list holds enough entries to draw a run. parseNameList reads the three lists in
 * order through readList and stops at the first failure, so `error` holds that list's reason.
 * readNameList loads the bundled file first and passes the document on.
 */
#include "categories/namesfaces/NameList.h"

#include "platform/Xml.h"
#include "resources/ResourcePaths.h"

namespace talvendo::namesfaces {

bool NameList::complete() const
{
    // Sizes are compared with at least, not exactly, so a longer list still counts as complete.
    return static_cast<int>(male.size()) >= maleNameCount && static_cast<int>(female.size()) >= femaleNameCount
        && static_cast<int>(surnames.size()) >= surnameCount;
}

namespace {

// Names are appended to `names`, so the caller passes an empty vector; on a failure the vector
// keeps what was read.
bool readList(const pugi::xml_node& root, const char* element, int needed, std::vector<QString>& names,
              QString* error)
{
    const pugi::xml_node list = root.child(element);
    if (!list) {
        if (error)
            *error = QStringLiteral("no %1 list").arg(QLatin1String(element));
        return false;
    }
    // Only the Name elements count; the white space between them does not.
    for (const pugi::xml_node& name : list.children("Name"))
        names.push_back(xml::text(name));
    if (static_cast<int>(names.size()) < needed) {
        if (error)
            *error = QStringLiteral("%1 holds %2 names, %3 needed")
                         .arg(QLatin1String(element))
                         .arg(names.size())
                         .arg(needed);
        return false;
    }
    return true;
}

} // namespace

std::optional<NameList> parseNameList(const pugi::xml_document& document, QString* error)
{
    const pugi::xml_node root = document.child("NamesFaces");
    if (!root) {
        if (error)
            *error = QStringLiteral("no NamesFaces root");
        return std::nullopt;
    }
    NameList names;
    // The || stops at the first list that fails, so the lists after it are not read and its
    // message is the one left in `error`.
    if (!readList(root, "Erkek", maleNameCount, names.male, error)
        || !readList(root, "Kadin", femaleNameCount, names.female, error)
        || !readList(root, "Soyad", surnameCount, names.surnames, error))
        return std::nullopt;
    return names;
}

std::optional<NameList> readNameList(QString* error)
{
    pugi::xml_document document;
    if (!xml::loadFile(document, namesFacesListPath(), error))
        return std::nullopt;
    return parseNameList(document, error);
}

} // namespace talvendo::namesfaces

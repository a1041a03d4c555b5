#pragma once

#include <QString>
#include <pugixml.hpp>
#include <string>
#include <string_view>

// The program's documents are pugixml documents; these helpers add what the
// documents share: the leading xml processing instruction, ISO-8859-9 files
// and the few look-ups the windows use.
namespace talvendo::xml {

inline constexpr const char* processingInstructionText = "version='1.0' encoding='iso-8859-9'";

// Appends the processing instruction <?xml version='1.0' encoding='iso-8859-9'?>.
void appendProcessingInstruction(pugi::xml_document& document);

// ISO-8859-9 (Latin-5) is Latin-1 with six Turkish letters in place of
// Icelandic ones. Characters outside it are written as character references,
// which any reader turns back into the same characters.
std::string latin5ToUtf8(std::string_view latin5);
std::string utf8ToLatin5(std::string_view utf8);

// Parses UTF-8 text, replacing what the document held.
bool parseText(pugi::xml_document& document, std::string_view utf8, QString* error = nullptr);

// Loads a file in the encoding its declaration names (ISO-8859-9 or
// Unicode), replacing what the document held.
bool loadFile(pugi::xml_document& document, const QString& path, QString* error = nullptr);

// The document as the bytes of an ISO-8859-9 file, indented.
std::string fileBytes(const pugi::xml_document& document);

// Writes the file atomically: a temporary file in the same folder renamed
// over the old one, so a failed write leaves the previous file whole.
bool saveFile(const pugi::xml_document& document, const QString& path, QString* error = nullptr);

// Attribute text ("" when missing) and setting, which creates a missing
// attribute after the existing ones.
QString getAttribute(const pugi::xml_node& node, const char* name);
void setAttribute(pugi::xml_node node, const char* name, const QString& value);
void setAttribute(pugi::xml_node node, const char* name, std::string_view value);

// Element text of a node ("" when it has none).
QString text(const pugi::xml_node& node);

// The first node an XPath expression selects, for attribute-filtered paths
// such as "Soru[@sorupos='12']"; an empty node when none matches.
pugi::xml_node selectSingleNode(const pugi::xml_node& context, const char* xpath);

} // namespace talvendo::xml

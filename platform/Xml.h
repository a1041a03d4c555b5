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

// Elements nested deeper than this make a file unusable; the program's own
// documents nest a few levels.
inline constexpr int maxElementDepth = 100;

// Loads a file in the encoding its byte-order mark or its declaration names
// (UTF-8 when there is neither), replacing what the document held. A file
// that is not well formed — text that is not in its encoding, a character
// or a reference XML does not allow, more than one root element, an
// attribute twice on one element, declarations of its own, elements nested
// deeper than maxElementDepth — does not load, and neither does a file of
// more than maxBytes bytes (when given), which is not read. Only a plain
// file is read: anything else in its place is refused without waiting.
bool loadFile(pugi::xml_document& document, const QString& path, QString* error = nullptr, qint64 maxBytes = -1);

// The same for the bytes of a file.
bool parseFileBytes(pugi::xml_document& document, std::string_view bytes, QString* error = nullptr);

// Whether every element and attribute name can be written in ISO-8859-9
// (names cannot hold character references).
bool namesFitLatin5(const pugi::xml_document& document);

// The document as the bytes of an ISO-8859-9 file, indented, under the
// declaration of that encoding. Characters beyond it are written as
// character references in values and text.
std::string fileBytes(const pugi::xml_document& document);

// Whether the document's file bytes read back to the same document. A
// document nested deeper than maxElementDepth never does.
bool writesBack(const pugi::xml_document& document);

// The document's file bytes, empty when they would not read back to the
// same document.
std::string bytesThatReadBack(const pugi::xml_document& document);

// Whether two documents hold the same elements, attributes (in order) and
// texts; declarations are not compared.
bool sameDocument(const pugi::xml_document& a, const pugi::xml_document& b);

// Writes the file so that a failure at any point leaves the old one whole
// (see replaceFileContents); a file that already holds these bytes is left
// untouched. A document whose bytes would not read back to the same
// document, or would be more than maxBytes bytes (when given), is not
// written at all.
bool saveFile(const pugi::xml_document& document, const QString& path, QString* error = nullptr, qint64 maxBytes = -1);

// The bytes saveFile would write, or none, with `error` saying why.
std::string bytesToSave(const pugi::xml_document& document, QString* error = nullptr, qint64 maxBytes = -1);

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

#include "platform/Xml.h"

#include "platform/AtomicFile.h"
#include "platform/PlainFile.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <algorithm>
#include <array>
#include <cctype>
#include <cstring>
#include <unordered_set>
#include <vector>

namespace talvendo::xml {

namespace {

// The six code points where ISO-8859-9 differs from ISO-8859-1.
struct Latin5Letter {
    unsigned char byte;
    char32_t codePoint;
};
constexpr std::array<Latin5Letter, 6> latin5Letters{{
    {0xD0, U'\u011E'}, // G with breve
    {0xDD, U'\u0130'}, // I with dot above
    {0xDE, U'\u015E'}, // S with cedilla
    {0xF0, U'\u011F'}, // g with breve
    {0xFD, U'\u0131'}, // dotless i
    {0xFE, U'\u015F'}, // s with cedilla
}};

char32_t latin5CodePoint(unsigned char byte)
{
    for (const auto& letter : latin5Letters)
        if (letter.byte == byte)
            return letter.codePoint;
    return byte;
}

int latin5Byte(char32_t codePoint)
{
    for (const auto& letter : latin5Letters)
        if (letter.codePoint == codePoint)
            return letter.byte;
    if (codePoint < 0x100) {
        // Latin-1 positions taken over by a Turkish letter are not in Latin-5.
        for (const auto& letter : latin5Letters)
            if (letter.byte == codePoint)
                return -1;
        return static_cast<int>(codePoint);
    }
    return -1;
}

void appendUtf8(std::string& out, char32_t cp)
{
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// Decodes one UTF-8 sequence at i; a malformed byte stands for itself.
char32_t nextCodePoint(std::string_view s, std::size_t& i)
{
    const auto b0 = static_cast<unsigned char>(s[i]);
    auto continuation = [&](std::size_t k) {
        return k < s.size() && (static_cast<unsigned char>(s[k]) & 0xC0) == 0x80;
    };
    if (b0 >= 0xC0 && b0 < 0xE0 && continuation(i + 1)) {
        const char32_t cp = ((b0 & 0x1F) << 6) | (static_cast<unsigned char>(s[i + 1]) & 0x3F);
        i += 2;
        return cp;
    }
    if (b0 >= 0xE0 && b0 < 0xF0 && continuation(i + 1) && continuation(i + 2)) {
        const char32_t cp = ((b0 & 0x0F) << 12) | ((static_cast<unsigned char>(s[i + 1]) & 0x3F) << 6)
            | (static_cast<unsigned char>(s[i + 2]) & 0x3F);
        i += 3;
        return cp;
    }
    if (b0 >= 0xF0 && b0 < 0xF8 && continuation(i + 1) && continuation(i + 2) && continuation(i + 3)) {
        const char32_t cp = ((b0 & 0x07) << 18) | ((static_cast<unsigned char>(s[i + 1]) & 0x3F) << 12)
            | ((static_cast<unsigned char>(s[i + 2]) & 0x3F) << 6) | (static_cast<unsigned char>(s[i + 3]) & 0x3F);
        i += 4;
        return cp;
    }
    ++i;
    return b0;
}

// The encoding named by the declaration at the head of the bytes, lower case;
// empty when there is no declaration.
std::string declaredEncoding(std::string_view bytes)
{
    if (bytes.substr(0, 5) != "<?xml")
        return {};
    const auto end = bytes.find("?>");
    const auto head = bytes.substr(0, end);
    const auto at = head.find("encoding");
    if (at == std::string_view::npos)
        return {};
    auto quote = head.find_first_of("'\"", at);
    if (quote == std::string_view::npos)
        return {};
    const auto close = head.find(head[quote], quote + 1);
    std::string name(head.substr(quote + 1, close - quote - 1));
    for (auto& c : name)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return name;
}

bool isLatin5Name(const std::string& name)
{
    return name == "iso-8859-9" || name == "iso8859-9" || name == "latin5" || name == "l5"
        || name == "iso_8859-9";
}

bool reportParse(const pugi::xml_parse_result& result, QString* error)
{
    if (result)
        return true;
    if (error)
        *error = QStringLiteral("%1 at offset %2").arg(QString::fromUtf8(result.description())).arg(result.offset);
    return false;
}

constexpr unsigned parseFlags = pugi::parse_default | pugi::parse_declaration;
// Files keep their references and document type for the checks that follow
// the parse; references are resolved by those checks.
constexpr unsigned fileParseFlags = (parseFlags | pugi::parse_doctype) & ~pugi::parse_escapes;

bool validUtf8(std::string_view s)
{
    for (std::size_t i = 0; i < s.size();) {
        const auto b0 = static_cast<unsigned char>(s[i]);
        int more = 0;
        char32_t cp = 0;
        if (b0 < 0x80) {
            ++i;
            continue;
        }
        if (b0 >= 0xC2 && b0 < 0xE0) {
            more = 1;
            cp = b0 & 0x1F;
        } else if (b0 >= 0xE0 && b0 < 0xF0) {
            more = 2;
            cp = b0 & 0x0F;
        } else if (b0 >= 0xF0 && b0 < 0xF5) {
            more = 3;
            cp = b0 & 0x07;
        } else {
            return false;
        }
        if (i + static_cast<std::size_t>(more) >= s.size())
            return false;
        for (int k = 1; k <= more; ++k) {
            const auto b = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
            if ((b & 0xC0) != 0x80)
                return false;
            cp = (cp << 6) | (b & 0x3F);
        }
        // Overlong forms, surrogates and code points beyond Unicode.
        if ((more == 2 && cp < 0x800) || (more == 3 && (cp < 0x10000 || cp > 0x10FFFF)) || (cp >= 0xD800 && cp < 0xE000))
            return false;
        i += static_cast<std::size_t>(more) + 1;
    }
    return true;
}

// UTF-16 or UTF-32 as UTF-8; false on a broken unit: an odd length, a
// surrogate without its partner, a code point beyond Unicode.
bool utf16ToUtf8(std::string_view bytes, bool bigEndian, std::string& out)
{
    if (bytes.size() % 2 != 0)
        return false;
    const auto unit = [&](std::size_t i) {
        const auto a = static_cast<unsigned char>(bytes[i]);
        const auto b = static_cast<unsigned char>(bytes[i + 1]);
        return static_cast<char32_t>(bigEndian ? (a << 8) | b : (b << 8) | a);
    };
    out.reserve(bytes.size());
    for (std::size_t i = 0; i < bytes.size(); i += 2) {
        char32_t cp = unit(i);
        if (cp >= 0xDC00 && cp < 0xE000)
            return false;
        if (cp >= 0xD800 && cp < 0xDC00) {
            if (i + 2 >= bytes.size())
                return false;
            const char32_t low = unit(i + 2);
            if (low < 0xDC00 || low >= 0xE000)
                return false;
            cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
            i += 2;
        }
        appendUtf8(out, cp);
    }
    return true;
}

bool utf32ToUtf8(std::string_view bytes, bool bigEndian, std::string& out)
{
    if (bytes.size() % 4 != 0)
        return false;
    out.reserve(bytes.size());
    for (std::size_t i = 0; i < bytes.size(); i += 4) {
        char32_t cp = 0;
        for (int k = 0; k < 4; ++k) {
            const auto b = static_cast<unsigned char>(bytes[i + static_cast<std::size_t>(bigEndian ? k : 3 - k)]);
            cp = (cp << 8) | b;
        }
        if (cp > 0x10FFFF || (cp >= 0xD800 && cp < 0xE000))
            return false;
        appendUtf8(out, cp);
    }
    return true;
}

// Visits every element below `top` in document order, without recursion:
// a file may nest its elements as deep as it likes.
template <typename Visit>
void walkElements(const pugi::xml_node& top, Visit&& visit)
{
    pugi::xml_node node = top.first_child();
    int depth = 1;
    while (node) {
        if (node.type() == pugi::node_element) {
            visit(node, depth);
            if (node.first_child()) {
                node = node.first_child();
                ++depth;
                continue;
            }
        }
        while (node != top && !node.next_sibling()) {
            node = node.parent();
            --depth;
        }
        if (node == top)
            break;
        node = node.next_sibling();
    }
}

// How deeply the elements of a document nest (1 for a lone root).
int elementDepth(const pugi::xml_node& top)
{
    int deepest = 0;
    walkElements(top, [&deepest](const pugi::xml_node&, int depth) { deepest = std::max(deepest, depth); });
    return deepest;
}

// XML's characters: a control character other than tab, line feed and
// carriage return, a surrogate or U+FFFE/U+FFFF makes a document not well
// formed, written out or as a reference.
bool isXmlCharacter(char32_t cp)
{
    return cp == 0x9 || cp == 0xA || cp == 0xD || (cp >= 0x20 && cp <= 0xD7FF) || (cp >= 0xE000 && cp <= 0xFFFD)
        || (cp >= 0x10000 && cp <= 0x10FFFF);
}

// Whether valid UTF-8 text holds only XML's characters.
bool onlyXmlCharacters(std::string_view utf8)
{
    for (std::size_t i = 0; i < utf8.size();) {
        if (static_cast<unsigned char>(utf8[i]) >= 0x20 && static_cast<unsigned char>(utf8[i]) < 0x80) {
            ++i; // the common case, quickly
            continue;
        }
        if (!isXmlCharacter(nextCodePoint(utf8, i)))
            return false;
    }
    return true;
}

// Replaces the references in an attribute value or a text by what they stand
// for. A reference XML does not know — an entity nobody declared (the files
// carry no declarations of their own), a character reference to a character
// XML does not allow, a bare ampersand — makes the value unusable: it could
// be neither kept as it was nor written back as it was meant.
bool resolveReferences(std::string& value)
{
    if (value.find('&') == std::string::npos)
        return true;
    std::string out;
    out.reserve(value.size());
    for (std::size_t i = 0; i < value.size();) {
        if (value[i] != '&') {
            out += value[i++];
            continue;
        }
        const auto end = value.find(';', i);
        if (end == std::string::npos)
            return false;
        const std::string_view name(value.data() + i + 1, end - i - 1);
        i = end + 1;
        if (name == "amp") out += '&';
        else if (name == "lt") out += '<';
        else if (name == "gt") out += '>';
        else if (name == "apos") out += '\'';
        else if (name == "quot") out += '"';
        else {
            if (name.size() < 2 || name[0] != '#')
                return false;
            const bool hex = name[1] == 'x';
            const std::string_view digits = name.substr(hex ? 2 : 1);
            if (digits.empty())
                return false;
            char32_t cp = 0;
            for (const char c : digits) {
                int digit = -1;
                if (c >= '0' && c <= '9')
                    digit = c - '0';
                else if (hex && c >= 'a' && c <= 'f')
                    digit = c - 'a' + 10;
                else if (hex && c >= 'A' && c <= 'F')
                    digit = c - 'A' + 10;
                if (digit < 0)
                    return false;
                cp = cp * (hex ? 16 : 10) + static_cast<char32_t>(digit);
                if (cp > 0x10FFFF)
                    return false;
            }
            if (!isXmlCharacter(cp))
                return false;
            appendUtf8(out, cp);
        }
    }
    value = std::move(out);
    return true;
}

// What the parser lets through but a well-formed document never holds: more
// than one root element, text beside the root, an attribute twice, a
// reference XML does not know. A file that declares its own entities or
// anything else in a document type is not one of ours either: such
// declarations would be lost on saving. Elements nested far deeper than
// any of the program's documents are refused before anything walks them.
bool wellFormed(pugi::xml_document& document, QString* error)
{
    const auto fail = [error](const char* what) {
        if (error)
            *error = QString::fromLatin1(what);
        return false;
    };
    int roots = 0;
    std::vector<pugi::xml_node> doctypes;
    for (const auto& child : document.children()) {
        switch (child.type()) {
        case pugi::node_element: ++roots; break;
        case pugi::node_declaration: break;
        case pugi::node_doctype:
            if (std::strchr(child.value(), '['))
                return fail("a document type with declarations of its own");
            doctypes.push_back(child);
            break;
        default: return fail("text outside the root element");
        }
    }
    if (roots != 1)
        return fail(roots == 0 ? "no root element" : "more than one root element");
    // A bare document type names the root and nothing else; it is not kept.
    for (const auto& doctype : doctypes)
        document.remove_child(doctype);
    if (elementDepth(document) > maxElementDepth)
        return fail("elements nested deeper than any settings file");
    bool unique = true;
    std::unordered_set<std::string_view> names;
    walkElements(document, [&unique, &names](const pugi::xml_node& element, int) {
        names.clear();
        for (auto a = element.first_attribute(); a && unique; a = a.next_attribute())
            unique = names.insert(a.name()).second;
    });
    if (!unique)
        return fail("an attribute given twice on one element");
    bool resolved = true;
    std::vector<pugi::xml_node> cdata;
    walkElements(document, [&resolved, &cdata](const pugi::xml_node& element, int) {
        for (auto a : element.attributes()) {
            if (!std::strchr(a.value(), '&'))
                continue;
            std::string value = a.value();
            if (!resolveReferences(value)) {
                resolved = false;
                return;
            }
            a.set_value(value.c_str());
        }
        for (auto child : element.children()) {
            if (child.type() == pugi::node_cdata) {
                cdata.push_back(child);
            } else if (child.type() == pugi::node_pcdata && std::strchr(child.value(), '&')) {
                std::string value = child.value();
                if (!resolveReferences(value)) {
                    resolved = false;
                    return;
                }
                child.set_value(value.c_str());
            }
        }
    });
    if (!resolved)
        return fail("a reference to an undeclared entity or to a character XML does not allow");
    // Character data is kept as plain text, which reads back as written.
    for (pugi::xml_node node : cdata) {
        pugi::xml_node text = node.parent().insert_child_before(pugi::node_pcdata, node);
        text.set_value(node.value());
        node.parent().remove_child(node);
    }
    return true;
}

void escapeInto(std::string& out, std::string_view text, bool attribute)
{
    for (const char c : text) {
        const auto u = static_cast<unsigned char>(c);
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"':
            if (attribute)
                out += "&quot;";
            else
                out += c;
            break;
        default:
            // Line ends and tabs in values would be read back as spaces, a
            // carriage return anywhere as a line feed: they go as references.
            if (u < 0x20 && (attribute || c == '\r' || (c != '\n' && c != '\t')))
                out += "&#" + std::to_string(u) + ";";
            else
                out += c;
        }
    }
}

// Writes an element and everything in it, indented, without recursion.
// An element holding text keeps its exact neighbourhood: nothing inside
// it is indented, and its child elements are written inline.
void writeElement(std::string& out, const pugi::xml_node& top)
{
    struct Open {
        pugi::xml_node element;
        int depth;
        bool inlined;
        bool text;
        pugi::xml_node next; // the next child to write
    };
    std::vector<Open> open;
    const auto start = [&out, &open](const pugi::xml_node& element, int depth, bool inlined) {
        if (!inlined)
            out.append(static_cast<std::size_t>(depth) * 2, ' ');
        out += '<';
        out += element.name();
        for (const auto& a : element.attributes()) {
            out += ' ';
            out += a.name();
            out += "=\"";
            escapeInto(out, a.value(), true);
            out += '"';
        }
        if (!element.first_child()) {
            out += "/>";
            if (!inlined)
                out += '\n';
            return;
        }
        bool text = false;
        for (const auto& child : element.children())
            text = text || child.type() == pugi::node_pcdata;
        out += '>';
        if (!text)
            out += '\n';
        open.push_back({element, depth, inlined, text, element.first_child()});
    };
    start(top, 0, false);
    while (!open.empty()) {
        Open& current = open.back();
        if (!current.next) {
            if (!current.text)
                out.append(static_cast<std::size_t>(current.depth) * 2, ' ');
            out += "</";
            out += current.element.name();
            out += '>';
            if (!current.inlined)
                out += '\n';
            open.pop_back();
            continue;
        }
        const pugi::xml_node child = current.next;
        current.next = child.next_sibling();
        const bool text = current.text;
        const int depth = current.depth;
        if (child.type() == pugi::node_pcdata && text)
            escapeInto(out, child.value(), false);
        else if (child.type() == pugi::node_element)
            start(child, text ? 0 : depth + 1, text); // may move `current`
    }
}

// Whether two trees hold the same elements, attributes (in order) and texts,
// compared without recursion.
bool sameTrees(const pugi::xml_node& a, const pugi::xml_node& b)
{
    const auto next = [](pugi::xml_node n) {
        while (n && n.type() != pugi::node_element && n.type() != pugi::node_pcdata)
            n = n.next_sibling();
        return n;
    };
    // Pairs of sibling runs still to compare, from their first nodes.
    std::vector<std::pair<pugi::xml_node, pugi::xml_node>> pending{{a.first_child(), b.first_child()}};
    while (!pending.empty()) {
        const pugi::xml_node x = next(pending.back().first);
        const pugi::xml_node y = next(pending.back().second);
        pending.pop_back();
        if (!x || !y) {
            if (x || y)
                return false;
            continue;
        }
        if (x.type() != y.type() || std::strcmp(x.name(), y.name()) != 0 || std::strcmp(x.value(), y.value()) != 0)
            return false;
        auto p = x.first_attribute();
        auto q = y.first_attribute();
        for (; p && q; p = p.next_attribute(), q = q.next_attribute())
            if (std::strcmp(p.name(), q.name()) != 0 || std::strcmp(p.value(), q.value()) != 0)
                return false;
        if (p || q)
            return false;
        pending.emplace_back(x.next_sibling(), y.next_sibling());
        pending.emplace_back(x.first_child(), y.first_child());
    }
    return true;
}

} // namespace

void appendProcessingInstruction(pugi::xml_document& document)
{
    auto declaration = document.append_child(pugi::node_declaration);
    declaration.append_attribute("version") = "1.0";
    declaration.append_attribute("encoding") = "iso-8859-9";
}

std::string latin5ToUtf8(std::string_view latin5)
{
    std::string out;
    out.reserve(latin5.size() + latin5.size() / 8);
    for (const char c : latin5)
        appendUtf8(out, latin5CodePoint(static_cast<unsigned char>(c)));
    return out;
}

std::string utf8ToLatin5(std::string_view utf8)
{
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const char32_t cp = nextCodePoint(utf8, i);
        const int byte = latin5Byte(cp);
        if (byte >= 0)
            out += static_cast<char>(byte);
        else
            out += "&#" + std::to_string(static_cast<unsigned long>(cp)) + ";";
    }
    return out;
}

bool parseText(pugi::xml_document& document, std::string_view utf8, QString* error)
{
    return reportParse(document.load_buffer(utf8.data(), utf8.size(), parseFlags, pugi::encoding_utf8), error);
}

bool loadFile(pugi::xml_document& document, const QString& path, QString* error, qint64 maxBytes)
{
    document.reset();
    const PlainFileBytes file = readPlainFile(path, maxBytes);
    if (!file.read()) {
        if (error)
            *error = file.why;
        return false;
    }
    return parseFileBytes(document, std::string_view(file.bytes.constData(), static_cast<std::size_t>(file.bytes.size())),
                          error);
}

bool parseFileBytes(pugi::xml_document& document, std::string_view bytes, QString* error)
{
    document.reset();
    const auto fail = [error](const QString& why) {
        if (error)
            *error = why;
        return false;
    };
    // The file's text as UTF-8, checked: bytes that are not in the
    // encoding the file marks or declares make it unusable, whatever the
    // encoding. A byte-order mark names its Unicode form whatever a
    // declaration says.
    std::string converted;
    std::string_view utf8;
    const auto startsWith = [bytes](std::string_view mark) { return bytes.substr(0, mark.size()) == mark; };
    using namespace std::string_view_literals;
    if (startsWith("\x00\x00\xFE\xFF"sv) || startsWith("\xFF\xFE\x00\x00"sv)) {
        if (!utf32ToUtf8(bytes.substr(4), bytes[0] == '\0', converted))
            return fail(QStringLiteral("bytes that are not UTF-32"));
        utf8 = converted;
    } else if (startsWith("\xFE\xFF"sv) || startsWith("\xFF\xFE"sv)) {
        if (!utf16ToUtf8(bytes.substr(2), bytes[0] == '\xFE', converted))
            return fail(QStringLiteral("bytes that are not UTF-16"));
        utf8 = converted;
    } else if (startsWith("\xEF\xBB\xBF"sv)) {
        utf8 = bytes.substr(3);
        if (!validUtf8(utf8))
            return fail(QStringLiteral("bytes that are not UTF-8"));
    } else {
        const std::string encoding = declaredEncoding(bytes);
        if (isLatin5Name(encoding)) {
            converted = latin5ToUtf8(bytes);
            utf8 = converted;
        } else if (encoding.empty() || encoding == "utf-8" || encoding == "utf8") {
            if (!validUtf8(bytes))
                return fail(QStringLiteral("bytes that are not UTF-8"));
            utf8 = bytes;
        } else {
            QStringDecoder decoder(encoding.c_str());
            if (!decoder.isValid())
                return fail(QStringLiteral("an unknown encoding '%1'").arg(QString::fromStdString(encoding)));
            const QString text = decoder(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
            if (decoder.hasError() || !text.isValidUtf16())
                return fail(QStringLiteral("bytes that are not %1").arg(QString::fromStdString(encoding)));
            converted = text.toUtf8().toStdString();
            utf8 = converted;
        }
    }
    if (!onlyXmlCharacters(utf8))
        return fail(QStringLiteral("a character XML does not allow"));
    if (!reportParse(document.load_buffer(utf8.data(), utf8.size(), fileParseFlags, pugi::encoding_utf8), error))
        return false;
    if (!wellFormed(document, error)) {
        document.reset();
        return false;
    }
    return true;
}

bool namesFitLatin5(const pugi::xml_document& document)
{
    const auto fits = [](const char* name) { return utf8ToLatin5(name).find("&#") == std::string::npos; };
    bool ok = true;
    walkElements(document, [&](const pugi::xml_node& element, int) {
        ok = ok && fits(element.name());
        for (const auto& a : element.attributes())
            ok = ok && fits(a.name());
    });
    return ok;
}

std::string fileBytes(const pugi::xml_document& document)
{
    std::string out = "<?xml ";
    out += processingInstructionText;
    out += "?>\n";
    for (const auto& node : document.children())
        if (node.type() == pugi::node_element)
            writeElement(out, node);
    return utf8ToLatin5(out);
}

bool sameDocument(const pugi::xml_document& a, const pugi::xml_document& b)
{
    return sameTrees(a, b);
}

// Documents nested deeper than any file may be are not written.
std::string bytesThatReadBack(const pugi::xml_document& document)
{
    if (elementDepth(document) > maxElementDepth)
        return {};
    std::string bytes = fileBytes(document);
    pugi::xml_document back;
    if (!parseFileBytes(back, bytes) || !sameDocument(document, back))
        return {};
    return bytes;
}

bool writesBack(const pugi::xml_document& document)
{
    return !bytesThatReadBack(document).empty();
}

std::string bytesToSave(const pugi::xml_document& document, QString* error, qint64 maxBytes)
{
    std::string bytes = bytesThatReadBack(document);
    const char* refused = bytes.empty() ? "it could not be written so that it reads back the same"
        : maxBytes >= 0 && static_cast<qint64>(bytes.size()) > maxBytes ? "it would be too large to be read again"
                                                                          : nullptr;
    if (!refused)
        return bytes;
    if (error)
        *error = QString::fromLatin1(refused);
    return {};
}

bool saveFile(const pugi::xml_document& document, const QString& path, QString* error, qint64 maxBytes)
{
    const std::string bytes = bytesToSave(document, error, maxBytes);
    return !bytes.empty() && replaceFileContents(path, bytes, error);
}

QString getAttribute(const pugi::xml_node& node, const char* name)
{
    return QString::fromUtf8(node.attribute(name).value());
}

void setAttribute(pugi::xml_node node, const char* name, std::string_view value)
{
    auto attribute = node.attribute(name);
    if (!attribute)
        attribute = node.append_attribute(name);
    attribute.set_value(std::string(value).c_str());
}

void setAttribute(pugi::xml_node node, const char* name, const QString& value)
{
    setAttribute(node, name, std::string_view(value.toUtf8().toStdString()));
}

QString text(const pugi::xml_node& node)
{
    return QString::fromUtf8(node.text().get());
}

pugi::xml_node selectSingleNode(const pugi::xml_node& context, const char* xpath)
{
    return context.select_node(xpath).node();
}

} // namespace talvendo::xml

#include "platform/Xml.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>
#include <array>
#include <cctype>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>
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

template <typename Visit>
void walkElements(const pugi::xml_node& node, Visit&& visit)
{
    for (const auto& child : node.children()) {
        if (child.type() != pugi::node_element)
            continue;
        visit(child);
        walkElements(child, visit);
    }
}

// What the parser lets through but a well-formed document never holds: more
// than one root element, text beside the root, an attribute twice.
bool wellFormed(pugi::xml_document& document, QString* error)
{
    const auto fail = [error](const char* what) {
        if (error)
            *error = QString::fromLatin1(what);
        return false;
    };
    int roots = 0;
    for (const auto& child : document.children()) {
        switch (child.type()) {
        case pugi::node_element: ++roots; break;
        case pugi::node_declaration: break;
        default: return fail("text outside the root element");
        }
    }
    if (roots != 1)
        return fail(roots == 0 ? "no root element" : "more than one root element");
    bool unique = true;
    walkElements(document, [&unique](const pugi::xml_node& element) {
        for (auto a = element.first_attribute(); a && unique; a = a.next_attribute())
            for (auto b = a.next_attribute(); b; b = b.next_attribute())
                if (std::strcmp(a.name(), b.name()) == 0)
                    unique = false;
    });
    if (!unique)
        return fail("an attribute given twice on one element");
    // Character data is kept as plain text, which reads back as written.
    std::vector<pugi::xml_node> cdata;
    walkElements(document, [&cdata](const pugi::xml_node& element) {
        for (const auto& child : element.children())
            if (child.type() == pugi::node_cdata)
                cdata.push_back(child);
    });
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

void writeElement(std::string& out, const pugi::xml_node& element, int depth)
{
    const std::string indent(static_cast<std::size_t>(depth) * 2, ' ');
    out += indent;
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
        out += "/>\n";
        return;
    }
    bool text = false;
    for (const auto& child : element.children())
        text = text || child.type() == pugi::node_pcdata;
    out += '>';
    if (text) {
        // Text keeps its exact neighbourhood: no indentation inside.
        for (const auto& child : element.children()) {
            if (child.type() == pugi::node_pcdata) {
                escapeInto(out, child.value(), false);
            } else if (child.type() == pugi::node_element) {
                std::string inner;
                writeElement(inner, child, 0);
                inner.pop_back(); // its line end would become text
                out += inner;
            }
        }
    } else {
        out += '\n';
        for (const auto& child : element.children())
            if (child.type() == pugi::node_element)
                writeElement(out, child, depth + 1);
        out += indent;
    }
    out += "</";
    out += element.name();
    out += ">\n";
}

bool sameChildren(const pugi::xml_node& a, const pugi::xml_node& b)
{
    const auto next = [](pugi::xml_node n) {
        while (n && n.type() != pugi::node_element && n.type() != pugi::node_pcdata)
            n = n.next_sibling();
        return n;
    };
    pugi::xml_node x = next(a.first_child());
    pugi::xml_node y = next(b.first_child());
    for (; x && y; x = next(x.next_sibling()), y = next(y.next_sibling())) {
        if (x.type() != y.type() || std::strcmp(x.name(), y.name()) != 0 || std::strcmp(x.value(), y.value()) != 0)
            return false;
        auto p = x.first_attribute();
        auto q = y.first_attribute();
        for (; p && q; p = p.next_attribute(), q = q.next_attribute())
            if (std::strcmp(p.name(), q.name()) != 0 || std::strcmp(p.value(), q.value()) != 0)
                return false;
        if (p || q || !sameChildren(x, y))
            return false;
    }
    return !x && !y;
}

void syncFolderOf(const QString& path)
{
    const QByteArray folder = QFile::encodeName(QFileInfo(path).absolutePath());
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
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

bool loadFile(pugi::xml_document& document, const QString& path, QString* error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        document.reset();
        if (error)
            *error = file.errorString();
        return false;
    }
    const QByteArray bytes = file.readAll();
    return parseFileBytes(document, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())), error);
}

bool parseFileBytes(pugi::xml_document& document, std::string_view bytes, QString* error)
{
    document.reset();
    bool parsed = false;
    const bool unicodeMark = bytes.substr(0, 2) == "\xFF\xFE" || bytes.substr(0, 2) == "\xFE\xFF"
        || bytes.substr(0, 3) == "\xEF\xBB\xBF";
    const std::string encoding = unicodeMark ? std::string() : declaredEncoding(bytes);
    if (unicodeMark) {
        // A byte-order mark names its Unicode form whatever a declaration says.
        parsed = reportParse(document.load_buffer(bytes.data(), bytes.size(), parseFlags, pugi::encoding_auto), error);
    } else if (isLatin5Name(encoding)) {
        parsed = parseText(document, latin5ToUtf8(bytes), error);
    } else if (encoding.empty() || encoding == "utf-8" || encoding == "utf8") {
        if (!validUtf8(bytes)) {
            if (error)
                *error = QStringLiteral("bytes that are not UTF-8");
            return false;
        }
        parsed = parseText(document, bytes, error);
    } else {
        QStringDecoder decoder(encoding.c_str());
        if (!decoder.isValid()) {
            if (error)
                *error = QStringLiteral("an unknown encoding '%1'").arg(QString::fromStdString(encoding));
            return false;
        }
        const QString text = decoder(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
        if (decoder.hasError()) {
            if (error)
                *error = QStringLiteral("bytes that are not %1").arg(QString::fromStdString(encoding));
            return false;
        }
        parsed = parseText(document, text.toUtf8().toStdString(), error);
    }
    if (!parsed)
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
    walkElements(document, [&](const pugi::xml_node& element) {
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
            writeElement(out, node, 0);
    return utf8ToLatin5(out);
}

bool sameDocument(const pugi::xml_document& a, const pugi::xml_document& b)
{
    return sameChildren(a, b);
}

bool writesBack(const pugi::xml_document& document)
{
    pugi::xml_document back;
    return parseFileBytes(back, fileBytes(document)) && sameDocument(document, back);
}

bool saveFile(const pugi::xml_document& document, const QString& path, QString* error)
{
    const std::string bytes = fileBytes(document);
    pugi::xml_document back;
    if (!parseFileBytes(back, bytes) || !sameDocument(document, back)) {
        if (error)
            *error = QStringLiteral("it could not be written so that it reads back the same");
        return false;
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        if (error)
            *error = file.errorString();
        return false;
    }
    if (file.write(bytes.data(), static_cast<qint64>(bytes.size())) != static_cast<qint64>(bytes.size())) {
        if (error)
            *error = file.errorString();
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        if (error)
            *error = file.errorString();
        return false;
    }
    syncFolderOf(path);
    return true;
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

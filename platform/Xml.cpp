#include "platform/Xml.h"

#include <QFile>
#include <QSaveFile>
#include <array>
#include <cctype>
#include <sstream>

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
    const std::string_view view(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    if (isLatin5Name(declaredEncoding(view)))
        return parseText(document, latin5ToUtf8(view), error);
    // Unicode files (with or without a byte-order mark) and undeclared ones.
    return reportParse(document.load_buffer(view.data(), view.size(), parseFlags, pugi::encoding_auto), error);
}

std::string fileBytes(const pugi::xml_document& document)
{
    std::ostringstream out;
    for (const auto& node : document.children()) {
        if (node.type() == pugi::node_declaration) {
            // Written as the processing instruction's own text, single quotes included.
            out << "<?xml";
            for (const auto& a : node.attributes())
                out << ' ' << a.name() << "='" << a.value() << '\'';
            out << "?>\n";
        } else {
            node.print(out, "  ", pugi::format_indent | pugi::format_no_declaration, pugi::encoding_utf8);
        }
    }
    return utf8ToLatin5(out.str());
}

bool saveFile(const pugi::xml_document& document, const QString& path, QString* error)
{
    const std::string bytes = fileBytes(document);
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

#include "platform/Xml.h"

#include "support/FileSystemLimits.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <chrono>
#include <fcntl.h>
#include <future>
#include <sys/stat.h>
#include <unistd.h>

using namespace talvendo;

namespace {

QByteArray readAll(const QString& path)
{
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
    return f.readAll();
}

void writeAll(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
    f.write(bytes);
}

const QString turkish = QString::fromUtf8("Ğİş ğış ŞçÇöÖüÜ âî");

TEST(Latin5, TheSixTurkishLettersMapBothWays)
{
    const struct {
        unsigned char byte;
        const char* utf8;
    } letters[] = {{0xD0, "Ğ"}, {0xDD, "İ"}, {0xDE, "Ş"}, {0xF0, "ğ"}, {0xFD, "ı"}, {0xFE, "ş"}, {0xE7, "ç"}, {0xD6, "Ö"}};
    for (const auto& l : letters) {
        const std::string byte(1, static_cast<char>(l.byte));
        EXPECT_EQ(xml::latin5ToUtf8(byte), l.utf8) << int(l.byte);
        EXPECT_EQ(xml::utf8ToLatin5(l.utf8), byte) << l.utf8;
    }
    // Icelandic letters whose places the Turkish ones took, and anything
    // beyond Latin-5, become character references.
    EXPECT_EQ(xml::utf8ToLatin5("Ð"), "&#208;");
    EXPECT_EQ(xml::utf8ToLatin5("中"), "&#20013;");
}

TEST(XmlFile, RoundTripKeepsTurkishLettersAndWritesLatin5)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("settings.xml"));

    pugi::xml_document doc;
    xml::appendProcessingInstruction(doc);
    auto root = doc.append_child("Ayarlar");
    xml::setAttribute(root, "language", QStringLiteral("5"));
    auto child = root.append_child("Not");
    xml::setAttribute(child, "ad", turkish);
    child.text().set(QString::fromUtf8("Işık € 中文").toUtf8().constData());
    QString error;
    ASSERT_TRUE(xml::saveFile(doc, path, &error)) << error.toStdString();

    const QByteArray bytes = readAll(path);
    EXPECT_TRUE(bytes.startsWith("<?xml version='1.0' encoding='iso-8859-9'?>"));
    EXPECT_TRUE(bytes.contains("\xD0\xDD\xFE \xF0\xFD\xFE")) << bytes.toStdString();
    EXPECT_FALSE(bytes.contains("\xC4")) << "no UTF-8 lead bytes in a Latin-5 file";

    pugi::xml_document back;
    ASSERT_TRUE(xml::loadFile(back, path, &error)) << error.toStdString();
    EXPECT_EQ(back.first_child().type(), pugi::node_declaration);
    const auto node = back.child("Ayarlar").child("Not");
    EXPECT_EQ(xml::getAttribute(back.child("Ayarlar"), "language"), QStringLiteral("5"));
    EXPECT_EQ(xml::getAttribute(node, "ad"), turkish);
    EXPECT_EQ(xml::text(node), QString::fromUtf8("Işık € 中文"));
}

TEST(XmlFile, ReadsUnicodeFilesAndRejectsBrokenOnes)
{
    QTemporaryDir dir;
    const struct {
        const char* name;
        QByteArray bytes;
        bool loads;
    } cases[] = {
        {"utf8-bom.xml", QByteArray("\xEF\xBB\xBF<?xml version='1.0' encoding='utf-8'?><a b='\xC4\x9F'/>"), true},
        {"undeclared.xml", QByteArray("<a b='\xC4\x9F'/>"), true},
        {"truncated.xml", QByteArray("<?xml version='1.0' encoding='iso-8859-9'?><Ayarlar><Speed"), false},
        {"empty.xml", QByteArray(), false},
        {"text.xml", QByteArray("not xml at all"), false},
    };
    for (const auto& c : cases) {
        const QString path = dir.filePath(QString::fromLatin1(c.name));
        writeAll(path, c.bytes);
        pugi::xml_document doc;
        QString error;
        EXPECT_EQ(xml::loadFile(doc, path, &error), c.loads) << c.name;
        if (c.loads)
            EXPECT_EQ(xml::getAttribute(doc.child("a"), "b"), QString::fromUtf8("ğ")) << c.name;
        else
            EXPECT_FALSE(error.isEmpty()) << c.name;
    }
    pugi::xml_document doc;
    QString error;
    EXPECT_FALSE(xml::loadFile(doc, dir.filePath(QStringLiteral("missing.xml")), &error));
    EXPECT_FALSE(error.isEmpty());
}

// References are read as XML reads them; one that XML does not know would
// either cut the value short or come back as other text, so the file does
// not load.
TEST(XmlFile, ReferencesThatXmlDoesNotKnowMakeAFileUnusable)
{
    const struct {
        const char* value; // as written in the file
        const char* read;  // what the attribute holds; nullptr when the file does not load
    } cases[] = {
        {"a&amp;b&lt;&gt;&apos;&quot;", "a&b<>'\""},
        {"&#9;&#10;&#13;&#x20;", "\t\n\r "},
        {"&#xD7FF;&#xE000;&#xFFFD;&#x10000;&#x10FFFF;", "\xED\x9F\xBF\xEE\x80\x80\xEF\xBF\xBD\xF0\x90\x80\x80\xF4\x8F\xBF\xBF"},
        {"&#x4e2D;&#20013;", "\xE4\xB8\xAD\xE4\xB8\xAD"},
        {"ab&#0;cd", nullptr},
        {"&#x0;", nullptr},
        {"&#1;", nullptr},
        {"&#31;", nullptr},
        {"&#xD800;", nullptr},
        {"&#xDFFF;", nullptr},
        {"&#xFFFE;", nullptr},
        {"&#xFFFF;", nullptr},
        {"&#x110000;", nullptr},
        {"&#99999999999999999999;", nullptr},
        {"&#;", nullptr},
        {"&#x;", nullptr},
        {"&#12a;", nullptr},
        {"&y;", nullptr},
        {"a & b", nullptr},
        {"&amp", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        for (const bool inText : {false, true}) {
            const std::string bytes = inText ? std::string("<a><b>") + c.value + "</b></a>"
                                             : std::string("<a><b v=\"") + c.value + "\"/></a>";
            pugi::xml_document doc;
            QString error;
            EXPECT_EQ(xml::parseFileBytes(doc, bytes, &error), c.read != nullptr) << bytes;
            if (!c.read)
                continue;
            const pugi::xml_node b = doc.child("a").child("b");
            EXPECT_STREQ(inText ? b.text().get() : b.attribute("v").value(), c.read);
            EXPECT_TRUE(xml::writesBack(doc));
        }
    }
    // Written out, a character XML does not allow is refused too.
    pugi::xml_document doc;
    EXPECT_FALSE(xml::parseFileBytes(doc, std::string("<a v=\"\x01\"/>")));
    EXPECT_FALSE(xml::parseFileBytes(doc, std::string("<a v=\"\0\"/>", 8)));
    // A character data section keeps its ampersands as text.
    ASSERT_TRUE(xml::parseFileBytes(doc, std::string("<a><![CDATA[&#0;&y;]]></a>")));
    EXPECT_STREQ(doc.child("a").text().get(), "&#0;&y;");
}

// Unicode files under a byte-order mark are checked unit by unit; a broken
// unit would otherwise be dropped on the next save.
TEST(XmlFile, UnicodeMarksAreCheckedUnitByUnit)
{
    const auto utf16 = [](const std::u16string& text, bool bigEndian) {
        std::string bytes = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
        for (const char16_t u : text) {
            const char hi = static_cast<char>(u >> 8), lo = static_cast<char>(u & 0xFF);
            bytes += bigEndian ? hi : lo;
            bytes += bigEndian ? lo : hi;
        }
        return bytes;
    };
    const std::u16string lone(1, char16_t(0xD800));
    const std::u16string low(1, char16_t(0xDC00));
    const struct {
        const char* name;
        std::string bytes;
        const char* value; // nullptr when the file does not load
    } cases[] = {
        {"UTF-16LE", utf16(u"<a v=\"\u011F\U0002000B\"/>", false), "\xC4\x9F\xF0\xA0\x80\x8B"},
        {"UTF-16BE", utf16(u"<a v=\"\u011F\U0002000B\"/>", true), "\xC4\x9F\xF0\xA0\x80\x8B"},
        {"UTF-16LE, a lone high surrogate", utf16(u"<a v=\"x" + lone + u"y\"/>", false), nullptr},
        {"UTF-16BE, a lone low surrogate", utf16(u"<a v=\"x" + low + u"\"/>", true), nullptr},
        {"UTF-16, a high surrogate at the end", utf16(u"<a v=\"x\"/>" + lone, false), nullptr},
        {"UTF-16, an odd byte at the end", utf16(u"<a v=\"x\"/>", false) + "!", nullptr},
        {"UTF-32LE", std::string("\xFF\xFE\0\0<\0\0\0a\0\0\0/\0\0\0>\0\0\0", 20), ""},
        {"UTF-32BE beyond Unicode", std::string("\0\0\xFE\xFF\0\0\0<\0\0\0a\0\x11\0\0\0\0\0/\0\0\0>", 24), nullptr},
        {"UTF-8 mark, broken bytes", "\xEF\xBB\xBF<a v=\"\xC4\"/>", nullptr},
        {"UTF-8 mark", "\xEF\xBB\xBF<a v=\"\xC4\x9F\"/>", "\xC4\x9F"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        pugi::xml_document doc;
        QString error;
        EXPECT_EQ(xml::parseFileBytes(doc, c.bytes, &error), c.value != nullptr) << error.toStdString();
        if (c.value)
            EXPECT_STREQ(doc.child("a").attribute("v").value(), c.value);
        else
            EXPECT_FALSE(error.isEmpty());
    }
}

// However deep a file nests its elements, nothing walks them by recursion:
// beyond the depth any of the program's documents has, a file does not
// load, and the check itself needs no stack for it.
TEST(XmlFile, DeepNestingIsRefusedWithoutRecursion)
{
    const auto nested = [](int depth) {
        std::string s;
        for (int i = 0; i < depth; ++i)
            s += "<a>";
        for (int i = 0; i < depth; ++i)
            s += "</a>";
        return s;
    };
    pugi::xml_document doc;
    QString error;
    EXPECT_TRUE(xml::parseFileBytes(doc, nested(xml::maxElementDepth), &error)) << error.toStdString();
    EXPECT_TRUE(xml::writesBack(doc));
    EXPECT_FALSE(xml::parseFileBytes(doc, nested(xml::maxElementDepth + 1), &error));
    EXPECT_FALSE(xml::parseFileBytes(doc, nested(500000), &error));
    // A document the program builds that deep is not written either.
    pugi::xml_document built;
    pugi::xml_node node = built;
    for (int i = 0; i < 200000; ++i)
        node = node.append_child("a");
    EXPECT_FALSE(xml::writesBack(built));
    QTemporaryDir dir;
    EXPECT_FALSE(xml::saveFile(built, dir.filePath(QStringLiteral("deep.xml")), &error));
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("deep.xml"))));
    EXPECT_TRUE(xml::sameDocument(built, built));
}

// A file above the size the caller allows is not read at all.
TEST(XmlFile, AFileAboveTheSizeGivenIsNotRead)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("big.xml"));
    writeAll(path, "<a v=\"0123456789\"/>");
    pugi::xml_document doc;
    QString error;
    EXPECT_TRUE(xml::loadFile(doc, path, &error, 19));
    EXPECT_FALSE(xml::loadFile(doc, path, &error, 18));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(doc.first_child());
}

// What is not a plain file is refused at once, by what was opened: a pipe
// in a file's place, which nobody writes, is never waited on.
TEST(XmlFile, APipeOrAFolderIsRefusedWithoutWaiting)
{
    QTemporaryDir dir;
    const QString pipe = dir.filePath(QStringLiteral("pipe.xml"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0644), 0);
    const struct {
        const char* name;
        QString path;
        const char* why;
    } cases[] = {
        {"a pipe", pipe, "it is not a plain file"},
        {"a folder", dir.path(), "it is a folder"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QString error;
        auto loading = std::async(std::launch::async, [&] {
            pugi::xml_document doc;
            return xml::loadFile(doc, c.path, &error);
        });
        if (loading.wait_for(std::chrono::seconds(20)) != std::future_status::ready) {
            // A writer that comes and goes lets the waiting open return.
            ::close(::open(QFile::encodeName(pipe).constData(), O_WRONLY | O_NONBLOCK));
            FAIL() << "the read waited";
        }
        EXPECT_FALSE(loading.get());
        EXPECT_EQ(error, QLatin1String(c.why));
    }
}

TEST(XmlFile, FailedSaveLeavesTheOldFileWhole)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("doc.xml"));
    writeAll(path, "<old/>");
    pugi::xml_document doc;
    doc.append_child("new");
    QString error;
    EXPECT_FALSE(xml::saveFile(doc, dir.filePath(QStringLiteral("no-such-folder/doc.xml")), &error));
    EXPECT_FALSE(error.isEmpty());

    // A folder that cannot be written to: the old file stays as it was.
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner);
    {
        talvendo::testing::WithoutSuperuserRights bound;
        ASSERT_TRUE(bound.ok());
        EXPECT_FALSE(xml::saveFile(doc, path, &error));
    }
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_EQ(readAll(path), QByteArray("<old/>"));

    // Bytes above the size given are not written: the reader would refuse them.
    const std::string bytes = xml::fileBytes(doc);
    error.clear();
    EXPECT_FALSE(xml::saveFile(doc, path, &error, static_cast<qint64>(bytes.size()) - 1));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(readAll(path), QByteArray("<old/>"));
    EXPECT_TRUE(xml::saveFile(doc, path, &error, static_cast<qint64>(bytes.size())));
    EXPECT_EQ(readAll(path).toStdString(), bytes);
}

TEST(XmlLookup, AttributesAndFilteredPaths)
{
    pugi::xml_document doc;
    ASSERT_TRUE(xml::parseText(doc, "<r><Soru sorupos='1' sayi='12'/><Soru sorupos='2' sayi='34'/></r>"));
    auto second = xml::selectSingleNode(doc.child("r"), "Soru[@sorupos='2']");
    EXPECT_EQ(xml::getAttribute(second, "sayi"), QStringLiteral("34"));
    EXPECT_FALSE(xml::selectSingleNode(doc.child("r"), "Soru[@sorupos='3']"));
    EXPECT_EQ(xml::getAttribute(second, "missing"), QString());

    // Setting replaces in place and appends a missing attribute last.
    xml::setAttribute(second, "sayi", QStringLiteral("56"));
    xml::setAttribute(second, "yeni", QStringLiteral("x"));
    std::vector<std::string> names;
    for (const auto& a : second.attributes())
        names.emplace_back(a.name());
    EXPECT_EQ(names, (std::vector<std::string>{"sorupos", "sayi", "yeni"}));
    EXPECT_EQ(xml::getAttribute(second, "sayi"), QStringLiteral("56"));
}

} // namespace

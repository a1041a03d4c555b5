#include "platform/Xml.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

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
    const bool writable = QFile(dir.filePath(QStringLiteral("probe"))).open(QIODevice::WriteOnly);
    if (!writable) { // root may write anywhere
        EXPECT_FALSE(xml::saveFile(doc, path, &error));
        EXPECT_EQ(readAll(path), QByteArray("<old/>"));
    }
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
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

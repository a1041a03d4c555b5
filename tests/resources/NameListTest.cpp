#include "platform/Xml.h"
#include "resources/ResourcePaths.h"

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>

using namespace talvendo;

namespace {

// The name list the Names and Faces generator draws from: three lists of
// plain-letter names, as many as the generator needs, none twice in a list.
TEST(NameList, HoldsThreeListsOfPlainDistinctNames)
{
    QFile file(namesFacesListPath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    pugi::xml_document doc;
    QString error;
    ASSERT_TRUE(xml::parseText(doc, std::string_view(text.constData(), static_cast<std::size_t>(text.size())), &error))
        << error.toStdString();

    const auto declaration = doc.first_child();
    ASSERT_EQ(declaration.type(), pugi::node_declaration);
    EXPECT_STREQ(declaration.attribute("version").value(), "1.0");
    EXPECT_STREQ(declaration.attribute("encoding").value(), "iso-8859-9");

    const auto root = doc.document_element();
    ASSERT_STREQ(root.name(), "NamesFaces");
    const struct {
        const char* element;
        int count;
    } lists[] = {{"Erkek", 55}, {"Kadin", 55}, {"Soyad", 110}};

    auto child = root.first_child();
    const QRegularExpression plain(QStringLiteral("^[A-Za-z]+$"));
    for (const auto& list : lists) {
        ASSERT_TRUE(child) << list.element;
        EXPECT_STREQ(child.name(), list.element);
        EXPECT_FALSE(child.first_attribute()) << list.element;
        QSet<QString> seen;
        int count = 0;
        for (const auto& name : child.children()) {
            ASSERT_EQ(name.type(), pugi::node_element) << list.element;
            EXPECT_STREQ(name.name(), "Name") << list.element;
            EXPECT_FALSE(name.first_attribute()) << list.element;
            const QString text = xml::text(name);
            EXPECT_TRUE(plain.match(text).hasMatch()) << list.element << " " << count + 1 << ": '" << text.toStdString() << "'";
            EXPECT_FALSE(seen.contains(text)) << list.element << ": " << text.toStdString() << " twice";
            seen.insert(text);
            ++count;
        }
        EXPECT_EQ(count, list.count) << list.element;
        child = child.next_sibling();
    }
    EXPECT_FALSE(child) << "an element after Soyad";
}

} // namespace

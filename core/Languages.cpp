#include "core/Languages.h"

#include "core/AppState.h"
#include "core/SettingsFile.h"
#include "platform/Xml.h"
#include "resources/ResourcePaths.h"

#include <QFile>

namespace talvendo {

namespace {
QByteArray readResource(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

std::string_view view(const QByteArray& bytes)
{
    return {bytes.constData(), static_cast<std::size_t>(bytes.size())};
}
} // namespace

QByteArray languageDocumentText(LanguageId language)
{
    return readResource(languageDocumentPath(language));
}

QByteArray languageListText()
{
    return readResource(languageListPath());
}

QString caption(const char* key)
{
    return xml::text(app().languageText.child(key));
}

QString caption(const QString& key)
{
    return caption(key.toUtf8().constData());
}

QString caption(const char* prefix, int number)
{
    return caption((QLatin1String(prefix) + QString::number(number)).toUtf8().constData());
}

LanguageChooserContents languageChooserContents(LanguageId current)
{
    LanguageChooserContents contents;
    pugi::xml_document list;
    const QByteArray text = languageListText();
    xml::parseText(list, view(text));
    const auto root = list.child("Talvendo");
    int count = 0;
    for (const auto& child : root.children())
        if (child.type() == pugi::node_element)
            ++count;
    for (int i = 1; i <= count; ++i) {
        const QString name = xml::text(root.child(QStringLiteral("Text%1").arg(i).toUtf8().constData()));
        contents.listText += QStringLiteral("#%1;%2|").arg(i - 1).arg(name);
        if (i == current) {
            contents.cellText = name;
            contents.cellData = static_cast<LanguageId>(i);
        }
    }
    return contents;
}

void LoadLanguage(LanguageId chosen, LanguageFrom from)
{
    AppState& s = app();
    s.languageIndex = (chosen >= 1 && chosen <= Language::count) ? chosen : LanguageId{Language::English};
    if (s.settingsDoc) {
        xml::setAttribute(s.settingsDoc->child("Ayarlar"), "language", QString::number(s.languageIndex));
        if (from == LanguageFrom::Choice)
            s.settingsChosen.insert({"Ayarlar", "language"});
    }
    SaveSettingsFile();
    if (!s.languageDoc)
        s.languageDoc = std::make_unique<pugi::xml_document>();
    const QByteArray text = languageDocumentText(s.languageIndex);
    xml::parseText(*s.languageDoc, view(text));
    s.languageText = s.languageDoc->child("Talvendo").child("Text");
}

} // namespace talvendo

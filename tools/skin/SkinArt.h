#pragma once

// The skin art of the program, drawn from code: the template `pSablon`,
// the small pictures, the category preview sheet `pEkranlar`, and the review
// sheets that show them. Every rectangle comes from platform/gui/TemplateMap.h.

#include <QImage>
#include <QString>

#include <vector>

class QPainter;

namespace talvendo::skin {

// Paints every piece of the map onto a template-sized surface. Pixels that
// belong to no piece are left as they were.
void paintTemplatePieces(QPainter& painter);

// The template as the program carries it: the pieces over a quiet neutral
// that marks the free regions.
QImage renderTemplate();

struct NamedPicture {
    QString name;
    QImage image;
};

// The small pictures, in the order of smallPictures, at their map sizes.
std::vector<NamedPicture> renderSmallPictures();

// The category previews, 1600 by 900.
QImage renderPreviewSheet();

// Review sheets: the template at twice its size with every rectangle
// outlined and labelled and a legend beside it; every small picture and the
// previews; and windows put together from the pieces as the program puts
// them together, to judge how the art joins.
QImage renderOverlay(const QImage& templateImage);
QImage renderContactSheet(const std::vector<NamedPicture>& pictures, const QImage& previewSheet);
QImage renderAssemblies(const QImage& templateImage);

} // namespace talvendo::skin

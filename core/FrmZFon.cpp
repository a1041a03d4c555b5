#include "core/FrmZFon.h"

namespace talvendo {

FrmZFon::FrmZFon(QWidget* parent)
    : QWidget(parent, Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("frmZFon"));
}

} // namespace talvendo

#pragma once

#include <QAbstractScrollArea>

namespace talvendo {

class FlexGrid : public QAbstractScrollArea {
    Q_OBJECT
public:
    explicit FlexGrid(QWidget* parent = nullptr);
};

} // namespace talvendo

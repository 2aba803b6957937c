// Reading the shared piece pictures.
#include "presentation/clicko.h"

namespace tavuri {

ClickoList LoadClicko(const QString& directory) {
    ClickoList pictures;
    for (int i = 0; i < ClickoCount; ++i) {
        QImage image(directory + QStringLiteral("/%1.png").arg(i));
        // Premultiplied alpha is what QPainter blends fastest onto the board picture.
        if (!image.isNull()) image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        pictures[static_cast<size_t>(i)] = image;
    }
    return pictures;
}

} // namespace tavuri

// Writes an XPM picture as a PNG of the given size, every pixel repeated a whole
// number of times without smoothing: the icon theme's launcher icons, made at
// build time from the pictures in the sources.
// Usage: tarvendoquil_scale_picture <picture.xpm> <size> <icon.png>

#include <QImage>
#include <QString>

#include <cstdio>

int main(int argc, char **argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s <picture.xpm> <size> <icon.png>\n", argv[0]);
        return 2;
    }
    const QString source = QString::fromLocal8Bit(argv[1]);
    const QImage picture(source, "XPM");
    const int size = QString::fromLatin1(argv[2]).toInt();
    if (picture.isNull() || picture.width() != picture.height() || size <= 0 || size % picture.width() != 0) {
        std::fprintf(stderr, "%s: no square picture that scales to %s px by a whole factor\n", argv[1], argv[2]);
        return 1;
    }
    const QImage icon = picture.scaled(size, size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    if (!icon.save(QString::fromLocal8Bit(argv[3]), "PNG")) {
        std::fprintf(stderr, "%s: cannot be written\n", argv[3]);
        return 1;
    }
    return 0;
}

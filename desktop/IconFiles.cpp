// Writes the program's icon for the desktop's icon theme, drawn by the program's own artwork code:
// IconFiles FOLDER SIZE... writes FOLDER/SIZExSIZE/apps/kelvora.png for each size.
#include <QDir>
#include <QImage>
#include <cstdio>
#include <cstdlib>

#include "app/Artwork.h"

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s FOLDER SIZE...\n", argv[0]);
        return EXIT_FAILURE;
    }
    const QString root = QString::fromLocal8Bit(argv[1]);
    for (int i = 2; i < argc; ++i) {
        const int size = std::atoi(argv[i]);
        if (size <= 0) {
            std::fprintf(stderr, "not a size: %s\n", argv[i]);
            return EXIT_FAILURE;
        }
        const QString folder = QStringLiteral("%1/%2x%2/apps").arg(root).arg(size);
        if (!QDir().mkpath(folder) || !kv::appIconPicture(size).save(folder + QStringLiteral("/kelvora.png"))) {
            std::fprintf(stderr, "cannot write the %d pixel icon under %s\n", size, argv[1]);
            return EXIT_FAILURE;
        }
    }
    return EXIT_SUCCESS;
}

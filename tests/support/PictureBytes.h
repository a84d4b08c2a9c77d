#pragma once
// Small BMP and GIF files put together byte by byte, so a test can write exactly the damage or
// the unusual field it is about.
#include <QByteArray>
#include <QList>
#include <QRect>
#include <QRgb>
#include <array>
#include <optional>

namespace kv::test {

inline void appendLe(QByteArray& out, quint32 value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.append(char((value >> (8 * i)) & 0xFF));
}

struct BmpFileLayout {
    // 12 is the OS/2 1.x header; every other size a header cut (or padded) after its fields.
    int headerSize = 40;
    qint32 width = 1;
    qint32 height = 1;
    int bitCount = 24;
    quint32 compression = 0;
    quint32 colorsUsed = 0;
    QList<QRgb> palette;
    // Red, green, blue; written inside headers of 52 bytes and more, else right after the header
    // when the compression asks for them.
    std::optional<std::array<quint32, 3>> masks;
    QByteArray pixels;
    std::optional<quint32> pixelOffset;
};

inline QByteArray bmpFile(const BmpFileLayout& s) {
    QByteArray header;
    if (s.headerSize == 12) {
        appendLe(header, 12, 4);
        appendLe(header, quint32(s.width), 2);
        appendLe(header, quint32(s.height), 2);
        appendLe(header, 1, 2);
        appendLe(header, quint32(s.bitCount), 2);
    } else {
        const std::array<quint32, 3> masks = s.masks.value_or(std::array<quint32, 3>{});
        QByteArray full;
        appendLe(full, quint32(s.headerSize), 4);
        appendLe(full, quint32(s.width), 4);
        appendLe(full, quint32(s.height), 4);
        appendLe(full, 1, 2);
        appendLe(full, quint32(s.bitCount), 2);
        appendLe(full, s.compression, 4);
        appendLe(full, quint32(s.pixels.size()), 4);
        appendLe(full, 2835, 4);
        appendLe(full, 2835, 4);
        appendLe(full, s.colorsUsed, 4);
        appendLe(full, 0, 4);
        for (quint32 m : masks) appendLe(full, m, 4);
        full.append(QByteArray(124, '\0'));
        header = full.left(s.headerSize);
        if (s.masks && s.headerSize < 52)
            for (quint32 m : masks) appendLe(header, m, 4);
    }
    for (QRgb c : s.palette) {
        header.append(char(qBlue(c))).append(char(qGreen(c))).append(char(qRed(c)));
        if (s.headerSize != 12) header.append('\0');
    }
    const quint32 offset = s.pixelOffset.value_or(quint32(14 + header.size()));
    QByteArray file("BM");
    appendLe(file, quint32(14 + header.size() + s.pixels.size()), 4);
    appendLe(file, 0, 4);
    appendLe(file, offset, 4);
    return file + header + s.pixels;
}

// Rows of bytes, top row first, as a bottom-up BMP stores them: last row first, each padded to a
// multiple of 4 bytes.
inline QByteArray bmpRows(const QList<QByteArray>& topDown) {
    QByteArray out;
    for (qsizetype i = topDown.size() - 1; i >= 0; --i) {
        QByteArray row = topDown[i];
        while (row.size() % 4) row.append('\0');
        out += row;
    }
    return out;
}

struct GifFileLayout {
    int width = 1;
    int height = 1;
    // The global colour table: 2 or 4 entries.
    QList<QRgb> colors;
    // The frame's own colour table, written when it is not empty: 2 or 4 entries.
    QList<QRgb> localColors;
    // Palette indices (0 to 3) in the order the file stores them: row by row, or by the four
    // passes for an interlaced frame. Each is written as a 3-bit code: 6 and 7 are table codes.
    QList<int> indices;
    bool interlaced = false;
    int transparent = -1;
    // The first frame; the whole screen when empty.
    QRect frame;
};

// Each pair of codes is preceded by a clear code, so the codes stay 3 bits wide and the data needs
// no compressor.
inline QByteArray gifFile(const GifFileLayout& s) {
    QByteArray out("GIF89a");
    appendLe(out, quint32(s.width), 2);
    appendLe(out, quint32(s.height), 2);
    out.append(char(s.colors.size() > 2 ? 0x81 : 0x80)).append('\0').append('\0');
    for (QRgb c : s.colors) out.append(char(qRed(c))).append(char(qGreen(c))).append(char(qBlue(c)));
    if (s.transparent >= 0) {
        out.append(QByteArray("\x21\xF9\x04\x01\x00\x00", 6)).append(char(s.transparent)).append('\0');
    }
    const QRect frame = s.frame.isEmpty() ? QRect(0, 0, s.width, s.height) : s.frame;
    out.append(',');
    appendLe(out, quint32(frame.x()), 2);
    appendLe(out, quint32(frame.y()), 2);
    appendLe(out, quint32(frame.width()), 2);
    appendLe(out, quint32(frame.height()), 2);
    const int localTable = s.localColors.isEmpty() ? 0 : s.localColors.size() > 2 ? 0x81 : 0x80;
    out.append(char((s.interlaced ? 0x40 : 0) | localTable));
    for (QRgb c : s.localColors) out.append(char(qRed(c))).append(char(qGreen(c))).append(char(qBlue(c)));
    out.append(char(2));  // minimum code size 2: clear 4, end 5
    QByteArray data;
    quint32 bits = 0;
    int filled = 0;
    auto code = [&](int c) {
        bits |= quint32(c) << filled;
        filled += 3;
        while (filled >= 8) {
            data.append(char(bits & 0xFF));
            bits >>= 8;
            filled -= 8;
        }
    };
    for (qsizetype i = 0; i < s.indices.size(); ++i) {
        if (i % 2 == 0) code(4);
        code(s.indices[i]);
    }
    code(5);
    if (filled > 0) data.append(char(bits & 0xFF));
    for (qsizetype at = 0; at < data.size(); at += 255) {
        const QByteArray block = data.mid(at, 255);
        out.append(char(block.size())).append(block);
    }
    return out.append('\0').append(';');
}

}  // namespace kv::test

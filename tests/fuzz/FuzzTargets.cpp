/*
 * Feeds raw bytes to the picture readers and the number conversions, and aborts the process when
 * one of their rules is broken. A refusal in the expected form, be it an error code, a null image
 * or a RuntimeError, counts as a pass. Callers run setUp once, then pick a function by its name
 * from targets().
 */
#include "FuzzTargets.h"

#include <QBuffer>
#include <QByteArray>
#include <QImageReader>
#include <QString>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "platform/files/BmpReader.h"
#include "platform/files/GifReader.h"
#include "platform/runtime/Numbers.h"
#include "platform/files/PictureReader.h"
#include "platform/runtime/RuntimeError.h"

namespace kv::fuzz {

const char* const KnownUnreadableText = "-1.79769313486232E+308";

bool isKnownUnreadable(const QString& text) {
    // mid(1) drops the minus sign, which gives the text of the largest positive double.
    return text == QLatin1String(KnownUnreadableText) || text == QLatin1String(KnownUnreadableText).mid(1);
}

namespace {

void check(bool rule) {
    // abort works in release builds too, where assert may be compiled out, and libFuzzer records
    // it as a crash.
    if (!rule) std::abort();
}

// A decoded picture is whole: its size is the file's and every pixel is set.
void pictureLoader(Input input) {
    QByteArray bytes(reinterpret_cast<const char*>(input.data()), qsizetype(input.size()));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    try {
        const QImage picture = readPicture(buffer, QStringLiteral("fuzz"));
        check(!picture.isNull() && fitsAllocationLimit(picture.width(), picture.height()));
    } catch (const RuntimeError& e) {
        // Another error number is a broken rule, even though the picture was refused.
        check(e.number() == ErrInvalidPicture);
    }
}

// Run-length files too: the layout's parse then its pixel data, as Open reads them.
void bmpHeader(Input input) {
    BmpLayout layout;
    const std::int64_t size = std::int64_t(input.size());
    // The parser sees at most BmpHeadBytes of the data but gets the size of the whole file.
    if (readBmpLayout(input.first(std::size_t(std::min(size, BmpHeadBytes))), size, layout) != ImgDllNoError) return;
    // This has to hold before the subspan below, which is undefined when it reaches past the
    // input.
    check(layout.pixelStart + layout.pixelBytes <= size);
    if (!fitsAllocationLimit(layout.width, layout.rows)) return;
    RgbPicture picture;
    if (decodeBmpPixels(layout, input.subspan(std::size_t(layout.pixelStart), std::size_t(layout.pixelBytes)),
                        picture) == ImgDllNoError)
        check(picture.rgb.size() == std::size_t(picture.width) * std::size_t(picture.height) * 3);
}

void gifPath(Input input) {
    int width = 0, height = 0;
    if (!gifScreenSize(input, width, height) || !fitsAllocationLimit(width, height)) return;
    const QImage picture = decodeGif(input);
    if (!picture.isNull()) check(picture.width() == width && picture.height() == height);
}

// The runtime's text of any number reads back as that text, the known case aside; and no text
// makes the conversions fail other than with their error.
void numbers(Input input) {
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(input.data()), qsizetype(input.size()));
    // The unary plus turns each lambda into a plain function pointer, so the four share one type
    // and fit in one list.
    for (auto convert : {+[](const QString& t) { Val(t); }, +[](const QString& t) { toNumber(t); },
                         +[](const QString& t) { CInt(t); }, +[](const QString& t) { CLng(t); }}) {
        try {
            convert(text);
        } catch (const RuntimeError&) {
            // A refused text is the conversion's answer.
        }
    }
    if (input.size() < sizeof(double)) return;
    double value;
    // The input has no promised alignment, so the first eight bytes are copied rather than read in
    // place.
    std::memcpy(&value, input.data(), sizeof value);
    if (!std::isfinite(value)) return;
    for (const bool single : {false, true}) {
        const QString shown = numberToText(value, single);
        if (isKnownUnreadable(shown)) continue;
        try {
            check(numberToText(toNumber(shown), single) == shown);
        } catch (const RuntimeError&) {
            // The runtime wrote this text itself, so refusing it is a failure here, unlike in the
            // loop above.
            check(false);
        }
    }
}

void quietMessages(QtMsgType, const QMessageLogContext&, const QString&) {}

}  // namespace

void setUp() {
    QImageReader::setAllocationLimit(16);
    qInstallMessageHandler(quietMessages);
}

const std::vector<Target>& targets() {
    // The names are also the input folder names and the values KELVORA_FUZZ_TARGET is matched
    // with, so a rename must reach all three.
    static const std::vector<Target> all{
        {"picture_loader", pictureLoader},
        {"bmp_header", bmpHeader},
        {"gif_path", gifPath},
        {"numbers", numbers},
    };
    return all;
}

}  // namespace kv::fuzz

/*
 * Turns a BMP file into a memory block of RGB pixels, and such pixels into a JPEG file. A caller
 * reads a picture to get a handle, locks it for the address, passes that address and the size to
 * the save, then unlocks and frees the handle. Failures are recorded through one helper in the
 * last error, while each call reports them in its own return value.
 */
#include "platform/files/ImgDll.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QString>
#include <QtDebug>
#include <memory>
#include <new>
#include <span>
#include <turbojpeg.h>

#include "platform/files/BmpReader.h"
#include "platform/files/Files.h"
#include "platform/runtime/RuntimeError.h"

namespace kv {

namespace {

bool readWholeFile(const QString& path, QByteArray& bytes) {
    // A FIFO would block and a device holds no picture: only regular files are read.
    if (!QFileInfo(path).isFile()) return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return false;
    bytes = file.readAll();
    // readAll has no failure result of its own, so the file's error state tells a broken read from
    // a complete one.
    return file.error() == QFileDevice::NoError;
}

using Encoder = std::unique_ptr<void, decltype(&tjDestroy)>;
using EncodedBytes = std::unique_ptr<unsigned char, decltype(&tjFree)>;

ImgDllError encodeJpeg(const std::uint8_t* rgb, int width, int height, int quality,
                       EncodedBytes& jpeg, unsigned long& size) {
    const Encoder encoder(tjInitCompress(), &tjDestroy);
    if (!encoder) return ImgDllOutOfMemory;
    // Starting from a null buffer makes TurboJPEG allocate the output itself, which is why tjFree
    // has to release it.
    unsigned char* buffer = nullptr;
    size = 0;
    // Rows are packed, so the pitch is width * 3: a picture 5 pixels wide has 15 bytes a row.
    const int result = tjCompress2(encoder.get(), rgb, width, width * 3, height, TJPF_RGB, &buffer,
                                   &size, TJSAMP_420, quality, 0);
    // The encoder may have allocated the buffer even when it failed.
    jpeg.reset(buffer);
    if (result != 0) {
        qWarning("JPEG encoder: %s", tjGetErrorStr2(encoder.get()));
        return ImgDllEncodeFailed;
    }
    return ImgDllNoError;
}

}  // namespace

std::int32_t ImageLibrary::fail(ImgDllError code) {
    lastError_ = code;
    return code;
}

GlobalHandle ImageLibrary::ImgDLLReadRGBFromBMP(const std::string& fileName, std::int32_t& width,
                                                std::int32_t& height) {
    try {
        QByteArray bytes;
        if (!readWholeFile(QString::fromStdString(fileName), bytes)) {
            fail(ImgDllCannotOpen);
            return 0;
        }
        RgbPicture picture;
        const std::span file(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                             static_cast<std::size_t>(bytes.size()));
        if (const ImgDllError error = decodeBmp(file, picture)) {
            fail(error);
            return 0;
        }
        // Allocating comes before the outputs are set, so running out of memory here leaves width
        // and height untouched.
        const GlobalHandle handle = memory_.allocate(std::move(picture.rgb));
        width = picture.width;
        height = picture.height;
        return handle;
    } catch (const std::bad_alloc&) {
        fail(ImgDllOutOfMemory);
        return 0;
    }
}

std::int32_t ImageLibrary::ImgDLLSaveRGBToJPG(const std::string& fileName, std::uintptr_t address,
                                              std::int32_t width, std::int32_t height,
                                              std::int32_t quality) {
    if (address == 0) return fail(ImgDllBadHandle);
    // Only the size is checked; the caller must make sure that width * height * 3 bytes are
    // readable at the address, 15000 for 100 by 50.
    if (width <= 0 || height <= 0 || width > ImgDllMaxSide || height > ImgDllMaxSide)
        return fail(ImgDllBadSize);
    EncodedBytes jpeg(nullptr, &tjFree);
    unsigned long size = 0;
    const auto* rgb = reinterpret_cast<const std::uint8_t*>(address);
    // The whole JPEG is encoded in memory first, so an encoder failure never touches the file.
    if (const ImgDllError error = encodeJpeg(rgb, width, height, quality, jpeg, size))
        return fail(error);
    try {
        replaceFile(QString::fromStdString(fileName), [&](QIODevice& device) {
            // A short write gives false, which makes replaceFile raise and keep the former file.
            return device.write(reinterpret_cast<const char*>(jpeg.get()), qint64(size)) ==
                   qint64(size);
        });
    } catch (const RuntimeError&) {
        return fail(ImgDllCannotWrite);
    }
    return ImgDllNoError;
}

std::uintptr_t ImageLibrary::GlobalLock(GlobalHandle handle) {
    const std::uintptr_t address = memory_.lock(handle);
    if (address == 0) fail(ImgDllBadHandle);
    return address;
}

bool ImageLibrary::GlobalUnlock(GlobalHandle handle) {
    const int locksLeft = memory_.unlock(handle);
    if (locksLeft < 0) fail(ImgDllBadHandle);
    // With two locks, the first unlock leaves 1 and gives true, the second leaves 0 and gives
    // false.
    return locksLeft > 0;
}

GlobalHandle ImageLibrary::GlobalFree(GlobalHandle handle) {
    // Lock counts are not consulted, so addresses from earlier locks end with the block.
    if (memory_.free(handle)) return 0;
    fail(ImgDllBadHandle);
    return handle;
}

}  // namespace kv

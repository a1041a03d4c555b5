#include "platform/gui/JpegDecoding.h"

#include <csetjmp>
#include <cstdint>
#include <cstdio> // jpeglib.h uses FILE and size_t without declaring them
#include <cstring>

#include <jpeglib.h>

namespace talvendo {

namespace {

// The scans of a JPEG, counted up to one past `limit`, walking its bytes as
// the decoder reads them: a segment is passed over by its length, and after a
// scan's header the coded data is looked through for the next marker. Within
// coded data FF 00 stands for a byte FF, FF FF is fill before a marker and
// FF D0 to FF D7 are restart markers, all part of the data. The decoder reads
// nothing after the end marker.
int countScans(const QByteArray& jpeg, int limit)
{
    const auto* const bytes = reinterpret_cast<const std::uint8_t*>(jpeg.constData());
    const qsizetype size = jpeg.size();
    qsizetype at = 0;
    int scans = 0;
    while (scans <= limit && at + 1 < size) {
        const void* mark = std::memchr(bytes + at, 0xFF, static_cast<std::size_t>(size - at));
        if (!mark)
            break;
        at = static_cast<const std::uint8_t*>(mark) - bytes;
        if (at + 1 >= size)
            break;
        const std::uint8_t code = bytes[at + 1];
        if (code == 0xFF) { // fill: the marker is yet to come
            ++at;
        } else if (code == 0xD9) {
            break;
        } else if (code == 0x00 || code == 0x01 || (code >= 0xD0 && code <= 0xD8)) { // no segment follows
            at += 2;
        } else {
            if (at + 3 >= size)
                break;
            scans += code == 0xDA;
            at += 2 + (bytes[at + 2] << 8 | bytes[at + 3]);
        }
    }
    return scans;
}

// libjpeg reports an error by calling error_exit, which must not return, and
// a warning by emit_message with a negative level. A warning is a picture it
// can still make something of (grey where the data ran out, garbage where it
// is corrupt); for us it is a damaged picture like any error, so both jump
// back to where the decoding began, and nothing is printed.
struct Escape {
    jpeg_error_mgr errors; // first: libjpeg's pointer to it is a pointer to the whole
    std::jmp_buf back;
};

[[noreturn]] void leave(j_common_ptr info)
{
    std::longjmp(reinterpret_cast<Escape*>(info->err)->back, 1);
}

void onMessage(j_common_ptr info, int level)
{
    if (level < 0)
        leave(info);
}

void printNothing(j_common_ptr) {}

// The decoder's own guard against a picture of too many scans, should the
// count before it have missed one: libjpeg calls this as it reads each part
// of a scan.
void watchScans(j_common_ptr info)
{
    if (reinterpret_cast<j_decompress_ptr>(info)->input_scan_number > jpegScanLimit)
        leave(info);
}

// All that the decoding keeps, plain C structures only.
struct Decoder {
    jpeg_decompress_struct info;
    Escape escape;
    jpeg_progress_mgr progress;
};

// The picture the decoder writes into, by the number of components, with the
// colour space libjpeg writes it in: RGB32 is a 32-bit 0xffRRGGBB a pixel,
// which libjpeg writes directly in the byte order of the machine.
bool chooseOutput(jpeg_decompress_struct& info, QImage::Format& format)
{
    switch (info.num_components) {
    case 1:
        info.out_color_space = JCS_GRAYSCALE;
        format = QImage::Format_Grayscale8;
        return true;
    case 3:
        info.out_color_space = Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? JCS_EXT_BGRX : JCS_EXT_XRGB;
        format = QImage::Format_RGB32;
        return true;
    default: return false;
    }
}

bool allocate(QImage& image, QSize size, QImage::Format format)
{
    image = QImage(size, format);
    return !image.isNull();
}

// The one function that libjpeg may leave by a jump, from wherever inside it
// the error or the warning came. Nothing in it has a destructor to skip, and
// nothing it changes after the setjmp is read after the jump but the decoder
// itself, which lives outside it.
bool decodeInto(Decoder& d, const QByteArray& jpeg, QSize expected, qint64 largestPictureBytes, QImage& image)
{
    jpeg_decompress_struct& info = d.info;
    info.err = jpeg_std_error(&d.escape.errors);
    d.escape.errors.error_exit = leave;
    d.escape.errors.emit_message = onMessage;
    d.escape.errors.output_message = printNothing;
    if (setjmp(d.escape.back)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    d.progress.progress_monitor = watchScans;
    info.progress = &d.progress;
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(jpeg.constData()),
                 static_cast<unsigned long>(jpeg.size()));
    QImage::Format format = QImage::Format_Invalid;
    if (jpeg_read_header(&info, TRUE) != JPEG_HEADER_OK || !chooseOutput(info, format)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    const QSize size(static_cast<int>(info.image_width), static_cast<int>(info.image_height));
    if ((expected.isValid() && size != expected) || qint64{size.width()} * size.height() * 4 > largestPictureBytes
        || !allocate(image, size, format)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    // libjpeg's defaults, named because Qt's reader decodes with them: the
    // slow, exact DCT and smooth upsampling of the colours.
    info.dct_method = JDCT_ISLOW;
    info.do_fancy_upsampling = TRUE;
    jpeg_start_decompress(&info);
    uchar* const bits = image.bits();
    const qsizetype stride = image.bytesPerLine();
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = bits + qsizetype{info.output_scanline} * stride;
        if (jpeg_read_scanlines(&info, &row, 1) != 1) {
            jpeg_destroy_decompress(&info);
            return false;
        }
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return true;
}

} // namespace

QImage decodeJpeg(const QByteArray& jpeg, QSize expected, qint64 largestPictureBytes)
{
    if (countScans(jpeg, jpegScanLimit) > jpegScanLimit)
        return {};
    Decoder decoder{};
    QImage image;
    if (!decodeInto(decoder, jpeg, expected, largestPictureBytes, image))
        return {};
    return image;
}

} // namespace talvendo

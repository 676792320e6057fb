#include "platform/jpegimage.h"

#include <QtEndian>
#include <csetjmp>
#include <cstdio>
#include <jpeglib.h>
#include <memory>

namespace platform {

namespace {

// libjpeg reports a fatal error by calling error_exit, which must not return: it jumps back to
// Decode, which turns the message into an exception outside libjpeg's C frames. Warnings
// (corrupt data, a premature end) count as errors too: a picture that decodes with warnings is
// not the picture that was stored.
struct Decoder {
    jpeg_decompress_struct info{};
    jpeg_error_mgr errors{};
    jpeg_progress_mgr progress{};
    std::jmp_buf failed{};
    char message[JMSG_LENGTH_MAX] = {};
    bool created = false;

    ~Decoder()
    {
        if (created)
            jpeg_destroy_decompress(&info);
    }
};

Decoder &Of(j_common_ptr info)
{
    return *reinterpret_cast<Decoder *>(info->client_data);
}

void ErrorExit(j_common_ptr info)
{
    Decoder &decoder = Of(info);
    info->err->format_message(info, decoder.message);
    std::longjmp(decoder.failed, 1);
}

void EmitMessage(j_common_ptr info, int level)
{
    if (level < 0) // a warning
        ErrorExit(info);
}

// A progressive picture may have any number of scans, each a pass over the whole picture: at a
// few bytes apiece, a hundred kilobytes of them keep the decoder busy for seconds. Encoders
// write a dozen or so.
constexpr int MaxScans = 100;

void CheckProgress(j_common_ptr info)
{
    if (reinterpret_cast<j_decompress_ptr>(info)->input_scan_number <= MaxScans)
        return;
    Decoder &decoder = Of(info);
    std::snprintf(decoder.message, sizeof decoder.message, "Picture has more than %d scans",
                  MaxScans);
    std::longjmp(decoder.failed, 1);
}

constexpr J_COLOR_SPACE Rgb32Layout =
    Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? JCS_EXT_BGRX : JCS_EXT_XRGB; // QImage::Format_RGB32

} // namespace

TJPEGImage::TJPEGImage(QByteArray bytes)
    : data(std::move(bytes))
{
}

const QImage &TJPEGImage::Bitmap() const
{
    if (bitmap.isNull())
        bitmap = Decode(data);
    return bitmap;
}

QImage TJPEGImage::Decode(const QByteArray &data)
{
    // The memory source refuses an empty buffer with a message about buffers, not pictures.
    if (data.isEmpty())
        throw Error("Picture is empty");
    // Heap-held, so nothing that changes between setjmp and longjmp lives in this frame.
    const auto decoder = std::make_unique<Decoder>();
    const auto image = std::make_unique<QImage>();
    jpeg_decompress_struct &info = decoder->info;

    if (setjmp(decoder->failed))
        throw Error(decoder->message);

    info.err = jpeg_std_error(&decoder->errors);
    decoder->errors.error_exit = ErrorExit;
    decoder->errors.emit_message = EmitMessage;
    info.client_data = decoder.get();
    jpeg_create_decompress(&info);
    decoder->created = true;

    // libjpeg's memory source reports the end of the data as a premature end of file, a warning
    // and so an error here.
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char *>(data.constData()),
                 static_cast<unsigned long>(data.size()));
    decoder->progress.progress_monitor = CheckProgress;
    info.progress = &decoder->progress;

    jpeg_read_header(&info, TRUE);
    info.out_color_space = Rgb32Layout;

    // A header may claim any size up to 65,500 squared; no picture of ours comes near this.
    // Checked before decoding starts: a progressive picture gets buffers for all of its claimed
    // size there, gigabytes for a few bytes of header.
    jpeg_calc_output_dimensions(&info);
    constexpr unsigned long long MaxPixels = 1ull << 26;
    if (static_cast<unsigned long long>(info.output_width) * info.output_height > MaxPixels)
        throw Error("Picture too large");
    jpeg_start_decompress(&info);
    *image = QImage(static_cast<int>(info.output_width), static_cast<int>(info.output_height),
                    QImage::Format_RGB32);
    image->fill(Qt::white);
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = image->scanLine(static_cast<int>(info.output_scanline));
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    return std::move(*image);
}

} // namespace platform

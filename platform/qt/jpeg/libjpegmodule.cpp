// The picture decoder on libjpeg, in a module of its own.

#include "platform/qt/jpeg/module.h"

#include <csetjmp>
#include <cstdio>
#include <jpeglib.h>
#include <memory>

namespace {

// libjpeg reports a fatal error by calling error_exit, which must not return: it jumps back to
// Decode, which returns the message. Warnings (corrupt data, a premature end) count as errors
// too: a picture that decodes with warnings is not the picture that was stored.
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

[[noreturn]] void Fail(Decoder &decoder)
{
    std::longjmp(decoder.failed, 1);
}

void ErrorExit(j_common_ptr info)
{
    Decoder &decoder = Of(info);
    info->err->format_message(info, decoder.message);
    Fail(decoder);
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
    Fail(decoder);
}

constexpr J_COLOR_SPACE Rgb32Layout =
    __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__ ? JCS_EXT_BGRX : JCS_EXT_XRGB;

bool Decode(const unsigned char *data, std::size_t size, const PlimsmsJpegTarget *target,
            char *message, std::size_t messageSize)
{
    // Heap-held, so nothing that changes between setjmp and longjmp lives in this frame.
    const auto decoder = std::make_unique<Decoder>();
    jpeg_decompress_struct &info = decoder->info;
    if (setjmp(decoder->failed)) {
        std::snprintf(message, messageSize, "%s", decoder->message);
        return false;
    }
    // The memory source refuses an empty buffer with a message about buffers, not pictures.
    if (size == 0) {
        std::snprintf(decoder->message, sizeof decoder->message, "Picture is empty");
        Fail(*decoder);
    }

    info.err = jpeg_std_error(&decoder->errors);
    decoder->errors.error_exit = ErrorExit;
    decoder->errors.emit_message = EmitMessage;
    info.client_data = decoder.get();
    jpeg_create_decompress(&info);
    decoder->created = true;

    // libjpeg's memory source reports the end of the data as a premature end of file, a warning
    // and so an error here.
    jpeg_mem_src(&info, data, static_cast<unsigned long>(size));
    decoder->progress.progress_monitor = CheckProgress;
    info.progress = &decoder->progress;

    jpeg_read_header(&info, TRUE);
    info.out_color_space = Rgb32Layout;

    // A header may claim any size up to 65,500 squared; no picture of ours comes near this.
    // Checked before decoding starts: a progressive picture gets buffers for all of its claimed
    // size there, gigabytes for a few bytes of header.
    jpeg_calc_output_dimensions(&info);
    constexpr unsigned long long MaxPixels = 1ull << 26;
    if (static_cast<unsigned long long>(info.output_width) * info.output_height > MaxPixels) {
        std::snprintf(decoder->message, sizeof decoder->message, "Picture too large");
        Fail(*decoder);
    }
    jpeg_start_decompress(&info);
    std::size_t stride = 0;
    unsigned char *const rows =
        target->Rows(target->context, info.output_width, info.output_height, &stride);
    if (!rows) {
        std::snprintf(decoder->message, sizeof decoder->message, "Picture too large");
        Fail(*decoder);
    }
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = rows + stride * info.output_scanline;
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    return true;
}

constexpr PlimsmsJpegDecoder Module{PlimsmsJpegDecoderVersion, Decode};

} // namespace

extern "C" __attribute__((visibility("default"))) const PlimsmsJpegDecoder *plimsms_jpeg_decoder()
{
    return &Module;
}

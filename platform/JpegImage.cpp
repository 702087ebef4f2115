// JPEG decoding from memory with libjpeg-turbo.
//
// libjpeg reports a fatal error through error_exit, whose default prints the
// message and ends the process; ours jumps back with longjmp instead. A
// longjmp that skips a destructor is undefined behaviour, so the two
// functions that call setjmp hold only plain locals, and everything with a
// destructor (the QImage, the guard that destroys the decompressor) lives in
// DecodeJpeg, which calls them and which no jump ever leaves.
#include "platform/JpegImage.h"

#include <csetjmp>
#include <cstddef>
#include <cstdio> // jpeglib.h uses FILE and size_t without declaring them

#include <jpeglib.h>

namespace kelvane {
namespace {

// The pictures of the window are a few hundred pixels wide; anything far
// beyond that is a corrupt or hostile header, refused before libjpeg sizes
// its buffers from it.
constexpr JDIMENSION kMaxSide = 8192;
constexpr std::size_t kMaxInputBytes = std::size_t{64} << 20;
constexpr long kMaxLibjpegMemory = 256L << 20;

// The decompressor and its error manager. It lives in DecodeJpeg's frame, not
// in the frames that call setjmp, so its contents stay well defined after a
// jump (only the automatic objects of the setjmp caller become indeterminate).
struct Decoder {
    jpeg_decompress_struct info;
    jpeg_error_mgr error;
    std::jmp_buf jump;
};

extern "C" {

[[noreturn]] static void JumpBackOnError(j_common_ptr info)
{
    std::longjmp(static_cast<Decoder*>(info->client_data)->jump, 1);
}

// Warnings and trace messages would go to stderr; warnings are still counted
// in num_warnings by libjpeg's own emit_message.
static void DiscardMessage(j_common_ptr) {}

} // extern "C"

// Destroys the decompressor whichever way DecodeJpeg returns. On a decoder
// that was never created, info.mem is still null and this does nothing.
struct DestroyOnReturn {
    jpeg_decompress_struct& info;
    ~DestroyOnReturn() { jpeg_destroy_decompress(&info); }
};

// Creates the decompressor, reads the header and starts decompression to
// 8-bit RGB. Only plain locals here: libjpeg may jump back to the setjmp.
bool StartDecoding(Decoder& d, std::span<const unsigned char> bytes) noexcept
{
    if (setjmp(d.jump) != 0)
        return false;
    jpeg_CreateDecompress(&d.info, JPEG_LIB_VERSION, sizeof d.info);
    d.info.mem->max_memory_to_use = kMaxLibjpegMemory;
    jpeg_mem_src(&d.info, bytes.data(), static_cast<unsigned long>(bytes.size()));
    if (jpeg_read_header(&d.info, TRUE) != JPEG_HEADER_OK)
        return false;
    if (d.info.image_width > kMaxSide || d.info.image_height > kMaxSide)
        return false;
    // Greyscale is expanded; CMYK has no conversion to RGB and fails in
    // jpeg_start_decompress.
    d.info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&d.info);
    return d.info.output_components == 3 && d.info.output_width > 0 && d.info.output_height > 0
        && d.info.output_width <= kMaxSide && d.info.output_height <= kMaxSide;
}

// Decodes every row into `image`, already made at the output size, and reads
// on to the end of the stream. Only plain locals here, as above.
bool ReadRows(Decoder& d, QImage& image) noexcept
{
    if (setjmp(d.jump) != 0)
        return false;
    while (d.info.output_scanline < d.info.output_height) {
        // Row by row through scanLine: a QImage row is padded to 4 bytes,
        // so rows of 3 * width bytes are not contiguous.
        JSAMPROW row = image.scanLine(static_cast<int>(d.info.output_scanline));
        if (jpeg_read_scanlines(&d.info, &row, 1) != 1)
            return false;
    }
    // Reads up to the EOI marker: a stream that ends early is only found here.
    jpeg_finish_decompress(&d.info);
    // A truncated or corrupt stream "succeeds" with warnings and a partly
    // grey picture; we want none of that.
    return d.error.num_warnings == 0;
}

} // namespace

QImage DecodeJpeg(std::span<const unsigned char> bytes) noexcept
{
    if (bytes.empty() || bytes.size() > kMaxInputBytes)
        return {};

    Decoder d{}; // zeroed: info.mem stays null until the decompressor exists
    d.info.err = jpeg_std_error(&d.error);
    d.error.error_exit = JumpBackOnError;
    d.error.output_message = DiscardMessage;
    d.info.client_data = &d;
    const DestroyOnReturn destroy{d.info};

    if (!StartDecoding(d, bytes))
        return {};
    // Made here, between the two setjmp functions: a jump over a live QImage
    // would skip its destructor. Until ReadRows arms it again the jump buffer
    // is stale, so libjpeg is not called here (jpeg_destroy_decompress, run
    // on return, reports no errors).
    QImage image(static_cast<int>(d.info.output_width), static_cast<int>(d.info.output_height),
                 QImage::Format_RGB888);
    if (image.isNull() || !ReadRows(d, image))
        return {};
    return image;
}

} // namespace kelvane

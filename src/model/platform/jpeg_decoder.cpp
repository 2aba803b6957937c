// libjpeg with an error manager that returns through setjmp/longjmp instead of exiting.
#include "platform/jpeg_decoder.h"

#include <algorithm>

#include "platform/files.h"

#include <csetjmp>
#include <cstdio>
#include <jpeglib.h>

namespace tavuri {
namespace {

// Base must come first. The library only hands back a jpeg_error_mgr pointer, and ErrorExit turns
// it into this struct. Message holds the text formatted before the jump.
struct ErrorManager {
    jpeg_error_mgr Base;
    std::jmp_buf Jump;
    char Message[JMSG_LENGTH_MAX];
};

// Only plain data lives in the frames that longjmp crosses.
void ErrorExit(j_common_ptr info) {
    auto* manager = reinterpret_cast<ErrorManager*>(info->err);
    (*info->err->format_message)(info, manager->Message);
    // This jumps to the setjmp in ReadHeader or ReadPixels, whichever armed Jump last. The library
    // must not regain control after error_exit.
    std::longjmp(manager->Jump, 1);
}

// Level -1 is a warning about damaged data (the library would carry on and paint grey).
void EmitMessage(j_common_ptr info, int level) {
    // Trace and information messages (level 0 and above) are dropped, so nothing is printed.
    if (level < 0) ErrorExit(info);
}

bool ReadHeader(jpeg_decompress_struct* info, ErrorManager* manager, const std::uint8_t* data,
                std::size_t size) {
    // Each function arms Jump in its own frame, because a jump must land in a frame that has not
    // yet returned. Any error in the two calls below returns false here.
    if (setjmp(manager->Jump)) return false;
    jpeg_mem_src(info, data, static_cast<unsigned long>(size));
    // TRUE makes a stream that holds only tables an error rather than a success without a picture.
    jpeg_read_header(info, TRUE);
    return true;
}

enum class PixelsRead { Done, LibraryError, WrongShape };

// Fills pixels with width x height x 3 bytes, the size the header announced. The buffer grows
// with the rows really decoded: a tiny file whose header claims a huge picture fails after a
// few rows instead of first clearing a hundred megabytes.
PixelsRead ReadPixels(jpeg_decompress_struct* info, ErrorManager* manager,
                      std::vector<std::uint8_t>& pixels, JDIMENSION width, JDIMENSION height) {
    if (setjmp(manager->Jump)) return PixelsRead::LibraryError;
    jpeg_start_decompress(info);
    // The stride below comes from these values, so output of a different size or number of
    // channels would write rows past the buffer.
    if (info->output_width != width || info->output_height != height ||
        info->output_components != 3) {
        return PixelsRead::WrongShape;
    }
    const std::size_t stride = std::size_t(info->output_width) * 3;
    const std::size_t total = stride * info->output_height;
    while (info->output_scanline < info->output_height) {
        const std::size_t needed = stride * (info->output_scanline + 1);
        if (pixels.size() < needed)
            pixels.resize(std::min(total, std::max(needed, pixels.size() * 2)));
        JSAMPROW row = pixels.data() + stride * info->output_scanline;
        // With data from memory, a call that returns no row is turned into a library error so the
        // caller still gets a message.
        if (jpeg_read_scanlines(info, &row, 1) != 1)
            ErrorExit(reinterpret_cast<j_common_ptr>(info));
    }
    // Errors raised while finishing also land at this frame's setjmp.
    jpeg_finish_decompress(info);
    return PixelsRead::Done;
}

const char* ColourSpaceName(J_COLOR_SPACE space) {
    switch (space) {
    case JCS_CMYK:
        return "CMYK";
    case JCS_YCCK:
        return "YCCK";
    default:
        return "unknown";
    }
}

// Owns the library's decompressor so that every way out releases it.
class Decompressor {
public:
    // The error manager is set first because jpeg_create_decompress reports its own failures
    // through info_.err.
    Decompressor() {
        info_.err = jpeg_std_error(&manager_.Base);
        manager_.Base.error_exit = ErrorExit;
        manager_.Base.emit_message = EmitMessage;
        manager_.Message[0] = '\0';
        jpeg_create_decompress(&info_);
    }
    // Every jump lands in ReadHeader or ReadPixels, which DecodeJpeg called, so DecodeJpeg's frame
    // survives and this destructor runs on each return.
    ~Decompressor() { jpeg_destroy_decompress(&info_); }
    Decompressor(const Decompressor&) = delete;
    Decompressor& operator=(const Decompressor&) = delete;

    jpeg_decompress_struct* Info() { return &info_; }
    ErrorManager* Manager() { return &manager_; }
    std::string Message() const { return manager_.Message; }

private:
    ErrorManager manager_;
    jpeg_decompress_struct info_;
};

std::optional<RgbPicture> Fail(std::string* error, std::string message) {
    if (error) *error = std::move(message);
    return std::nullopt;
}

} // namespace

std::optional<RgbPicture> DecodeJpeg(const std::uint8_t* data, std::size_t size,
                                     std::string* error) {
    if (data == nullptr || size == 0) return Fail(error, "Empty JPEG file");
    Decompressor decompressor;
    jpeg_decompress_struct* info = decompressor.Info();
    if (!ReadHeader(info, decompressor.Manager(), data, size)) {
        return Fail(error, decompressor.Message());
    }
    // The product is taken in 64 bits, which two 32-bit dimensions cannot overflow. Example: 10000
    // x 8000 is 80000000, above the 67108864 limit, so it is refused.
    const std::int64_t pixels = std::int64_t(info->image_width) * info->image_height;
    if (pixels > MaxJpegPixels) {
        return Fail(error, "JPEG picture too large (" + std::to_string(info->image_width) + " x " +
                               std::to_string(info->image_height) + ")");
    }
    // This is the colour space the header declares, tested before any pixel is decoded.
    switch (info->jpeg_color_space) {
    case JCS_GRAYSCALE:
    case JCS_YCbCr:
    case JCS_RGB:
        break;
    default:
        return Fail(error, std::string("Unsupported JPEG colour space (") +
                               ColourSpaceName(info->jpeg_color_space) + ")");
    }
    // RGB output at full scale (1/1) makes the output dimensions match the header's, which
    // ReadPixels checks.
    info->out_color_space = JCS_RGB;
    info->scale_num = 1;
    info->scale_denom = 1;
    RgbPicture picture;
    picture.Width = int(info->image_width);
    picture.Height = int(info->image_height);
    switch (ReadPixels(info, decompressor.Manager(), picture.Pixels, info->image_width,
                       info->image_height)) {
    case PixelsRead::Done:
        return picture;
    case PixelsRead::LibraryError:
        return Fail(error, decompressor.Message());
    case PixelsRead::WrongShape:
        break;
    }
    return Fail(error, "Unexpected JPEG output size");
}

std::optional<RgbPicture> DecodeJpegFile(const std::string& path, std::string* error) {
    // The read uses ReadWholeFile's default limit, PictureFileLimit.
    const auto bytes = ReadWholeFile(path);
    // Only the path is reported; the reason the read failed is not part of the message.
    if (!bytes) return Fail(error, "Cannot read " + path);
    return DecodeJpeg(reinterpret_cast<const std::uint8_t*>(bytes->data()), bytes->size(), error);
}

} // namespace tavuri

// libFuzzer target: any bytes through the JPEG decoder give a picture or an error, never a
// crash, and a picture always has the size it claims.
#include "fuzz_scratch.h"
#include "platform/jpeg_decoder.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string error;
    const auto picture = tavuri::DecodeJpeg(data, size, &error);
    tavuri::fuzz::Reached();
    if (picture) {
        if (picture->Width < 1 || picture->Height < 1 ||
            picture->Pixels.size() != std::size_t(picture->Width) * picture->Height * 3 ||
            std::int64_t(picture->Width) * picture->Height > tavuri::MaxJpegPixels) {
            __builtin_trap();
        }
    } else if (error.empty()) {
        __builtin_trap(); // a failure must say why
    }
    return 0;
}

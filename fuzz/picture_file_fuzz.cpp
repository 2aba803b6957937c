// libFuzzer target: any bytes in a background or tileset picture file (named .jpg or .bmp by
// the first byte) give a picture or a message, never a crash, and a picture fits a background.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz_scratch.h"
#include "presentation/background.h"
#include "presentation/picture_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::uint8_t choice = size > 0 ? data[0] : 0;
    const std::string bytes =
        size > 0 ? std::string(reinterpret_cast<const char*>(data) + 1, size - 1) : std::string();
    const std::string path =
        tavuri::fuzz::ScratchFile((choice & 1) != 0 ? "picture.jpg" : "picture.bmp", bytes);
    std::string error;
    const QImage picture = tavuri::LoadPictureFile(path, &error);
    tavuri::fuzz::ReachedFile();
    if (picture.isNull()) {
        if (error.empty()) __builtin_trap(); // a failure must say why
        return 0;
    }
    if (std::int64_t(picture.width()) * picture.height() > 4 * 1024 * 1024) return 0;
    const QSize target(1 + (choice >> 4) * 20, 1 + ((choice >> 1) & 7) * 30);
    const QImage fitted = tavuri::FitBackground(picture, target, (choice & 0x10) != 0);
    if (fitted.size() != target) __builtin_trap();
    return 0;
}

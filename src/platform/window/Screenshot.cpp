#include "platform/window/Screenshot.h"

#include <epoxy/gl.h>

#include <string>
#include <vector>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

#include "platform/log/Log.h"
#include "platform/storage/Files.h"

namespace Platform {

bool WriteFramebufferPng(const std::string& path, int width, int height) {
    if (width <= 0 || height <= 0) return false;
    std::vector<unsigned char> pixels(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // GL rows start at the bottom; PNG rows at the top.
    stbi_flip_vertically_on_write(1);
    // Encoded in memory and written by us: the library's own file writing never reports a failed
    // write (a full disk), which would leave a broken picture reported as written.
    std::string png;
    const auto append = [](void* context, void* data, int size) {
        static_cast<std::string*>(context)->append(static_cast<const char*>(data), static_cast<size_t>(size));
    };
    if (!stbi_write_png_to_func(append, &png, width, height, 4, pixels.data(), width * 4) || !Files::WriteSynced(path, png)) {
        Log::Error("[Screenshot] cannot write " + path);
        return false;
    }
    Log::Info("[Screenshot] wrote " + path);
    return true;
}

}  // namespace Platform

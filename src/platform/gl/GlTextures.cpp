/*
 * Supplies GL texture ids for named sprites and for textures held in memory, uploading them on
 * first use. Sprites are cached by name and come from a PNG in the sprite folder or, failing that,
 * from SpriteArt; in-memory textures are cached by id and uploaded again when their version
 * changes. Names that give no picture resolve to a shared white pixel, so callers get a drawable
 * id either way. The returned ids stay owned here and must not be deleted by callers.
 */
#include "platform/gl/GlTextures.h"

#include <cmath>
#include <cstdlib>
#include <vector>

#include "platform/graphics/SpriteArt.h"
#include "platform/log/Log.h"

// The library's own code is not held to our warning flags; static keeps its symbols in this file.
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Weverything"
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <stb/stb_image.h>
#pragma clang diagnostic pop

namespace Platform {
namespace {

std::filesystem::path DefaultSpriteDirectory() {
    // A variable that is set but empty counts as unset.
    if (const char* env = std::getenv("LC_ASSETS"); env && *env) return std::filesystem::path(env) / "sprites";
    return std::filesystem::path("assets") / "sprites";
}

// A sprite name is a file name below the sprite folder, never a way out of it.
bool IsSafeSpriteName(std::string_view name) {
    const std::filesystem::path p{std::string(name)};
    // A root name is checked separately because a Windows path such as "C:x" is not absolute, yet
    // would replace the sprite folder when joined to it.
    if (p.is_absolute() || p.has_root_name()) return false;
    for (const auto& part : p)
        if (part == "..") return false;
    return true;
}

}  // namespace

GlTextures::GlTextures() : _spriteDir(DefaultSpriteDirectory()) {
    const unsigned char white[4] = {255, 255, 255, 255};
    _white = Create(1, 1, white, false);
    // A round dot with a soft edge, for particles that bring no texture of their own.
    constexpr int n = 32;
    // Starts as opaque white and has just its alpha rewritten, so filtering at the rim does not
    // blend in a dark colour.
    std::vector<unsigned char> dot(n * n * 4, 255);
    for (int y = 0; y < n; ++y) {
        for (int x = 0; x < n; ++x) {
            const float dx = (static_cast<float>(x) + 0.5f) / n * 2 - 1, dy = (static_cast<float>(y) + 0.5f) / n * 2 - 1;
            // The distance is 0 at the centre and 1 at the rim. Alpha stays full out to two thirds
            // and then falls evenly: at 0.9 it is (1 - 0.9) × 3 = 0.3. Corners lie beyond 1 and
            // are clamped to zero.
            const float a = Mathf::Clamp01((1 - std::sqrt(dx * dx + dy * dy)) * 3);
            dot[static_cast<size_t>((y * n + x) * 4 + 3)] = static_cast<unsigned char>(a * 255);
        }
    }
    _dot = Create(n, n, dot.data(), true);
}

GlTextures::~GlTextures() {
    ForgetSprites();
    for (auto& [id, u] : _memory) glDeleteTextures(1, &u.id);
    glDeleteTextures(1, &_white);
    glDeleteTextures(1, &_dot);
}

GLuint GlTextures::Create(int width, int height, const unsigned char* rgba, bool filtered) {
    GLuint id = 0;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    // Rows are tightly packed; a larger alignment left by another upload could make GL skip bytes
    // between them.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    // The default minifying filter expects mipmaps. With just level 0 uploaded, the texture would
    // be incomplete and not sample properly, so a plain filter is set in both cases.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filtered ? GL_LINEAR : GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filtered ? GL_LINEAR : GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return id;
}

void GlTextures::ForgetSprites() {
    for (auto& [name, id] : _sprites)
        if (id) glDeleteTextures(1, &id);
    _sprites.clear();
}

void GlTextures::SetSpriteDirectory(std::filesystem::path dir) {
    // Cached pictures belong to the old folder, so they go before the switch. Sprite ids handed
    // out earlier are dead after this call.
    ForgetSprites();
    _spriteDir = std::move(dir);
}

GLuint GlTextures::Sprite(std::string_view name) {
    if (name.empty()) return _white;
    auto it = _sprites.find(std::string(name));
    if (it != _sprites.end()) return it->second ? it->second : _white;
    // Zero is cached for a name that fails, so the search and its log message are not repeated
    // until the sprites are forgotten.
    GLuint id = 0;
    if (!IsSafeSpriteName(name)) {
        Log::Error("[GlRenderer] sprite name \"" + std::string(name) + "\" leaves the sprite folder, drawn white");
    } else {
        const std::filesystem::path file = _spriteDir / (std::string(name) + ".png");
        std::error_code ec;
        // The error code overload makes a file system failure count as a missing file instead of
        // throwing.
        if (!std::filesystem::is_regular_file(file, ec)) {
            if (const std::optional<SpriteImage> painted = SpriteArt::Paint(name))
                id = Create(painted->width, painted->height, painted->rgba.data(), true);
            else Log::Warning("[GlRenderer] no sprite file " + file.string() + ", drawn white");
        } else {
            int w = 0, h = 0, channels = 0;
            stbi_set_flip_vertically_on_load(1);  // GL rows start at the bottom
            // Asks for four channels whatever the file holds, to match the RGBA upload in Create.
            unsigned char* pixels = stbi_load(file.string().c_str(), &w, &h, &channels, 4);
            if (!pixels) {
                Log::Error("[GlRenderer] cannot read sprite " + file.string() + ": " + stbi_failure_reason());
            } else {
                id = Create(w, h, pixels, true);
                stbi_image_free(pixels);
            }
        }
    }
    _sprites.emplace(std::string(name), id);
    return id ? id : _white;
}

GLuint GlTextures::Of(const std::shared_ptr<Texture>& texture, GLuint fallback) {
    if (!texture) return fallback;
    // A texture without pixels stands for the sprite of its name; with no name either, the
    // caller's fallback is used.
    if (!texture->HasPixels()) return texture->Name().empty() ? fallback : Sprite(texture->Name());
    Uploaded& u = _memory[texture->Id()];
    // Unchanged textures return their existing upload. On a change the old GL texture is replaced,
    // so an id from an earlier call should not be kept across frames.
    if (u.version != texture->Version()) {
        if (u.id) glDeleteTextures(1, &u.id);
        u.id = Create(texture->Width(), texture->Height(), texture->Pixels().data(), texture->Filtered());
        u.version = texture->Version();
        // Held weakly, so the cache does not keep the texture alive and Collect can tell when its
        // last owner has gone.
        u.texture = texture;
    }
    return u.id;
}

void GlTextures::Collect() {
    for (auto it = _memory.begin(); it != _memory.end();) {
        if (it->second.texture.expired()) {
            glDeleteTextures(1, &it->second.id);
            // erase returns the following entry, so the iterator is advanced in the other branch
            // alone.
            it = _memory.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace Platform

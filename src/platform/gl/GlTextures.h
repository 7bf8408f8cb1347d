#pragma once
// Textures on the GPU: a white one (for "no texture"), a soft dot (particles without a texture),
// sprites loaded by name from the sprite folder, and textures made in memory.
#include <epoxy/gl.h>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/graphics/Texture.h"

namespace Platform {

class GlTextures {
public:
    GlTextures();
    ~GlTextures();
    GlTextures(const GlTextures&) = delete;
    GlTextures& operator=(const GlTextures&) = delete;

    // Where "<name>.png" sprites are read from. Changing it forgets the sprites already loaded.
    void SetSpriteDirectory(std::filesystem::path dir);
    const std::filesystem::path& SpriteDirectory() const { return _spriteDir; }

    GLuint White() const { return _white; }
    GLuint Dot() const { return _dot; }
    // The sprite's texture: its file, else the sprite painted in code of that name (SpriteArt);
    // white when the name is empty, there is neither or the file is unreadable (a missing one is
    // reported once as a warning, a bad file as an error, each naming the file).
    GLuint Sprite(std::string_view name);
    // In-memory pixels when it has them, else the sprite of its name; `fallback` for none.
    GLuint Of(const std::shared_ptr<Texture>& texture, GLuint fallback);
    // Frees the uploads of in-memory textures that no longer exist.
    void Collect();

    static GLuint Create(int width, int height, const unsigned char* rgba, bool filtered);

private:
    struct Uploaded {
        GLuint id = 0;
        uint64_t version = 0;
        std::weak_ptr<Texture> texture;
    };
    void ForgetSprites();

    std::filesystem::path _spriteDir;
    GLuint _white = 0;
    GLuint _dot = 0;
    std::unordered_map<std::string, GLuint> _sprites;  // 0: none, drawn white
    std::unordered_map<uint64_t, Uploaded> _memory;
};

}  // namespace Platform

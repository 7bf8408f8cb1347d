/*
 * Loads the core scene before each test and hangs four pieces under a sprite's root. Each piece
 * has a child object of its own, so a sprite can switch pieces on and off one by one.
 */
#include "presentation/SpriteFixture.h"

namespace Core::Testing {

using Platform::Color;
using Platform::SceneObject;

void SpriteFixture::SetUp() {
    Build();
    LoadToEnd();
}

void SpriteFixture::AddPieces(BaseSprite& sprite) {
    Platform::Transform& root = sprite.Tf();
    // Starting at alpha 0.5 tells scaling from setting: SetAlpha(0.5) must give 0.25 here.
    sprite.allSpriteRendererFront = {
        &SceneObject::Create("Front", &root).AddComponent<Platform::SpriteRenderer>("", Color{1, 0, 0, 0.5f})};
    sprite.allSpriteRendererBack = {
        &SceneObject::Create("Back", &root).AddComponent<Platform::SpriteRenderer>("", Color{0, 1, 0, 1})};
    sprite.allText = {&SceneObject::Create("Text", &root).AddComponent<Platform::WorldText>("7", 0.5f, Color{0, 0, 1, 1})};
    sprite.allParticleSystem = {&SceneObject::Create("Sparks", &root).AddComponent<Platform::ParticleSystem>(uint64_t{7})};
}

}  // namespace Core::Testing

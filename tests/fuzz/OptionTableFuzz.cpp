// The option table, read into an options object on a headless engine.
#include "FuzzInput.h"
#include "frame/Options.h"
#include "frame/OptionsFile.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Objects.h"

static const Fuzz::ScratchFile* g_file = nullptr;
static Core::Options* g_options = nullptr;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Fuzz::QuietLog();
    static const Fuzz::ScratchFile file("options.json");
    // Never destroyed: the engine's teardown at exit would outlive the statics it needs.
    static Platform::Engine* engine = new Platform::Engine;
    (void)engine;
    g_file = &file;
    g_options = &Platform::SceneObject::Create("Options").AddComponent<Core::Options>();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    (void)Core::OptionsFile::Load(g_file->With(Fuzz::Text(data, size)), *g_options);
    return 0;
}

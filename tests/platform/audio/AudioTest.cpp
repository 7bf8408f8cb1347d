/*
 * Checks sound from the file to the mixed output: WAV bytes are decoded into clips, and a source
 * then plays a clip through the server into a device that records the samples. The fixture
 * provides the listener, the speaker object and a clip of constant level, so any recorded sample
 * shows the product of the volumes at work. Time advances by engine frames of 1/60 s, and the 0.1
 * s clip ends after about six of them. Tests clear the recording before a step when they need
 * samples from that step alone.
 */
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioServer.h"
#include "platform/audio/AudioSource.h"
#include "platform/support/EngineFixture.h"

namespace Platform::Testing {
namespace {

// Builds a WAV file in memory: 12 bytes of RIFF header, 24 of format chunk, 8 of data header, then
// the samples from byte 44 on. The size after "RIFF" counts what follows it, not the first 8
// bytes.
std::string Wav16(const std::vector<int16_t>& samples, int rate, int channels) {
    // WAV numbers are little-endian, so the low byte comes first: 22050 is 0x5622 and is written
    // as 0x22, 0x56.
    auto u32 = [](uint32_t v) { return std::string{char(v), char(v >> 8), char(v >> 16), char(v >> 24)}; };
    auto u16 = [](uint16_t v) { return std::string{char(v), char(v >> 8)}; };
    std::string data;
    for (int16_t s : samples) data += u16(static_cast<uint16_t>(s));
    std::string fmt = u16(1) + u16(static_cast<uint16_t>(channels)) + u32(static_cast<uint32_t>(rate)) +
                      u32(static_cast<uint32_t>(rate * channels * 2)) + u16(static_cast<uint16_t>(channels * 2)) + u16(16);
    std::string body = "WAVE" + std::string("fmt ") + u32(16) + fmt + "data" + u32(static_cast<uint32_t>(data.size())) + data;
    return "RIFF" + u32(static_cast<uint32_t>(body.size())) + body;
}

TEST(WavTest, DecodesPcmAndRefusesBadFilesWithTheirName) {
    std::string err;
    auto clip = AudioClip::FromWavBytes("beep.wav", Wav16({0, 16384, -32768}, 22050, 1), err);
    ASSERT_TRUE(clip) << err;
    EXPECT_EQ(clip->SampleRate(), 22050);
    EXPECT_EQ(clip->Frames(), 3u);
    // 16-bit samples are divided by 32768, so 16384 gives 0.5 and -32768 gives exactly -1.
    EXPECT_FLOAT_EQ(clip->Sample(1, 0), 0.5f);
    EXPECT_FLOAT_EQ(clip->Sample(2, 0), -1.0f);
    // The two cut files come from a 48-byte one. At 46 bytes the data chunk announces 4 bytes but
    // has 2. At 40 bytes the text ends right after the word "data", without a size, so no chunk is
    // found at all.
    struct Bad {
        std::string bytes;
        std::string message;
    } bad[] = {
        {"hello", "beep.wav: not a RIFF/WAVE file"},
        {Wav16({1, 2}, 22050, 3), "beep.wav: only mono and stereo"},
        {Wav16({1, 2}, 22050, 1).substr(0, 46), "beep.wav: chunk \"data\" runs past the end"},
        {Wav16({1, 2}, 22050, 1).substr(0, 40), "beep.wav: no data chunk"},
    };
    for (auto& b : bad) {
        EXPECT_FALSE(AudioClip::FromWavBytes("beep.wav", b.bytes, err));
        EXPECT_EQ(err.rfind(b.message, 0), 0u) << "got: " << err;
    }
}

class AudioPlayback : public EngineFixture {
protected:
    AudioServer& server = AudioServer::Of(engine);
    CaptureAudioDevice* capture = nullptr;
    SceneObject* ears = nullptr;
    SceneObject& object = SceneObject::Create("Speaker");
    AudioSource& source = object.AddComponent<AudioSource>();

    void SetUp() override {
        auto dev = std::make_unique<CaptureAudioDevice>();
        // The pointer is taken before the move, which leaves dev empty. From then on the server
        // owns the device, and capture is valid only as long as the server keeps it.
        capture = dev.get();
        server.SetDevice(std::move(dev));
        ears = &SceneObject::Create("Ears");
        ears->AddComponent<AudioListener>();
        // A constant clip of 0.5 lasting 0.1 s at the device rate.
        source.clip = std::make_shared<AudioClip>("dc", 48000, 1, std::vector<float>(4800, 0.5f));
    }
};

TEST_F(AudioPlayback, PlayRestartsAndEndsAfterTheClip) {
    source.Play();
    engine.RunFrames(3);  // 0.05 s
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_GT(source.PlaybackTime(), 0.04f);
    // Play on a source that is already playing starts it again from 0 at once, without waiting for
    // a frame.
    source.Play();
    EXPECT_EQ(source.PlaybackTime(), 0.0f);
    // 7 frames are about 0.117 s, just over the clip's 0.1 s.
    engine.RunFrames(7);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(server.PlayingCount(), 0u);
}

TEST_F(AudioPlayback, VolumeAndExposedMixerLevelScaleTheMix) {
    server.Mixer().Expose("volumeSFX", "SFX");
    // The parameter is in decibels: 10^(-6.0206 / 20) is about 0.5. With the clip's level and the
    // source's volume the mix is 0.5 * 0.5 * 0.5 = 0.125.
    EXPECT_TRUE(server.Mixer().SetFloat("volumeSFX", -6.0206f));  // half
    EXPECT_FALSE(server.Mixer().SetFloat("noSuchParameter", 0));
    source.volume = 0.5f;
    source.Play();
    engine.Step();
    ASSERT_FALSE(capture->samples.empty());
    EXPECT_NEAR(capture->samples[10], 0.5f * 0.5f * 0.5f, 1e-3f);
}

TEST_F(AudioPlayback, WithoutAnActiveListenerTheMixIsSilent) {
    ears->SetActive(false);
    source.Play();
    engine.Step();
    // Without a listener the device still receives samples, all silent. A paused server, tested
    // below, delivers none.
    ASSERT_FALSE(capture->samples.empty());
    EXPECT_EQ(capture->samples[10], 0.0f);
    ears->SetActive(true);
    // Drops the silent samples, so that index 10 belongs to the step with the listener active
    // again.
    capture->samples.clear();
    engine.Step();
    EXPECT_NEAR(capture->samples[10], 0.5f, 1e-3f);
}

// In the background nothing is mixed and the clip does not advance: it goes on where it was.
TEST_F(AudioPlayback, APausedServerHoldsEverySourceWhereItWas) {
    source.Play();
    engine.RunFrames(2);
    const float at = source.PlaybackTime();
    server.SetPaused(true);
    capture->samples.clear();
    engine.RunFrames(10);  // longer than the clip
    EXPECT_TRUE(capture->samples.empty());
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_EQ(source.PlaybackTime(), at);
    server.SetPaused(false);
    engine.Step();
    EXPECT_GT(source.PlaybackTime(), at);
    ASSERT_FALSE(capture->samples.empty());
    EXPECT_NEAR(capture->samples[10], 0.5f, 1e-3f);
}

TEST_F(AudioPlayback, PitchShortensTheClipAndDeactivationStopsIt) {
    source.pitch = 2;
    source.Play();
    engine.RunFrames(4);  // 0.066 s of real time covers 0.133 s of clip
    EXPECT_FALSE(source.IsPlaying());
    // Looping at double pitch, 20 frames cover about 0.67 s of clip, more than six passes, so only
    // the deactivation below can end it.
    source.loop = true;
    source.Play();
    engine.RunFrames(20);
    EXPECT_TRUE(source.IsPlaying());
    object.SetActive(false);
    EXPECT_FALSE(source.IsPlaying());
}

}  // namespace
}  // namespace Platform::Testing

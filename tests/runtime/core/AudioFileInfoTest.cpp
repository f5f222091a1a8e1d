#include "runtime/core/AudioFileInfo.h"

#include <gtest/gtest.h>

#include "support/AudioFiles.h"

namespace {

using rt::AudioFileInfo;
using namespace testing_support;

TEST(AudioFileInfo, ReadsFormatAndLengthFromTheHeader) {
    auto wav = AudioFileInfo::Read(MakeWav(0.5, 22050, 2));
    ASSERT_TRUE(wav);
    EXPECT_EQ(wav->format, AudioFileInfo::Format::Wav);
    EXPECT_EQ(wav->channels, 2);
    EXPECT_EQ(wav->sampleRate, 22050);
    EXPECT_DOUBLE_EQ(wav->lengthSeconds, 0.5);

    // A data size larger than the file counts only what is there.
    auto oversized = AudioFileInfo::Read(MakeWav(0.25, 8000, 1, 1000000));
    ASSERT_TRUE(oversized);
    EXPECT_DOUBLE_EQ(oversized->lengthSeconds, 0.25);

    auto ogg = AudioFileInfo::Read(MakeOggVorbisHeaders(44100, 2, 88200));
    ASSERT_TRUE(ogg);
    EXPECT_EQ(ogg->format, AudioFileInfo::Format::OggVorbis);
    EXPECT_EQ(ogg->channels, 2);
    EXPECT_DOUBLE_EQ(ogg->lengthSeconds, 2.0);
}

TEST(AudioFileInfo, RejectsFilesThatAreNotSound) {
    std::vector<uint8_t> wav = MakeWav(0.1);
    std::vector<uint8_t> noData(wav.begin(), wav.begin() + 36);
    std::vector<uint8_t> cutFormat(wav.begin(), wav.begin() + 20);
    std::vector<uint8_t> zeroRate = wav;
    zeroRate[24] = zeroRate[25] = zeroRate[26] = zeroRate[27] = 0;
    std::vector<uint8_t> onePage = MakeOggVorbisHeaders(44100, 2, 10);
    onePage.resize(58);
    std::vector<uint8_t> notVorbis = MakeOggVorbisHeaders(44100, 2, 10);
    notVorbis[29] = 'X';
    for (const auto& bytes : {std::vector<uint8_t>{}, std::vector<uint8_t>(100, 'x'), noData,
                              cutFormat, zeroRate, onePage, notVorbis}) {
        std::string error;
        EXPECT_FALSE(AudioFileInfo::Read(bytes, &error));
        EXPECT_FALSE(error.empty());
    }
}

}  // namespace

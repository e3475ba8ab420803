// The level file codec: the key and byte layout pinned by known answers, the decode table, the
// key's repetition, the round trip, and reading files of every length.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "common/feld_codec.h"

namespace fs = std::filesystem;

namespace {

// Known answers, worked out by hand from the key: if any of these change, every level file
// saved so far no longer reads.
TEST(FeldCodec, KnownAnswers)
{
    const uint8_t key[FeldKeyLength] = {0xB7, 0xE2, 0xC9, 0xF4, 0xBD, 0xD6, 0xEB, 0xC2, 0xFD, 0xD1};
    for (int i = 0; i < FeldKeyLength; ++i) EXPECT_EQ(FeldKey[i], key[i]) << "key byte " << i;

    const std::vector<int8_t> values = {0, 1, 23, 24, 19, 20, 77, 78, 2, 9, 10, 11};
    const std::vector<uint8_t> bytes = {0xB7, 0xE3, 0xDE, 0xEC, 0xAE, 0xC2, 0xA6, 0x8C, 0xFF, 0xD8, 0xBD, 0xE9};
    EXPECT_EQ(EncodeFeld(values), bytes);
    EXPECT_EQ(DecodeFeld(bytes), values);

    // The editor's padding of a short file decodes to these map values, one per key place.
    const std::vector<int8_t> padding = {72, 29, 54, 11, 66, 41, 20, 61, 2, 46};
    EXPECT_EQ(DecodeFeld(std::vector<uint8_t>(FeldKeyLength, FeldPadByte)), padding);
}

TEST(FeldCodec, Sizes)
{
    EXPECT_EQ(FeldSize, 2200);
    EXPECT_EQ(FeldWidth, 60);
    EXPECT_EQ(FeldHeight, 36);
    EXPECT_EQ(FeldCells, 2160);
}

// Every key byte keeps the padding byte inside the map characters: never NUL, CR or LF.
TEST(FeldCodec, PaddingDecodesToMapCharactersAtEveryPlace)
{
    for (int i = 0; i < FeldKeyLength; ++i) {
        EXPECT_GE(FeldKey[i], 0xB2);
        const int v = DecodeFeldByte(i, FeldPadByte);
        EXPECT_GE(v, 0) << "place " << i;
        EXPECT_LE(v, FeldMaxValue) << "place " << i;
    }
}

// By unscrambled byte: 0-77 stay, 78-127 clamp to 78, 128-255 read as signed, at every key place.
TEST(FeldCodec, DecodeTable)
{
    const struct {
        int unscrambled;
        int value;
    } cases[] = {{0, 0}, {1, 1}, {77, 77}, {78, 78}, {100, 78}, {127, 78},
                 {0x80, -128}, {0xD0, -48}, {0xDD, -35}, {0xDA, -38}, {0xFF, -1}};
    for (const auto& c : cases)
        for (int i = 0; i < 2 * FeldKeyLength; ++i) {
            const auto stored = static_cast<uint8_t>(c.unscrambled ^ FeldKey[i % FeldKeyLength]);
            EXPECT_EQ(DecodeFeldByte(i, stored), c.value) << "byte " << c.unscrambled << " at place " << i;
        }
}

TEST(FeldCodec, KeyRepeatsEveryTenBytes)
{
    const std::vector<uint8_t> bytes = EncodeFeld(std::vector<int8_t>(FeldSize, 0));
    ASSERT_EQ(bytes.size(), static_cast<size_t>(FeldSize));
    for (int i = 0; i + FeldKeyLength < FeldSize; ++i) EXPECT_EQ(bytes[i], bytes[i + FeldKeyLength]) << i;
    // Every row and the tail start with key byte 0.
    for (int row = 0; row <= FeldHeight; ++row) EXPECT_EQ(bytes[row * FeldWidth], FeldKey[0]) << "row " << row;
    // The key is no single repeated byte, so a wrong place would show.
    EXPECT_NE(bytes[0], bytes[1]);
}

TEST(FeldCodec, RoundTripOfEveryValueAtEveryPlace)
{
    std::vector<int8_t> values(FeldSize);
    for (int i = 0; i < FeldSize; ++i) values[i] = static_cast<int8_t>((i / FeldKeyLength + i) % (FeldClampValue + 1));
    EXPECT_EQ(DecodeFeld(EncodeFeld(values)), values);
    for (int v = 0; v <= FeldClampValue; ++v)
        for (int i = 0; i < FeldKeyLength; ++i) EXPECT_EQ(DecodeFeldByte(i, EncodeFeldValue(i, v)), v);
}

TEST(FeldCodec, FileNames)
{
    const struct {
        int n;
        const char* name;
    } cases[] = {{0, "FELD.00"}, {3, "FELD.03"}, {12, "FELD.12"}, {100, "FELD.100"}};
    for (const auto& c : cases) {
        EXPECT_EQ(FeldFileName(c.n), c.name);
        EXPECT_EQ(FeldPath("data/", c.n), std::string("data/FELDS/") + c.name);
    }
}

class FeldFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir_ = fs::path(::testing::TempDir()) / ("feld_codec_" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    // A file of n bytes; byte i is i mod 251, so every place is told apart.
    std::string Write(const std::string& name, size_t n)
    {
        std::string path = (dir_ / name).string();
        std::ofstream out(path, std::ios::binary);
        for (size_t i = 0; i < n; ++i) out.put(static_cast<char>(i % 251));
        return path;
    }

    fs::path dir_;
};

TEST_F(FeldFile, ReadsByLength)
{
    const struct {
        size_t size;
        bool gameReads;
    } cases[] = {{2200, true}, {2201, true}, {5000, true}, {2199, false}, {100, false}, {0, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.size);
        const std::string path = Write("FELD." + std::to_string(c.size), c.size);
        std::vector<uint8_t> bytes;
        EXPECT_EQ(ReadFeldFile(path, bytes, false), c.gameReads);
        if (c.gameReads) {
            ASSERT_EQ(bytes.size(), static_cast<size_t>(FeldSize));
            for (int i = 0; i < FeldSize; ++i) ASSERT_EQ(bytes[i], i % 251) << "byte " << i;
        } else {
            EXPECT_TRUE(bytes.empty());
        }

        // The editor's reading pads what is missing with 0xFF.
        ASSERT_TRUE(ReadFeldFile(path, bytes, true));
        ASSERT_EQ(bytes.size(), static_cast<size_t>(FeldSize));
        for (size_t i = 0; i < static_cast<size_t>(FeldSize); ++i)
            ASSERT_EQ(bytes[i], i < c.size ? i % 251 : FeldPadByte) << "byte " << i;
    }
}

TEST_F(FeldFile, RefusesWhatIsNoRegularFile)
{
    const std::string fifo = (dir_ / "pipe").string();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    for (const std::string& path : {dir_.string(), fifo, (dir_ / "missing").string()}) {
        SCOPED_TRACE(path);
        std::vector<uint8_t> bytes(3, 7);
        EXPECT_FALSE(ReadFeldFile(path, bytes, false));
        EXPECT_FALSE(ReadFeldFile(path, bytes, true));
        EXPECT_TRUE(bytes.empty());
    }
}

} // namespace

/*
 * Encodes mono 16-bit samples as MP3 through LAME: 128 kbit/s, the same input and output rate,
 * quality 2, and no VBR tag frame. The samples are passed to the encoder in blocks of 44100 and
 * each block's output is appended, then a final flush adds the frames still buffered. The encoder
 * is closed before each throw that follows its creation and before the return.
 */
#include "mp3_file.h"

#include <lame/lame.h>

#include <stdexcept>

std::string Mp3FileBytes(const std::vector<int16_t>& samples, int rate)
{
    lame_global_flags* lame = lame_init();
    if (!lame) throw std::runtime_error("cannot start the MP3 encoder");
    lame_set_in_samplerate(lame, rate);
    lame_set_out_samplerate(lame, rate);
    lame_set_num_channels(lame, 1);
    lame_set_mode(lame, MONO);
    lame_set_brate(lame, 128);
    lame_set_quality(lame, 2);
    lame_set_bWriteVbrTag(lame, 0);
    if (lame_init_params(lame) < 0) {
        lame_close(lame);
        throw std::runtime_error("cannot set up the MP3 encoder");
    }
    std::string out;
    // This is LAME's worst-case output bound, 1.25 times the sample count plus 7200 bytes; it is
    // sized for the whole input, so it also covers every block.
    std::vector<unsigned char> buffer(samples.size() * 5 / 4 + 7200);
    const size_t chunk = 44100;
    for (size_t at = 0; at < samples.size(); at += chunk) {
        int n = static_cast<int>(std::min(chunk, samples.size() - at));
        std::vector<short> part(samples.begin() + static_cast<long>(at), samples.begin() + static_cast<long>(at) + n);
        // The block is passed as both the left and right input buffers.
        int made = lame_encode_buffer(lame, part.data(), part.data(), n, buffer.data(), static_cast<int>(buffer.size()));
        if (made < 0) {
            lame_close(lame);
            throw std::runtime_error("MP3 encoding failed");
        }
        out.append(reinterpret_cast<char*>(buffer.data()), static_cast<size_t>(made));
    }
    // The flush emits the frames LAME still holds; a result of zero or below appends nothing.
    int made = lame_encode_flush(lame, buffer.data(), static_cast<int>(buffer.size()));
    if (made > 0) out.append(reinterpret_cast<char*>(buffer.data()), static_cast<size_t>(made));
    lame_close(lame);
    return out;
}

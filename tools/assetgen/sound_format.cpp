/*
 * Encodes mono 16-bit samples as Ogg Vorbis in memory and returns the smaller of that and the WAV
 * it was given. StoreSound calls EncodeVorbis, which feeds the samples to libvorbis in chunks,
 * wraps the resulting packets in Ogg pages and gathers those through Append. The encoder state
 * lives inside one EncodeVorbis call, so sounds share nothing.
 */
#include "sound_format.h"

#include <vorbis/vorbisenc.h>

#include <stdexcept>

namespace korvallo {

namespace {

// Copies at once, because a page only points into buffers of the stream that later calls reuse.
void Append(std::vector<std::uint8_t>& out, const ogg_page& page) {
    out.insert(out.end(), page.header, page.header + page.header_len);
    out.insert(out.end(), page.body, page.body + page.body_len);
}

std::vector<std::uint8_t> EncodeVorbis(const std::vector<std::int16_t>& pcm, int rate, int serial) {
    vorbis_info info;
    vorbis_info_init(&info);
    if (vorbis_encode_init_vbr(&info, 1, rate, kVorbisQuality) != 0) {
        vorbis_info_clear(&info);
        throw std::runtime_error("vorbis: cannot set up the encoder");
    }
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_dsp_state dsp;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block block;
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    ogg_stream_init(&stream, serial);

    std::vector<std::uint8_t> out;
    ogg_packet header;
    ogg_packet commentHeader;
    ogg_packet codeHeader;
    vorbis_analysis_headerout(&dsp, &comment, &header, &commentHeader, &codeHeader);
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &commentHeader);
    ogg_stream_packetin(&stream, &codeHeader);
    ogg_page page;
    // The headers get pages of their own, as players expect.
    while (ogg_stream_flush(&stream, &page) != 0) {
        Append(out, page);
    }

    constexpr std::size_t kChunk = 4096;
    std::size_t at = 0;
    bool done = false;
    while (!done) {
        // 10000 samples go in as 4096, 4096 and 1808. The next pass finds n = 0 and declares the
        // end, which makes the encoder release its last blocks.
        const std::size_t n = std::min(kChunk, pcm.size() - at);
        if (n == 0) {
            vorbis_analysis_wrote(&dsp, 0);  // end of stream
        } else {
            float** buffer = vorbis_analysis_buffer(&dsp, static_cast<int>(n));
            for (std::size_t i = 0; i < n; ++i) {
                buffer[0][i] = static_cast<float>(pcm[at + i]) / 32768.0f;
            }
            vorbis_analysis_wrote(&dsp, static_cast<int>(n));
            at += n;
        }
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&dsp, &packet) == 1) {
                ogg_stream_packetin(&stream, &packet);
                while (ogg_stream_pageout(&stream, &page) != 0) {
                    Append(out, page);
                    // Only the final page carries the end-of-stream flag, so the outer loop runs
                    // until that page has been appended.
                    done = ogg_page_eos(&page) != 0;
                }
            }
        }
    }
    // The block goes before the dsp state it belongs to, and info goes last because the dsp state
    // refers to it.
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    return out;
}

}  // namespace

StoredSound StoreSound(const std::vector<std::int16_t>& pcm, int rate,
                       std::vector<std::uint8_t> wav, int serial) {
    std::vector<std::uint8_t> ogg = EncodeVorbis(pcm, rate, serial);
    // On equal sizes the WAV is kept.
    if (ogg.size() < wav.size()) {
        return {std::move(ogg), ".ogg"};
    }
    return {std::move(wav), ".wav"};
}

}  // namespace korvallo

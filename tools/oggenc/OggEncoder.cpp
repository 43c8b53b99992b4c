/*
 * Encodes interleaved float samples into an in-memory Ogg Vorbis stream. The Encoder constructor
 * sets up a quality 0.3 VBR encoder and a stream with a fixed serial, and records in ready whether
 * libvorbisenc accepted the layout. Encode writes the three header packets, feeds the samples in
 * 4096-frame chunks, turns finished blocks into packets and full pages after each chunk, then ends
 * the stream and flushes the last page. Every page is appended to the caller's string.
 */
#include "OggEncoder.h"

#include <algorithm>
#include <vorbis/vorbisenc.h>

namespace {

// One encoder session writing its pages into a string.
class Encoder {
public:
  Encoder(int channels, int rate, const char* title, std::string& out)
      : channels(channels), out(out) {
    vorbis_info_init(&info);
    // Only a zero return counts as success; on failure nothing else is initialised, so Encode and
    // the destructor test ready first.
    ready = vorbis_encode_init_vbr(&info, channels, rate, 0.3f) == 0;
    if (!ready) return;
    vorbis_comment_init(&comment);
    if (title) vorbis_comment_add_tag(&comment, "TITLE", title);
    vorbis_analysis_init(&dsp, &info);
    vorbis_block_init(&dsp, &block);
    ogg_stream_init(&stream, 0x4272696d);
  }
  ~Encoder() {
    if (ready) {
      ogg_stream_clear(&stream);
      vorbis_block_clear(&block);
      vorbis_dsp_clear(&dsp);
      vorbis_comment_clear(&comment);
    }
    vorbis_info_clear(&info);
  }
  Encoder(const Encoder&) = delete;
  Encoder& operator=(const Encoder&) = delete;

  bool Encode(const std::vector<float>& samples) {
    if (!ready) return false;
    Headers();
    // Leftover samples that fill no whole frame are dropped: 11 stereo samples give 5 frames, and
    // 10001 frames go in as chunks of 4096, 4096 and 1809.
    const size_t frames = samples.size() / channels, chunk = 4096;
    for (size_t pos = 0; pos < frames; pos += chunk) {
      size_t n = std::min(chunk, frames - pos);
      float** buffer = vorbis_analysis_buffer(&dsp, static_cast<int>(n));
      // Splits the interleaved input into the per-channel planes libvorbis fills: channel c of
      // frame i comes from index channels*(pos+i)+c.
      for (size_t i = 0; i < n; ++i)
        for (int c = 0; c < channels; ++c) buffer[c][i] = samples[channels * (pos + i) + c];
      vorbis_analysis_wrote(&dsp, static_cast<int>(n));
      Drain();
    }
    // A zero-length write marks end of input, so the next Drain emits the last blocks and
    // Pages(true) forces out the partial final page.
    vorbis_analysis_wrote(&dsp, 0);
    Drain();
    Pages(true);
    return true;
  }

private:
  void Pages(bool flush) {
    ogg_page page;
    // Pageout yields only full pages; flush also emits a partly filled one, so the audio starts on
    // a fresh page and the tail is not held back.
    while (flush ? ogg_stream_flush(&stream, &page) : ogg_stream_pageout(&stream, &page)) {
      out.append(reinterpret_cast<const char*>(page.header), page.header_len);
      out.append(reinterpret_cast<const char*>(page.body), page.body_len);
    }
  }

  void Headers() {
    ogg_packet id, comments, codebooks;
    vorbis_analysis_headerout(&dsp, &comment, &id, &comments, &codebooks);
    ogg_stream_packetin(&stream, &id);
    ogg_stream_packetin(&stream, &comments);
    ogg_stream_packetin(&stream, &codebooks);
    Pages(true);
  }

  void Drain() {
    while (vorbis_analysis_blockout(&dsp, &block) == 1) {
      vorbis_analysis(&block, nullptr);
      vorbis_bitrate_addblock(&block);
      ogg_packet packet;
      while (vorbis_bitrate_flushpacket(&dsp, &packet)) {
        ogg_stream_packetin(&stream, &packet);
        Pages(false);
      }
    }
  }

  int channels;
  // The caller's string; it must outlive the Encoder.
  std::string& out;
  bool ready = false;
  vorbis_info info;
  vorbis_comment comment;
  vorbis_dsp_state dsp;
  vorbis_block block;
  ogg_stream_state stream;
};

} // namespace

bool EncodeOggVorbis(const std::vector<float>& interleaved, int channels, int rate,
                     const char* title, std::string& out) {
  // Cleared first, so out is also empty on every false return.
  out.clear();
  if (channels < 1) return false;
  return Encoder(channels, rate, title, out).Encode(interleaved);
}

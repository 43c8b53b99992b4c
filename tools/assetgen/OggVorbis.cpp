/*
 * Encodes interleaved stereo float samples into an Ogg Vorbis file through libvorbis and libogg.
 * WriteOggVorbis opens the file and hands it to a one-shot Encoder. The Encoder's constructor sets
 * up the VBR encoder, the comment, the analysis state and the Ogg stream. Encode must then write
 * the three header packets before any audio, feed the samples in chunks, mark the end of the
 * stream and flush the last pages. Write failures are carried into the boolean result, and the
 * temporary Encoder is destroyed before the file is closed.
 */
#include "OggVorbis.h"

#include <algorithm>
#include <cstdio>
#include <vorbis/vorbisenc.h>

namespace {

// One encoder session; the fixed stream serial keeps the output the same on every run.
class Encoder {
public:
  Encoder(int rate, FILE* file) : file(file) {
    vorbis_info_init(&info);
    // Two channels at quality 0.3 on libvorbis's VBR scale; if this setup fails, ready stays
    // false, so the destructor only clears info and Encode returns false at once.
    ready = vorbis_encode_init_vbr(&info, 2, rate, 0.3f) == 0;
    if (!ready) return;
    vorbis_comment_init(&comment);
    vorbis_comment_add_tag(&comment, "TITLE", "Brimble in-game tune");
    vorbis_analysis_init(&dsp, &info);
    vorbis_block_init(&dsp, &block);
    // The stream is set up last here and cleared first in the destructor, the reverse of this
    // order.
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

  bool Encode(const Samples& stereo) {
    if (!ready || !Headers()) return false;
    // frames counts left/right pairs, so an odd trailing sample is dropped. With 4096-frame
    // chunks, 10000 frames go in as 4096, 4096 and 1808.
    const size_t frames = stereo.size() / 2, chunk = 4096;
    bool ok = true;
    for (size_t pos = 0; pos < frames; pos += chunk) {
      size_t n = std::min(chunk, frames - pos);
      float** buffer = vorbis_analysis_buffer(&dsp, static_cast<int>(n));
      for (size_t i = 0; i < n; ++i)
        buffer[0][i] = stereo[2 * (pos + i)], buffer[1][i] = stereo[2 * (pos + i) + 1];
      vorbis_analysis_wrote(&dsp, static_cast<int>(n));
      // A failed write does not stop the loop; ok only remembers it.
      ok = Drain() && ok;
    }
    // Writing zero frames marks the end of the stream, so the final Drain emits the last packets
    // and Pages(true) forces out any partly filled page.
    vorbis_analysis_wrote(&dsp, 0);
    return Drain() && Pages(true) && ok;
  }

private:
  // With flush true every buffered packet is forced out, even onto a short page; with false only
  // pages libogg considers full are taken.
  bool Pages(bool flush) {
    ogg_page page;
    while (flush ? ogg_stream_flush(&stream, &page) : ogg_stream_pageout(&stream, &page)) {
      bool ok =
          std::fwrite(page.header, 1, page.header_len, file) ==
              static_cast<size_t>(page.header_len) &&
          std::fwrite(page.body, 1, page.body_len, file) == static_cast<size_t>(page.body_len);
      if (!ok) return false;
    }
    return true;
  }

  // The three header packets are flushed onto their own pages before any audio packet enters the
  // stream.
  bool Headers() {
    ogg_packet id, comments, codebooks;
    vorbis_analysis_headerout(&dsp, &comment, &id, &comments, &codebooks);
    ogg_stream_packetin(&stream, &id);
    ogg_stream_packetin(&stream, &comments);
    ogg_stream_packetin(&stream, &codebooks);
    return Pages(true);
  }

  bool Drain() {
    bool ok = true;
    // blockout returns 1 while a block is ready; each block is analysed and passed through the
    // bitrate manager, which may release zero or several packets.
    while (vorbis_analysis_blockout(&dsp, &block) == 1) {
      vorbis_analysis(&block, nullptr);
      vorbis_bitrate_addblock(&block);
      ogg_packet packet;
      while (vorbis_bitrate_flushpacket(&dsp, &packet)) {
        ogg_stream_packetin(&stream, &packet);
        ok = Pages(false) && ok;
      }
    }
    return ok;
  }

  FILE* file;
  bool ready = false;
  vorbis_info info;
  vorbis_comment comment;
  vorbis_dsp_state dsp;
  vorbis_block block;
  ogg_stream_state stream;
};

} // namespace

bool WriteOggVorbis(const Samples& stereo, int rate, const std::string& path) {
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  bool ok = Encoder(rate, f).Encode(stereo);
  return std::fclose(f) == 0 && ok;
}

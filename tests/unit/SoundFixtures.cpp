// Ogg fixtures made on the spot with libvorbisenc: a sine tone per channel.
#include <cmath>

#include <vorbis/vorbisenc.h>

#include "SoundFixtures.h"

static struct RemoveTestDir {
  ~RemoveTestDir() {
    std::error_code ignored;
    std::filesystem::remove_all(TestDirName(), ignored);
  }
} removeTestDir;

static void TakePages(ogg_stream_state& stream, Bytes& out, bool flush) {
  ogg_page page;
  while (flush ? ogg_stream_flush(&stream, &page) : ogg_stream_pageout(&stream, &page)) {
    out.append(reinterpret_cast<char*>(page.header), page.header_len);
    out.append(reinterpret_cast<char*>(page.body), page.body_len);
  }
}

static void Drain(vorbis_dsp_state& dsp, vorbis_block& block, ogg_stream_state& stream,
                  Bytes& out) {
  while (vorbis_analysis_blockout(&dsp, &block) == 1) {
    vorbis_analysis(&block, nullptr);
    vorbis_bitrate_addblock(&block);
    ogg_packet packet;
    while (vorbis_bitrate_flushpacket(&dsp, &packet)) {
      ogg_stream_packetin(&stream, &packet);
      TakePages(stream, out, false);
    }
  }
}

Bytes EncodeOgg(int channels, int rate, int frames) {
  vorbis_info info;
  vorbis_info_init(&info);
  vorbis_encode_init_vbr(&info, channels, rate, 0.3f);
  vorbis_comment comment;
  vorbis_comment_init(&comment);
  vorbis_dsp_state dsp;
  vorbis_analysis_init(&dsp, &info);
  vorbis_block block;
  vorbis_block_init(&dsp, &block);
  ogg_stream_state stream;
  ogg_stream_init(&stream, 570);

  Bytes out;
  ogg_packet head, commentHead, codeHead;
  vorbis_analysis_headerout(&dsp, &comment, &head, &commentHead, &codeHead);
  ogg_stream_packetin(&stream, &head);
  ogg_stream_packetin(&stream, &commentHead);
  ogg_stream_packetin(&stream, &codeHead);
  TakePages(stream, out, true);

  float** pcm = vorbis_analysis_buffer(&dsp, frames);
  for (int c = 0; c < channels; c++)
    for (int i = 0; i < frames; i++) pcm[c][i] = 0.5f * std::sin(i * 0.05f * (c + 1));
  vorbis_analysis_wrote(&dsp, frames);
  Drain(dsp, block, stream, out);
  vorbis_analysis_wrote(&dsp, 0);
  Drain(dsp, block, stream, out);
  TakePages(stream, out, true);

  ogg_stream_clear(&stream);
  vorbis_block_clear(&block);
  vorbis_dsp_clear(&dsp);
  vorbis_comment_clear(&comment);
  vorbis_info_clear(&info);
  return out;
}

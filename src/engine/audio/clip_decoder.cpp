/*
 * Chooses a decoder by the first four bytes and produces interleaved 16-bit samples at the file's
 * own rate and channel count. In both decoders the C library allocates the output, a unique_ptr
 * with the matching free function owns it, and the samples are copied into the vector the clip
 * takes over.
 */
#include "engine/audio/clip_decoder.h"

#include <SDL.h>

#include <cstdlib>
#include <cstring>
#include <memory>

#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

namespace loftwing::engine {
namespace {

bool startsWith(std::string_view bytes, std::string_view magic) {
  // substr stops at the end of the data, so input shorter than the magic compares unequal.
  return bytes.substr(0, magic.size()) == magic;
}

Result<AudioClip> decodeWav(std::string name, std::string_view bytes) {
  SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  SDL_AudioSpec wav{};
  Uint8* buffer = nullptr;
  Uint32 length = 0;
  // The 1 hands the stream to SDL, which closes it on failure too.
  if (SDL_LoadWAV_RW(stream, 1, &wav, &buffer, &length) == nullptr)
    return Result<AudioClip>::Fail(name + ": not a readable WAV file (" + SDL_GetError() + ")");
  std::unique_ptr<Uint8, decltype(&SDL_FreeWAV)> owned(buffer, &SDL_FreeWAV);

  // Same rate and channels, only the sample format changes, so the clip keeps its exact length.
  SDL_AudioCVT convert;
  if (SDL_BuildAudioCVT(&convert, wav.format, wav.channels, wav.freq, AUDIO_S16SYS, wav.channels,
                        wav.freq) < 0) {
    return Result<AudioClip>::Fail(name + ": unsupported WAV format (" + SDL_GetError() + ")");
  }
  // SDL converts in place and may need more room than the input takes, so the buffer is len_mult
  // times as large.
  std::vector<Uint8> converted(static_cast<std::size_t>(length) * convert.len_mult);
  if (length > 0)
    std::memcpy(converted.data(), buffer, length);
  convert.buf = converted.data();
  convert.len = static_cast<int>(length);
  if (convert.needed && SDL_ConvertAudio(&convert) < 0)
    return Result<AudioClip>::Fail(name + ": WAV conversion failed (" + SDL_GetError() + ")");
  // len_cvt holds the result size only after a conversion has run. For example, 1000 bytes of
  // 8-bit sound become 2000 bytes, which are 1000 samples.
  const std::size_t byteCount = convert.needed ? convert.len_cvt : length;

  std::vector<std::int16_t> samples(byteCount / sizeof(std::int16_t));
  if (!samples.empty())
    std::memcpy(samples.data(), converted.data(), samples.size() * sizeof(std::int16_t));
  return Result<AudioClip>::Ok(
      AudioClip(std::move(name), wav.freq, wav.channels, std::move(samples)));
}

Result<AudioClip> decodeOgg(std::string name, std::string_view bytes) {
  int channels = 0;
  int rate = 0;
  short* output = nullptr;
  const int frames =
      stb_vorbis_decode_memory(reinterpret_cast<const unsigned char*>(bytes.data()),
                               static_cast<int>(bytes.size()), &channels, &rate, &output);
  // On failure output is still null, which free accepts.
  std::unique_ptr<short, decltype(&std::free)> owned(output, &std::free);
  if (frames < 0 || channels <= 0 || rate <= 0)
    return Result<AudioClip>::Fail(name + ": not a readable Ogg Vorbis file");
  // frames counts samples per channel, so 1000 stereo frames are 2000 values.
  std::vector<std::int16_t> samples(output, output + static_cast<std::size_t>(frames) * channels);
  return Result<AudioClip>::Ok(AudioClip(std::move(name), rate, channels, std::move(samples)));
}

}  // namespace

Result<AudioClip> DecodeAudioClip(std::string name, std::string_view bytes) {
  if (startsWith(bytes, "RIFF"))
    return decodeWav(std::move(name), bytes);
  if (startsWith(bytes, "OggS"))
    return decodeOgg(std::move(name), bytes);
  return Result<AudioClip>::Fail(name + ": neither a WAV nor an Ogg Vorbis file");
}

}  // namespace loftwing::engine

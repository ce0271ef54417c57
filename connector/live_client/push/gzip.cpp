#include "live_client/push/gzip.hpp"

#define ZLIB_CONST
#include <zlib.h>

#include <array>
#include <memory>
#include <new>

#include "live_client/proto/schema.hpp"

namespace vexlo::live {

std::string gunzip(std::string_view compressed, std::size_t max_bytes) {
  constexpr int kGzipWindow = 16 + MAX_WBITS;
  constexpr std::size_t kChunkBytes = 16 * 1024;

  z_stream stream{.next_in = reinterpret_cast<const Bytef*>(compressed.data()),
                  .avail_in = static_cast<uInt>(compressed.size())};
  if (inflateInit2(&stream, kGzipWindow) != Z_OK) throw std::bad_alloc();
  const std::unique_ptr<z_stream, decltype(&inflateEnd)> reader(&stream, &inflateEnd);

  std::string contents;
  std::array<char, kChunkBytes> chunk;
  bool between_members = true;
  while (stream.avail_in > 0 || !between_members) {
    stream.next_out = reinterpret_cast<Bytef*>(chunk.data());
    stream.avail_out = chunk.size();
    const int status = inflate(&stream, Z_NO_FLUSH);
    if (status != Z_OK && status != Z_STREAM_END) {
      throw proto::DecodeError("The gzip data is corrupt or cut short.");
    }
    contents.append(chunk.data(), chunk.size() - stream.avail_out);
    if (contents.size() > max_bytes) throw proto::DecodeError("The gzip data is too big.");

    between_members = status == Z_STREAM_END;
    if (between_members) inflateReset(&stream);
  }
  return contents;
}

}  // namespace vexlo::live

#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "live_client/base/errors.hpp"
#include "live_client/routes/ffmpeg.hpp"
#include "live_client/routes/page_data.hpp"
#include "live_client/web/route.hpp"

namespace vexlo::live {

enum class VideoFetchQuality { LD, SD, HD, UHD, ORIGIN };
enum class VideoFetchFormat { FLV, HLS, CMAF };

using DuplicateDownloadError = ClientError<"DuplicateDownloadError">;
using InvalidStreamUrlError = ClientError<"InvalidStreamUrlError">;

struct RecordingOptions {
  /// In seconds; zero or less records until the stream ends or is stopped.
  int record_for = -1;
  VideoFetchQuality quality = VideoFetchQuality::LD;
  /// FLV stands in when the stream does not come in this format.
  VideoFetchFormat record_format = VideoFetchFormat::FLV;
  /// ffmpeg's name of the file's format, such as "mp4". Empty, the file's extension decides.
  std::string output_format;

  /// Further arguments of ffmpeg.
  std::vector<FFmpegItem> inputs;
  std::vector<FFmpegItem> outputs;
  std::string loglevel = "error";
  std::set<std::string> global_options;
  std::string executable = "ffmpeg";
};

/// Records a live's video with ffmpeg, one recording at a time, without blocking the loop.
/// The program's normal exit waits for a running recording.
class FetchVideoDataRoute : public ClientRoute {
 public:
  using ClientRoute::ClientRoute;

  /// Returns at once. A failure of ffmpeg is reported on the standard error and ends only the
  /// recording.
  void start(const std::filesystem::path& output_fp, const Json& room_info,
             const RecordingOptions& options = {});

  void operator()(const std::filesystem::path& output_fp, const Json& room_info,
                  const RecordingOptions& options = {}) {
    start(output_fp, room_info, options);
  }

  /// Does not wait for ffmpeg to finish the file.
  void stop();

  bool is_recording() const { return _ffmpeg && _ffmpeg->running(); }

  /// The runner of the current recording, or null.
  std::shared_ptr<const FFmpeg> ffmpeg() const { return is_recording() ? _ffmpeg : nullptr; }

  /// The path of the latest recording, also after its end.
  const std::optional<std::string>& output_filename() const { return _output_fp; }

 private:
  /// Shared with the thread that waits for it, which touches nothing of the route.
  std::shared_ptr<FFmpeg> _ffmpeg;
  std::optional<std::string> _output_fp;
};

}  // namespace vexlo::live

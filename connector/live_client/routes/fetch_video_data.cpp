#include "live_client/routes/fetch_video_data.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <ctime>
#include <future>
#include <iostream>
#include <list>
#include <mutex>
#include <optional>

#include "net/json_reader.hpp"

namespace vexlo::live {
namespace {

constexpr std::array kQualityNames{"LD", "SD", "HD", "UHD", "ORIGIN"};
constexpr std::array kFormatKeys{"flv", "hls", "cmaf"};

/// How ffmpeg exits after the termination signal.
constexpr int kStatusStopped = 255;

const char* name_of(VideoFetchQuality quality) {
  return kQualityNames.at(static_cast<std::size_t>(quality));
}

const char* key_of(VideoFetchFormat format) {
  return kFormatKeys.at(static_cast<std::size_t>(format));
}

// The address comes from a server, and ffmpeg would as readily open a local file or a device.
void require_network_address(const std::string& url) {
  constexpr std::array kSchemes{"http://", "https://", "rtmp://", "rtmps://"};
  if (std::ranges::none_of(kSchemes, [&](const char* scheme) { return url.starts_with(scheme); })) {
    throw InvalidStreamUrlError("The stream address is not an http, https, rtmp or rtmps one.");
  }
}

std::string stream_url(const Json& room_info, const RecordingOptions& options) {
  const Json& pull_data = room_info.at("stream_url").at("live_core_sdk_data").at("pull_data");
  const Json streams = net::read_json(pull_data.at("stream_data").get<std::string>());
  const Json& main = streams.at("data").at(net::lower_case(name_of(options.quality))).at("main");
  const Json& wanted = member_or_null(main, key_of(options.record_format));
  auto url = (is_truthy(wanted) ? wanted : main.at("flv")).get<std::string>();
  require_network_address(url);
  return url;
}

std::shared_ptr<FFmpeg> new_runner(std::string url, const std::string& path,
                                   const RecordingOptions& options) {
  std::vector<std::string> global_options{"-y", "-loglevel " + options.loglevel};
  for (const std::string& option : options.global_options) {
    if (std::ranges::count(global_options, option) == 0) global_options.push_back(option);
  }

  std::vector<FFmpegItem> inputs{{std::move(url)}};
  inputs.insert(inputs.end(), options.inputs.begin(), options.inputs.end());

  std::vector<FFmpegItem> outputs = options.outputs;
  if (options.record_for > 0) outputs.push_back({std::to_string(options.record_for), "-t"});
  // ffmpeg heeds "-f" only before the path; the default after it leaves the choice to the
  // extension.
  if (options.output_format.empty()) {
    outputs.insert(outputs.end(), {{path}, {key_of(options.record_format), "-f"}});
  } else {
    outputs.insert(outputs.end(), {{options.output_format, "-f"}, {path}});
  }
  return std::make_shared<FFmpeg>(options.executable, global_options, inputs, outputs);
}

void report(const FFmpegError& error) {
  std::cerr << std::string(error.what()) + "\n";
}

void await_end(FFmpeg& ffmpeg, const std::string& unique_id, Logger& logger) {
  const std::time_t started_at = std::time(nullptr);
  try {
    ffmpeg.wait();
  } catch (const FFmpegError& error) {
    if (error.exit_code != kStatusStopped) return report(error);
  }
  logger.info(fmt::format(
      R"(Download stopped for user @"{}" which started at {} and lasted for {} second(s).)",
      unique_id, started_at, std::time(nullptr) - started_at));
}

/// Runs work on a thread that outlives the route and that the program's exit waits for.
void run_in_foreground(std::function<void()> work) {
  static std::mutex mutex;
  static std::list<std::future<void>> threads;
  const std::scoped_lock lock(mutex);
  threads.remove_if([](const std::future<void>& thread) {
    return thread.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
  });
  threads.push_back(std::async(std::launch::async, std::move(work)));
}

}  // namespace

void FetchVideoDataRoute::start(const std::filesystem::path& output_fp, const Json& room_info,
                                const RecordingOptions& options) {
  const std::string unique_id = text_form(room_info.at("owner").at("display_id"));
  _logger.info(fmt::format("Attempting to start download on stream for '{}'.", unique_id));
  if (is_recording()) throw DuplicateDownloadError("You are already downloading this stream!");

  _output_fp = output_fp.string();
  _ffmpeg = new_runner(stream_url(room_info, options), *_output_fp, options);
  std::optional<FFmpegError> failure;
  try {
    // Started here rather than on the thread, so that a `stop` right after finds the process.
    _ffmpeg->start();
  } catch (const FFmpegError& error) {
    failure = error;
  }
  _logger.info(fmt::format(
      R"(Started the download to path "{}" for duration "{}" seconds on user @{} with video quality "{}".)",
      *_output_fp, options.record_for > 0 ? std::to_string(options.record_for) : "infinite",
      unique_id, name_of(options.quality)));
  // A program that cannot start ends the recording as one that fails at once would.
  if (failure) {
    _ffmpeg.reset();
    return report(*failure);
  }
  run_in_foreground(
      [ffmpeg = _ffmpeg, unique_id, &logger = _logger] { await_end(*ffmpeg, unique_id, logger); });
}

void FetchVideoDataRoute::stop() {
  if (!is_recording()) {
    _logger.warning("Attempted to stop a stream that does not exist or has not started.");
    return;
  }
  _ffmpeg->terminate();
  _ffmpeg.reset();
}

}  // namespace vexlo::live

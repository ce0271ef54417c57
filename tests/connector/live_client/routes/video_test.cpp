#include <unistd.h>

#include <cstdio>
#include <filesystem>

#include "connector/live_client/web_fixture.hpp"
#include "connector/support/log_capture.hpp"

namespace vexlo::live {
namespace {

using namespace test;
using ::testing::StartsWith;

namespace fs = std::filesystem;

constexpr const char* kStopped = R"(Download stopped for user @"streamer" which started at )";

Json room_with_streams(const Json& main) {
  Json room{{"owner", {{"display_id", kStreamer}}}};
  Json streams;
  streams["data"]["ld"]["main"] = main;
  room["stream_url"]["live_core_sdk_data"]["pull_data"]["stream_data"] = streams.dump();
  return room;
}

class Video : public WebTest {
 protected:
  ~Video() override { fs::remove(file); }

  void await_log(const std::string& part) {
    run(until([&] { return log.has(part); }));
  }

  /// What ffprobe prints about one entry of the file.
  std::string probe(const std::string& entry) const {
    const std::string command = "ffprobe -v error -of default=nw=1:nk=1 -show_entries " + entry +
                                " '" + file.string() + "'";
    const std::unique_ptr<FILE, decltype(&pclose)> output(popen(command.c_str(), "r"), &pclose);
    std::string text(100, '\0');
    text.resize(std::fread(text.data(), 1, text.size(), output.get()));
    return text;
  }

  /// The command line of a recording, as a failing program's report quotes it.
  std::string command_line(const Json& main, RecordingOptions options) {
    const LogCapture report(LogLevel::ERROR);
    options.executable = "false";
    video("my live.flv", room_with_streams(main), options);
    run(until([&] { return report.has("` exited with status 1\n\nSTDOUT:\n\n\nSTDERR:\n\n"); }));
    return report.text().substr(1, report.text().rfind('`') - 1);
  }

  const LogCapture log;
  FetchVideoDataRoute& video = web.fetch_video_data;
  const fs::path file = fs::temp_directory_path() / ("live " + std::to_string(getpid()) + ".flv");
};

TEST_F(Video, RecordsForTheGivenTimeInTheGivenFormat) {
  video(file, run(web.fetch_room_info(kRoomId)), {.record_for = 1, .output_format = "mp4"});
  await_log(kStopped);

  EXPECT_FALSE(video.is_recording());
  EXPECT_TRUE(log.has(R"(for duration "1" seconds on user @streamer with video quality "LD".)"));
  EXPECT_THAT(probe("format=format_name"), StartsWith("mov,mp4"));
  EXPECT_NEAR(std::stod(probe("format=duration")), 1.0, 0.2);
}

TEST_F(Video, RecordsOneLiveAtATimeUntilItIsStopped) {
  const Json room = run(web.fetch_room_info(kRoomId));
  video(file, room, {.outputs = {{"1", "-flush_packets"}}});
  EXPECT_THROW(video("other.flv", room), DuplicateDownloadError);
  EXPECT_EQ(video.output_filename(), file.string());
  run(until([&] { return fs::exists(file) && fs::file_size(file) > 10'000; }));
  EXPECT_TRUE(video.is_recording());

  video.stop();
  EXPECT_FALSE(video.is_recording());
  await_log(kStopped);
  EXPECT_EQ(probe("stream=width"), "160\n");

  video.stop();
  EXPECT_TRUE(log.has("Attempted to stop a stream that does not exist or has not started."));
}

TEST_F(Video, BuildsTheCommandLine) {
  EXPECT_EQ(command_line({{"flv", "http://a/f"}, {"hls", "https://a/h"}},
                         {.record_for = 60, .record_format = VideoFetchFormat::HLS}),
            R"(false -y -loglevel error -i https://a/h -t 60 "my live.flv" -f hls)");
  EXPECT_EQ(command_line({{"flv", "rtmp://a/f -y"}, {"cmaf", ""}},
                         {.record_for = 0,
                          .record_format = VideoFetchFormat::CMAF,
                          .output_format = "mp4",
                          .inputs = {{"logo.png", "-loop 1"}},
                          .outputs = {{"", "-an"}, {"", R"(-metadata 'title=a "b"')"}},
                          .loglevel = "warning",
                          .global_options = {"-y", "-nostats"}}),
            R"(false -y -loglevel warning -nostats -i "rtmp://a/f -y" -loop 1 -i logo.png )"
            R"(-an -metadata "title=a \"b\"" -f mp4 "my live.flv")");
}

TEST_F(Video, StartsNothingWithoutANetworkStream) {
  for (const char* url : {"/etc/passwd", "file:///etc/passwd", "concat:http://a|b", "-i", ""}) {
    EXPECT_THROW(video(file, room_with_streams({{"flv", url}})), InvalidStreamUrlError) << url;
  }
  const Json room = room_with_streams({{"hls", "http://a"}});
  EXPECT_THROW(video(file, room), Json::out_of_range);
  EXPECT_THROW(video(file, room, {.quality = VideoFetchQuality::HD}), Json::out_of_range);
  EXPECT_EQ(video.ffmpeg(), nullptr);
}

TEST_F(Video, ReportsAMissingProgramAndStaysUsable) {
  const Json room = room_with_streams({{"flv", "http://a"}});
  video(file, room, {.executable = "no-such-ffmpeg"});
  const std::string text = log.text();
  const auto started = text.find(R"(seconds on user @streamer with video quality "LD".)");
  const auto missing = text.find("Executable 'no-such-ffmpeg' not found\n");
  ASSERT_NE(missing, std::string::npos);
  EXPECT_LT(started, missing);
  EXPECT_FALSE(video.is_recording());
  EXPECT_EQ(video.ffmpeg(), nullptr);

  video(file, room, {.executable = "true"});
  await_log(kStopped);
}

}  // namespace
}  // namespace vexlo::live

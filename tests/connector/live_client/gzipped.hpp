#pragma once

#include <google/protobuf/io/coded_stream.h>
#include <google/protobuf/io/gzip_stream.h>
#include <google/protobuf/io/zero_copy_stream_impl_lite.h>

#include <string>

namespace vexlo::test {

inline std::string gzipped(const std::string& bytes) {
  namespace io = google::protobuf::io;
  std::string compressed;
  {
    io::StringOutputStream sink(&compressed);
    io::GzipOutputStream gzip(&sink);
    io::CodedOutputStream(&gzip).WriteString(bytes);
  }
  return compressed;
}

}  // namespace vexlo::test

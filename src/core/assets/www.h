#pragma once

#include <memory>
#include <string>

#include "core/assets/async_operation.h"

namespace holdout {

struct HttpOperation;

/// Fetches an address: a file ("file://" or "jar:file://" and its path), which is there in the next
/// frame, or a page by HTTP.
class WWW final : public AsyncOperation {
 public:
  explicit WWW(std::string address);

  const std::string& Url() const { return url; }
  bool IsDone() override;
  /// Reads a file now. A page cannot be waited for, and fails.
  void Wait();

  const std::string& Bytes() const { return bytes; }
  /// Empty unless it is done and has failed.
  const std::string& Error() const { return error; }

 private:
  void ReadFile();

  std::string url;
  int startFrame = 0;
  std::shared_ptr<const HttpOperation> download;
  bool isDone = false;
  std::string bytes;
  std::string error;
};

}  // namespace holdout

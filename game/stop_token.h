// The stop token that a generation stage checks between its attempts, so
// that a worker thread can be asked to give up a puzzle it is making.
#pragma once

#include <version>

#if defined(__cpp_lib_jthread)
#include <stop_token>

namespace numcage {
using StopToken = std::stop_token;
}  // namespace numcage

#else

namespace numcage {
// Where the standard library has no stop tokens (WebAssembly's libc++),
// no generation runs on a thread of its own, so none is ever asked to stop.
class StopToken {
 public:
  bool stop_requested() const noexcept { return false; }
};
}  // namespace numcage

#endif

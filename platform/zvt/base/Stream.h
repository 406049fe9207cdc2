// Byte streams for diagnostics: an output stream, one that swallows everything, and a printer of text over one.
#pragma once

#include <cstddef>
#include <span>
#include <string_view>

namespace zvt {

class OutputStream {
public:
  virtual ~OutputStream() = default;
  virtual void write(std::span<const std::byte> bytes) = 0;
  virtual void flush() {}
};

/// Takes everything and keeps nothing.
class NullOutputStream final : public OutputStream {
public:
  void write(std::span<const std::byte>) override {}
};

/// Writes text to a stream, which must outlive it.
class PrintStream {
public:
  explicit PrintStream(OutputStream& out) : out_(out) {}

  void print(std::string_view text) { out_.write(std::as_bytes(std::span(text.data(), text.size()))); }
  void println(std::string_view text) {
    print(text);
    print("\n");
  }
  void flush() { out_.flush(); }

private:
  OutputStream& out_;
};

}  // namespace zvt

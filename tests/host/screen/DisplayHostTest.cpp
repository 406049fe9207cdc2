#include <gtest/gtest.h>

#include <cstdint>

#include "host/document/DocumentLoader.h"
#include "host/screen/DriverRender.h"

namespace host {
namespace {

/// An engine that only counts the messages it is sent and answers each with 0.
std::uint32_t messagesSent = 0;
std::uint32_t countingEntry(std::uint16_t, std::uint32_t, std::uint64_t, ZQRDGENINFOtag*) {
  ++messagesSent;
  return 0;
}

TEST(DisplayHost, RefusesAWindowOfASizeItCannotDrawBeforeItSendsAMessage) {
  const auto document = loadDocumentFile("samples/hello.json");
  const auto chunker = reinterpret_cast<std::uint64_t>(document->handle());
  struct Case {
    int width;
    int height;
  };
  for (const Case size : {Case{10, 0}, Case{0, 10}, Case{0, 0}, Case{-5, 10}, Case{kMaxDeviceSide + 1, 10},
                          Case{10, kMaxDeviceSide + 1}}) {
    messagesSent = 0;
    DisplayHost host(countingEntry, chunker, size.width, size.height);
    EXPECT_THROW(host.openWindow(), RenderError) << size.width << "x" << size.height;
    EXPECT_EQ(messagesSent, 0u) << size.width << "x" << size.height;
  }
  // The smallest window and a wide one are drawn.
  for (const Case size : {Case{1, 1}, Case{16385, 10}}) {
    messagesSent = 0;
    DisplayHost host(countingEntry, chunker, size.width, size.height);
    EXPECT_EQ(host.openWindow(), Outcome{}) << size.width << "x" << size.height;
    EXPECT_GT(messagesSent, 0u);
  }
}

}  // namespace
}  // namespace host

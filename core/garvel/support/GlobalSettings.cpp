#include "garvel/support/GlobalSettings.h"

#include <memory>
#include <mutex>

#include "zvt/base/Mutex.h"

namespace zvt {

namespace {

// Made before and destroyed after everything that could use the streams; the lock guards their making and deleting.
Mutex s_criticalSection;
std::unique_ptr<OutputStream> s_debugOutputStream;
std::unique_ptr<OutputStream> s_bufferedOutputStream;  // Never made by the library; released when present.
std::unique_ptr<PrintStream> s_printStream;

}  // namespace

bool GlobalSettings::displayErrors = false;
bool GlobalSettings::showDebugInfo = false;
bool GlobalSettings::displayTextTips = false;
bool GlobalSettings::displayNodeTips = false;
bool GlobalSettings::embeddingTips = false;
DisplayListener* GlobalSettings::displayListener = nullptr;

OutputStream* GlobalSettings::getDebugOutputStream() {
  const std::lock_guard lock(s_criticalSection);
  if (!s_debugOutputStream) s_debugOutputStream = std::make_unique<NullOutputStream>();
  return s_debugOutputStream.get();
}

PrintStream* GlobalSettings::getDebugPrintStream() {
  const std::lock_guard lock(s_criticalSection);
  if (!s_printStream) s_printStream = std::make_unique<PrintStream>(*getDebugOutputStream());
  return s_printStream.get();
}

void GlobalSettings::cleanup() {
  const std::lock_guard lock(s_criticalSection);
  s_printStream.reset();
  s_bufferedOutputStream.reset();
  s_debugOutputStream.reset();
}

}  // namespace zvt

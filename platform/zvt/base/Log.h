// Where components report what does not stop their work.
#pragma once

#include <string_view>
#include <vector>

#include "zvt/base/Exception.h"
#include "zvt/base/String.h"

namespace zvt {

enum class Severity { Info, Warning, Error };

class Log {
public:
  virtual ~Log() = default;

  virtual void log(Severity severity, std::string_view message) = 0;

  void logInfo(std::string_view message) { log(Severity::Info, message); }
  void logInfo(std::u16string_view message) { logInfo(toUtf8(message)); }
  void logWarning(std::string_view message) { log(Severity::Warning, message); }
  void logWarning(std::u16string_view message) { logWarning(toUtf8(message)); }
  void logError(std::string_view message) { log(Severity::Error, message); }
  void logError(std::u16string_view message) { logError(toUtf8(message)); }
  void logError(const Exception& exception) { logError(exception.what()); }
};

/// Keeps what it is told.
class SimpleLog final : public Log {
public:
  struct Entry {
    Severity severity;
    String message;
  };

  void log(Severity severity, std::string_view message) override;

  const std::vector<Entry>& entries() const { return entries_; }
  int count(Severity severity) const;
  void clear() { entries_.clear(); }

private:
  std::vector<Entry> entries_;
};

/// Passes what it is told to its listeners, which must outlive it.
class MultiLog final : public Log {
public:
  void addLogListener(Log& listener) { listeners_.push_back(&listener); }

  void log(Severity severity, std::string_view message) override;

private:
  std::vector<Log*> listeners_;
};

}  // namespace zvt

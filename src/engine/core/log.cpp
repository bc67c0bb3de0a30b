/*
 * Writes each log line to stderr and then to the registered listeners, and keeps a per-thread
 * trace for a fault about to be thrown. One mutex covers both the writing and the listener list,
 * so another thread can neither break into a line nor remove a listener halfway through it. The
 * trace needs no lock, as each thread fills and takes its own.
 */
#include "engine/core/log.h"

#include <atomic>
#include <cstdio>
#include <mutex>
#include <utility>
#include <vector>

#include <dlfcn.h>
#include <unwind.h>

namespace toyshelf {
namespace {

// Indexed by LogType, so the order must follow that enum.
constexpr const char* kTypeNames[] = {"error", "assertion", "warning", "log", "fault"};
constexpr size_t kMaxTraceLength = 80;

std::atomic<bool> isLogEnabled = true;
// Recursive, because a handler that logs enters WriteLog again on the same thread.
std::recursive_mutex mutex;
std::vector<const LogListener::Handler*> handlers;
thread_local std::string faultTrace;

_Unwind_Reason_Code AddCall(_Unwind_Context* context, void*) {
  // One byte back from the return address is the call itself.
  const uintptr_t address = _Unwind_GetIP(context) - 1;
  Dl_info module;
  if (dladdr(reinterpret_cast<void*>(address), &module) != 0) {
    faultTrace += fmt::format("{:#x} ", address - reinterpret_cast<uintptr_t>(module.dli_fbase));
  }
  // The length is tested after adding, so the last offset stays whole and the trace may run a
  // little past the limit.
  return faultTrace.size() < kMaxTraceLength ? _URC_NO_REASON : _URC_END_OF_STACK;
}

}  // namespace

void WriteLog(LogType type, const std::string& message, const std::string& stackTrace) {
  if (!isLogEnabled && type != LogType::Exception) return;
  const std::lock_guard lock(mutex);
  std::fprintf(stderr, "%s: %s%s%s\n", kTypeNames[static_cast<int>(type)], message.c_str(),
               stackTrace.empty() ? "" : " at ", stackTrace.c_str());
  for (const LogListener::Handler* handler : handlers) (*handler)(message, stackTrace, type);
}

void SetLogEnabled(bool isEnabled) { isLogEnabled = isEnabled; }

void Notify(const std::string& message) { std::fprintf(stderr, "toyshelf: %s\n", message.c_str()); }

LogListener::LogListener(Handler handler) : handler(std::move(handler)) {
  const std::lock_guard lock(mutex);
  handlers.push_back(&this->handler);
}

LogListener::~LogListener() {
  const std::lock_guard lock(mutex);
  std::erase(handlers, &handler);
}

void NoteFaultTrace() {
  faultTrace.clear();
  _Unwind_Backtrace(AddCall, nullptr);
}

std::string TakeFaultTrace() { return std::exchange(faultTrace, {}); }

}  // namespace toyshelf

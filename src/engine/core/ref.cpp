/*
 * Keeps a table of slots by which a reference can tell whether its object still exists. Each
 * object takes a free slot and a fresh serial, and a reference holds only while its slot carries
 * that serial, so reusing a slot does not revive old references.
 */
#include "engine/core/ref.h"

#include <cstdlib>
#include <memory>
#include <vector>

#include <cxxabi.h>

#include "engine/core/fault.h"
#include "engine/core/log.h"

namespace toyshelf {
namespace {

// Never deleted: objects that static storage holds may end after any static table would have.
template <class T>
std::vector<T>& Lasting() {
  static auto* values = new std::vector<T>();
  return *values;
}

std::vector<uint32_t>& FreeSlots() { return Lasting<uint32_t>(); }

uint32_t lastSerial = 0;

}  // namespace

Object::Slot* Object::slots = nullptr;

Object::Object() : serial(++lastSerial) {
  if (FreeSlots().empty()) {
    std::vector<Slot>& table = Lasting<Slot>();
    FreeSlots().push_back(static_cast<uint32_t>(table.size()));
    table.emplace_back();
    // Growing may move the table, so the pointer is taken anew.
    slots = table.data();
  }
  slot = FreeSlots().back();
  FreeSlots().pop_back();
  slots[slot] = {this, serial};
}

Object::~Object() { Retire(); }

void Object::Retire() {
  // Makes a second call harmless, as when the destructor follows an early Retire, even if another
  // object has the slot by then.
  if (slots[slot].serial != serial) return;
  slots[slot] = {};
  FreeSlots().push_back(slot);
}

std::string TypeName(const std::type_info& type) {
  const std::unique_ptr<char, decltype(&std::free)> readable(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
  const std::string name = readable ? readable.get() : type.name();
  // Searches back from the first '<', so scopes inside template arguments do not count: a::B<c::D>
  // gives B<c::D>.
  const size_t scope = name.rfind(':', name.find('<'));
  return scope == std::string::npos ? name : name.substr(scope + 1);
}

void ThrowAbsent(const std::type_info& type) {
  NoteFaultTrace();
  throw Fault("use of an absent " + TypeName(type));
}

}  // namespace toyshelf

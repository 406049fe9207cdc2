// The fuzzer of the chunk stream. Its inputs are documents in the binary spelling of DocumentCodec, seeded from the
// JSON samples, and its mutator works on the parsed items: it changes values and kinds, removes, copies and swaps
// items, and hands record bytes, tag data and typed items to the fuzzer's own byte mutator. Every input it makes is
// a document that the host can hold, so the engine sees all of it.
#include <cstddef>
#include <cstdint>
#include <random>
#include <span>

#include "DocumentCodec.h"
#include "Roads.h"
#include "host/document/DocumentLoader.h"

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

namespace {

using Random = std::minstd_rand;

/// Record bytes may grow by this much in one mutation.
constexpr std::size_t kMaxGrowth = 64;

/// Values that sit on the edges that the engine's arithmetic and its checks meet.
constexpr std::uint32_t kEdgeValues[] = {0,          1,          2,          0xFFFFFFFF, 0x7FFFFFFF,
                                         0x80000000, 0x0000FFFF, 0x00008000, 0xFFFF8000, 0x00010000};

fuzz::DocumentModel modelOf(std::span<const std::uint8_t> input) {
  if (!input.empty() && input.front() == '{') {
    try {
      return fuzz::takeApart(*host::loadDocument({reinterpret_cast<const char*>(input.data()), input.size()}));
    } catch (const host::DocumentError&) {
      return {};
    }
  }
  return fuzz::decode(input);
}

std::size_t pick(Random& random, std::size_t count) {
  return std::uniform_int_distribution<std::size_t>(0, count - 1)(random);
}

void mutateBytes(std::vector<std::uint8_t>& bytes, Random& random) {
  const std::size_t size = bytes.size();
  bytes.resize(size + kMaxGrowth);
  if (size == 0) bytes[0] = static_cast<std::uint8_t>(random());
  bytes.resize(LLVMFuzzerMutate(bytes.data(), std::max<std::size_t>(size, 1), bytes.size()));
}

std::uint32_t mutateValue(std::uint32_t value, Random& random) {
  switch (pick(random, 4)) {
    case 0: return kEdgeValues[pick(random, std::size(kEdgeValues))];
    case 1: return value + static_cast<std::uint32_t>(pick(random, 33)) - 16;
    case 2: return value ^ (1u << pick(random, 32));
    default: return static_cast<std::uint32_t>(random());
  }
}

/// One change to one item list; false when the list has nothing to change.
bool mutateItems(std::vector<fuzz::ItemModel>& items, Random& random) {
  if (items.empty()) return false;
  const std::size_t at = pick(random, items.size());
  fuzz::ItemModel& item = items[at];
  switch (pick(random, 8)) {
    case 0:
    case 1: mutateBytes(item.bytes, random); break;
    case 2: {
      std::uint32_t* values[] = {&item.item.value1, &item.item.value2, &item.item.value3};
      std::uint32_t& value = *values[pick(random, 3)];
      value = mutateValue(value, random);
      break;
    }
    case 3: item.item.kind += static_cast<std::uint32_t>(pick(random, 9)) - 4; break;
    case 4: items.erase(items.begin() + static_cast<std::ptrdiff_t>(at)); break;
    case 5: {
      const std::size_t count = std::min<std::size_t>(1 + pick(random, 8), items.size() - at);
      const std::vector<fuzz::ItemModel> copied(items.begin() + static_cast<std::ptrdiff_t>(at),
                                                items.begin() + static_cast<std::ptrdiff_t>(at + count));
      const std::size_t to = pick(random, items.size() + 1);
      items.insert(items.begin() + static_cast<std::ptrdiff_t>(to), copied.begin(), copied.end());
      break;
    }
    case 6: std::swap(item, items[pick(random, items.size())]); break;
    default: {
      const std::size_t count = std::min<std::size_t>(1 + pick(random, 16), items.size() - at);
      items.erase(items.begin() + static_cast<std::ptrdiff_t>(at),
                  items.begin() + static_cast<std::ptrdiff_t>(at + count));
      break;
    }
  }
  return true;
}

/// The item lists of the document and of those it embeds.
void itemLists(fuzz::DocumentModel& model, std::vector<std::vector<fuzz::ItemModel>*>& lists) {
  for (fuzz::SectionModel& section : model.sections) lists.push_back(&section.items);
  for (fuzz::DocumentModel& embedded : model.embedded) itemLists(embedded, lists);
}

void mutate(fuzz::DocumentModel& model, Random& random) {
  std::vector<std::vector<fuzz::ItemModel>*> lists;
  itemLists(model, lists);
  const std::size_t choice = pick(random, 16);
  if (choice == 0 && !model.typedItems.empty()) {
    mutateBytes(model.typedItems[pick(random, model.typedItems.size())].second, random);
  } else if (choice == 1 && !model.sections.empty()) {
    fuzz::SectionModel& section = model.sections[pick(random, model.sections.size())];
    section.flags = mutateValue(section.flags, random);
  } else if (choice == 2) {
    model.runLength = 1 + static_cast<std::uint32_t>(pick(random, 64));
  } else if (!lists.empty()) {
    mutateItems(*lists[pick(random, lists.size())], random);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (const auto document = fuzz::documentOf({data, size})) fuzz::drawBothWays(*document);
  return 0;
}

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                               unsigned int seed) {
  Random random(seed);
  fuzz::DocumentModel model = modelOf({data, size});
  const std::size_t rounds = 1 + pick(random, 4);
  for (std::size_t round = 0; round < rounds; ++round) mutate(model, random);
  const std::vector<std::uint8_t> bytes = fuzz::encode(model);
  if (bytes.size() > maxSize) return LLVMFuzzerMutate(data, size, maxSize);
  std::copy(bytes.begin(), bytes.end(), data);
  return bytes.size();
}

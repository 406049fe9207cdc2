/*
 * Checks reading and dispatching of a document's items, which are stored in runs and grouped into
 * sections. Small built documents with numbered items make the path visible: a handler table sends
 * each item to note(), which appends its value to a Seen and may then move the reader. The
 * expected lists therefore show which items were dispatched, in what order, and where run and
 * section borders stopped the work. The reader is put on a first item before anything is
 * processed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/document/Document.h"
#include "zvt/stream/ChunkerDispatcher.h"

namespace zvt {
namespace {

// A section of numbered items, cut into runs of three: kinds 0x0F0 + n carry n as their first value.
std::unique_ptr<host::Document> numbered(int count, std::uint32_t runLength = 3) {
  host::DocumentBuilder builder(runLength);
  builder.beginSection(SectionType::Vector, 0, u"");
  for (int n = 0; n < count; ++n) builder.changeItem(0x0F0, static_cast<std::uint32_t>(n));
  builder.endSection();
  // A second section follows so that running past the first one's end would be noticed: its value
  // 100 would turn up in the results.
  builder.beginSection(SectionType::Vector, 0, u"");
  builder.changeItem(0x0F0, 100);
  builder.endSection();
  return builder.finish();
}

// The handlers' context: the values met so far and an optional action that a test uses to
// interfere after each value is recorded.
struct Seen {
  std::vector<std::uint32_t> values;
  std::function<void(ChunkerReader&, const ChunkItem&)> action;
};

Result note(ChunkerReader& reader, const ChunkItem& item, void* context) {
  auto& seen = *static_cast<Seen*>(context);
  seen.values.push_back(item.value1);
  if (seen.action) seen.action(reader, item);
  return Result::Ok;
}

CHANGEITEMDISPATCHERStag table() {
  CHANGEITEMDISPATCHERStag table;
  table.entry(0x0F0)->handler = note;
  // For tag items the first value is the tag itself, so a dispatched tag shows up in the values as
  // a number such as 0xA0150000.
  table.entry(+ItemKind::BeginTag)->handler = note;
  table.entry(+ItemKind::EndTag)->handler = note;
  return table;
}

TEST(ChunkerReader, NamesItemsByRunAndIndexAndCrossesRuns) {
  const auto document = numbered(7);
  ChunkerReader reader(document->handle());
  ASSERT_EQ(reader.setIdCurChange(chunk::itemId(0, 3)), Result::Ok);  // one past run 0 is run 1's first
  EXPECT_EQ(reader.currentItemId(), chunk::itemId(1, 0));
  EXPECT_EQ(reader.item().value1, 3u);
  EXPECT_TRUE(reader.stepBack());
  EXPECT_EQ(reader.item().value1, 2u);
  // No item has this kind, so the search passes items 3 to 6 and stops at the section's end.
  EXPECT_EQ(reader.skipToChangeItem(0x0F1), chunk::kEndOfSection);  // never crosses into the next section
  EXPECT_TRUE(reader.atEnd());
}

TEST(ChunkerReader, RefusesWindowsThatTheRunDoesNotHold) {
  host::DocumentBuilder builder;
  builder.beginSection(SectionType::Vector, 0, u"");
  builder.text(u"abc");
  builder.beginTag(0x20010004, 1, {1, 2, 3, 4});
  builder.endSection();
  const auto document = builder.finish();
  ChunkerReader reader(document->handle());
  reader.setIdCurChange(chunk::itemId(0, 0));
  EXPECT_EQ(reader.text(1, 2)[1], u'c');
  // "abc" has three characters. The first window ends at 4; the other two wrap around in 32 bits,
  // to 1 and 2, and would look valid if start and count were simply added.
  const struct { std::uint32_t first, count; } bad[] = {{2, 2}, {0xFFFFFFFF, 2}, {3, 0xFFFFFFFF}};
  for (const auto& [first, count] : bad) {
    try {
      reader.text(first, count);
      ADD_FAILURE() << first << "+" << count;
    } catch (const Exception& e) {
      EXPECT_EQ(e.code(), Result::BadArgument);
      EXPECT_NE(std::string(e.what()).find("text list"), std::string::npos);
    }
  }
  EXPECT_THROW(reader.binaryData(2, 4), Exception);
  // The bytes 1, 2, 3, 4 are read with the lowest byte first.
  EXPECT_EQ(reader.binaryData(0, 4).word(0), 0x04030201u);
}

TEST(ChunkerDispatcher, RunsRunByRunAndEndsWithTheSection) {
  const auto document = numbered(7);
  const auto handlers = table();
  Seen seen;
  ChunkerDispatcher dispatcher(document->handle(), handlers, &seen);
  dispatcher.reader().setIdCurChange(0);
  std::vector<Result> results;
  results.reserve(3);
  for (int run = 0; run < 3; ++run) results.push_back(dispatcher.processNextRunInSection());
  // Seven items make runs of 3, 3 and 1. The last call still dispatches item 6 and reports the
  // section's end in the same answer.
  EXPECT_EQ(results, (std::vector<Result>{Result::Ok, Result::Ok, chunk::kEndOfSection}));
  EXPECT_EQ(seen.values, (std::vector<std::uint32_t>{0, 1, 2, 3, 4, 5, 6}));
}

TEST(ChunkerDispatcher, GoesOnFromWhereAHandlerLeavesTheReaderButNeverBack) {
  const auto document = numbered(9);
  const auto handlers = table();
  Seen seen;
  seen.action = [](ChunkerReader& reader, const ChunkItem& item) {
    if (item.value1 == 1) reader.setIdCurChange(chunk::itemId(1, 1));  // consumed up to item 4, in the next run
    if (item.value1 == 6) reader.setIdCurChange(0);                    // cannot send the dispatcher back
  };
  ChunkerDispatcher dispatcher(document->handle(), handlers, &seen);
  dispatcher.reader().setIdCurChange(0);
  EXPECT_EQ(dispatcher.processNextRunInSection(), Result::Ok);
  // The reader was left on item 4, which counts as consumed, so work resumes at 5 and items 2 to 4
  // are skipped. The one call thus finishes the second run as well.
  EXPECT_EQ(seen.values, (std::vector<std::uint32_t>{0, 1, 5}));
  EXPECT_EQ(dispatcher.processNextRunInSection(), chunk::kEndOfSection);
  EXPECT_EQ(seen.values, (std::vector<std::uint32_t>{0, 1, 5, 6, 7, 8}));
  EXPECT_EQ(dispatcher.processNextRunInSection(), chunk::kEndOfSection);  // stays at the section's end
  EXPECT_EQ(seen.values.size(), 6u);
}

TEST(ChunkerDispatcher, RunsToAnItemAcrossRunsAndDispatchesIt) {
  const auto document = numbered(7);
  const auto handlers = table();
  Seen seen;
  ChunkerDispatcher dispatcher(document->handle(), handlers, &seen);
  dispatcher.reader().setIdCurChange(chunk::itemId(0, 1));
  EXPECT_EQ(dispatcher.processToChangeItem(0x0F0), Result::Ok);
  EXPECT_EQ(dispatcher.currentItemId(), chunk::itemId(0, 1));
  EXPECT_EQ(dispatcher.processToChangeItem(0x0F5), chunk::kEndOfSection);
  // The first call finds its kind at once, dispatches item 1 and stays on it. The second looks for
  // a kind that does not occur, so it starts with item 1 again and dispatches everything to the
  // section's end.
  EXPECT_EQ(seen.values, (std::vector<std::uint32_t>{1, 1, 2, 3, 4, 5, 6}));
}

TEST(ChunkerDispatcher, ReplaysATagAndPutsTheReaderBack) {
  // Runs of two put the tag's begin, its content and its end into three different runs, so the
  // replay has to cross run borders.
  host::DocumentBuilder builder(2);
  builder.beginSection(SectionType::Vector, 0, u"");
  builder.changeItem(0x0F0, 1);
  builder.beginTag(0xA0150000, 7, {});
  builder.changeItem(0x0F0, 2);
  builder.changeItem(0x0F0, 3);
  builder.endTag(0xA0150000, 7);
  builder.endSection();
  const auto document = builder.finish();
  const auto handlers = table();
  Seen seen;
  ChunkerDispatcher dispatcher(document->handle(), handlers, &seen);
  dispatcher.reader().setIdCurChange(0);
  EXPECT_EQ(dispatcher.processTag(0xA0150000, 7, true, true), Result::Ok);
  // With both flags set, only the content between the tag items is dispatched, and the reader is
  // back on item 0 afterwards.
  EXPECT_EQ(seen.values, (std::vector<std::uint32_t>{2, 3}));
  EXPECT_EQ(dispatcher.currentItemId(), 0u);
  seen.values.clear();
  EXPECT_EQ(dispatcher.processTag(0xA0150000, 7, false, false), Result::Ok);
  EXPECT_EQ(seen.values, (std::vector<std::uint32_t>{0xA0150000, 2, 3, 0xA0150000}));
  // The tag exists, but only with id 7; both must match.
  EXPECT_EQ(dispatcher.processTag(0xA0150000, 8, false, false), Result::NotFound);
}

TEST(ChunkerDispatcher, RefusesNestingBeyondItsLimit) {
  CHANGEITEMDISPATCHERStag handlers;
  struct Context {
    ChunkerDispatcher* dispatcher = nullptr;
    int depth = 0;
  } context;
  // The handled item lies inside the very tag it replays, so each call leads to another and only
  // the dispatcher's limit ends the recursion.
  handlers.entry(0x0F0)->handler = [](ChunkerReader&, const ChunkItem&, void* raw) {
    auto& context = *static_cast<Context*>(raw);
    ++context.depth;
    return context.dispatcher->processTag(0xA0150000, 1, false, false);  // replays itself
  };
  host::DocumentBuilder builder;
  builder.beginSection(SectionType::Vector, 0, u"");
  builder.beginTag(0xA0150000, 1, {});
  builder.changeItem(0x0F0);
  builder.endTag(0xA0150000, 1);
  builder.endSection();
  const auto looping = builder.finish();
  ChunkerDispatcher dispatcher(looping->handle(), handlers, &context);
  // Set only now because the dispatcher needs the context's address first; no handler runs before
  // processing starts.
  context.dispatcher = &dispatcher;
  dispatcher.reader().setIdCurChange(0);
  try {
    dispatcher.processNextRunInSection();
    ADD_FAILURE();
  } catch (const Exception& e) {
    EXPECT_EQ(e.code(), Result::BadArgument);
  }
  // The handler counts before it nests. The run takes the first level, so the handler has run
  // kMaxDepth times when its next replay is refused.
  EXPECT_EQ(context.depth, ChunkerDispatcher::kMaxDepth);  // the run itself is the first call
}

}  // namespace
}  // namespace zvt

/*
 * Walks the DA functions through one parent and one embedded document: the top handle is the
 * parent in an open request, and the handle that comes back serves for sections, options, change
 * notices and, last, closing.
 */
#include <gtest/gtest.h>

#include "host/document/DataAccess.h"
#include "host/document/DocumentLoader.h"

namespace host {
namespace {

TEST(DataAccess, OpensEmbeddedDocumentsAndKeepsOptions) {
  const auto document = loadDocument(R"({"sections": [{"type": 6, "rect": [0, 0, 1, 1]}],
      "embedded": {"7": {"sections": [{"type": 6, "rect": [100, 50, 300, 250]}]}}})");
  OpenDocument top(*document);
  const HDOCUMENT handle = DARetrieveDocHandle(top.dataAccess());
  ASSERT_EQ(handle, top.handle());

  DAOPENREQUESTtag request;
  request.parent = handle;
  request.objectId = 8;
  HDOCUMENT embedded = 0;
  // The document embeds id 7 alone, so 8 is not found, and the same request succeeds once its id
  // is changed.
  EXPECT_EQ(DAOpenDocument(&embedded, 16, &request, 0), Result::NotFound);
  request.objectId = 7;
  ASSERT_EQ(DAOpenDocument(&embedded, 16, &request, 0), Result::Ok);
  HCHUNKER chunks = nullptr;
  ASSERT_EQ(DAGetHChunker(embedded, &chunks), Result::Ok);
  EXPECT_EQ(CHGetSectionCount(chunks), 1u);

  const std::uint32_t page = 3;
  EXPECT_EQ(DASetOption(embedded, 80, &page, 4), Result::Ok);
  std::uint32_t read = 0, size = 4;
  EXPECT_EQ(DAGetOption(embedded, 80, &read, &size), Result::Ok);
  EXPECT_EQ(read, 3u);
  // Options belong to one document: 80 was set on the embedded handle, so the parent does not have
  // it.
  EXPECT_EQ(DAGetOption(handle, 80, &read, &size), Result::NotFound);

  EXPECT_EQ(DAInformationChange(embedded, 2, 0), Result::Ok);
  EXPECT_EQ(DACopyExportStatusInfoFromHandle(embedded, handle, 1), Result::Ok);
  EXPECT_EQ(top.changes.size(), 1u);
  EXPECT_EQ(DACloseDocument(embedded), Result::Ok);
  EXPECT_EQ(DACloseDocument(embedded), Result::BadArgument);  // closed already
  EXPECT_EQ(DACloseDocument(handle), Result::BadArgument);    // the host's own
}

}  // namespace
}  // namespace host

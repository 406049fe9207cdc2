// Symbols kept for text frames: sized and drawn when the host's frame code asks, under the frame's transforms.
#include <cstring>

#include "BackEndFixture.h"
#include "abi/Chunk.h"
#include "abi/Transform.h"
#include "host/document/Document.h"

namespace simpletogdi::test {
namespace {

class SymbolTest : public BackEndTest {
protected:
  /// A filled square symbol, `side` units wide, under `id`.
  void keep(std::uint32_t id, int side, const zvt::Brush* brush) {
    zvt::Symbol symbol;
    symbol.begin(id, {0, 0, side - 1, side - 1}, nullptr, brush);
    for (const GDIPOINTtag p : {GDIPOINTtag{0, 0}, {side - 1, 0}, {side - 1, side - 1}, {0, side - 1}})
      symbol.addPoint(p.x, p.y, false);
    symbol.endPoly(true);
    gdi->symbol(symbol);
  }
  tagFRAMECB_GETSYMBOLSIZEOUT size(std::uint32_t id) {
    tagFRAMECB_GETSYMBOLSIZEIN in{id};
    tagFRAMECB_GETSYMBOLSIZEOUT out;
    result = gdi->getSymbolSize(&in, &out);
    return out;
  }
  int result = 0;
};

TEST_F(SymbolTest, TheFirstSymbolUnderAnIdWins) {
  startSection();
  {
    const zvt::Brush transient(kRed, 0);  // the caller's brush goes away after the call
    keep(3, 10, &transient);
  }
  keep(3, 20, &red);
  EXPECT_EQ(size(3).width, 10u);
  EXPECT_EQ(result, 0);
  EXPECT_EQ(size(4).width, 0u);
  EXPECT_EQ(result, -1);
}

TEST_F(SymbolTest, DrawnAtTheFrameOffsetAlsoWhenXRunsLeftward) {
  gdi->start_vector_section({0, 0, 64, 64}, 96, 96, true, false, static_cast<unsigned int>(SectionFlag::XIsLeft),
                            zvt::Brush());
  keep(1, 10, &red);
  tagFRAMECB_DRAWSYMBOLIN in;
  in.symbolId = 1;
  in.offsetX = 40;
  in.offsetY = 20;
  tagFRAMECB_DRAWSYMBOLOUT out;
  EXPECT_EQ(gdi->drawSymbol(&in, &out), 0);
  EXPECT_EQ(out.width, 10u);
  // The frame starts at the origin, and its text is not mirrored on a mirrored page: the square spans x 40 to 49.
  EXPECT_EQ(at(41, 25), kRed);
  EXPECT_EQ(at(39, 25), kWhite);
  EXPECT_EQ(at(51, 25), kWhite);
  in.symbolId = 2;
  EXPECT_EQ(gdi->drawSymbol(&in, &out), -1);
}

TEST_F(SymbolTest, FrameTransformsComeFromTheStreamAndAreChecked) {
  host::DocumentBuilder builder;
  const auto transformItem = [&](std::uint32_t count, std::size_t records) {
    SOTRANSFORMtag twice;
    twice.set(TransformFlag::XScale);
    twice.xFactor = 2 * 65536;
    std::vector<std::uint8_t> bytes(4 + records * sizeof twice);
    std::memcpy(bytes.data(), &count, 4);
    for (std::size_t i = 0; i < records; ++i) std::memcpy(bytes.data() + 4 + i * sizeof twice, &twice, sizeof twice);
    const auto length = static_cast<std::uint32_t>(bytes.size());
    return std::pair{builder.addTypedItem(ItemType::SymbolData, std::move(bytes)), length};
  };
  const auto [good, goodLength] = transformItem(1, 1);
  const auto [broken, brokenLength] = transformItem(5, 1);  // its count reaches past its records
  const std::unique_ptr<host::Document> document = builder.finish();
  block.chunker = reinterpret_cast<std::uint64_t>(document->handle());
  startSection();
  keep(1, 10, &red);

  tagFRAMECB_VECTORTRANSFORM request;
  request.firstItem = good;
  request.lastItem = goodLength;
  EXPECT_EQ(gdi->vectorTransform(&request, nullptr), 0);
  const std::uint32_t scaled = size(1).width;
  EXPECT_GT(scaled, 15u);
  request.firstItem = broken;
  request.lastItem = brokenLength;
  EXPECT_EQ(gdi->vectorTransform(&request, nullptr), 0);
  EXPECT_EQ(size(1).width, scaled);  // unchanged
}

}  // namespace
}  // namespace simpletogdi::test

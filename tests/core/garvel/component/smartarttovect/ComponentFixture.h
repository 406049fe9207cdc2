// Drives the diagram component as the chunk stream does: through its published ZVSmartArt part, with a recorder
// behind its drawing and text references and a stream that reports the item being dispatched.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "abi/Result.h"
#include "garvel/component/smartarttovect/ZVSmartArtToZVVect.h"
#include "support/Recorder.h"
#include "support/StreamInfo.h"
#include "zvt/base/Exception.h"
#include "zvt/base/Log.h"
#include "zvt/style/Style.h"

namespace smartarttovect::test {

/// Hands out what a test put at each interface id, and the parameters it set.
class Context final : public zvt::ComponentContext {
public:
  std::map<std::uint32_t, void*> interfaces;
  std::map<std::uint32_t, zvt::ParameterValue> parameters;

  std::uint32_t bindInterface(const zvt::Component&, void** out, zvt::InterfaceAddress address) override {
    const auto found = interfaces.find(address.id);
    if (found == interfaces.end()) return static_cast<std::uint32_t>(Result::NotFound);
    *out = found->second;
    return 0;
  }
  const zvt::ParameterValue* parameter(std::uint32_t id) const override {
    const auto found = parameters.find(id);
    return found == parameters.end() ? nullptr : &found->second;
  }
  zvt::Log& log() override { return log_; }

private:
  zvt::SimpleLog log_;
};

/// A stream whose current item a test sets, at 1440 units per inch with x growing to the left.
struct ChunkerInfo final : zvt::test::StreamInfo {
  ChunkerInfo() {
    dpi = 1440;
    left = true;
  }
};

class ComponentFixture : public ::testing::Test {
protected:
  ComponentFixture() {
    context.interfaces = {{6008, static_cast<zvt::ZVChunkerInfo*>(&chunker)},
                          {6002, static_cast<zvt::ZVVect*>(&recorder.vect)},
                          {6005, static_cast<zvt::ZVText*>(&recorder.text)}};
    EXPECT_EQ(component->attach(), 0u);
    style.editPen().setPen(0x000000, 0, 20, 0);
    style.editBrush().setSolidBrush(0xC47244);
  }

  ZVSmartArtToZVVect& diagram() { return static_cast<ZVSmartArtToZVVect&>(*component); }

  /// The text of the error that `send` raises, with its code in front; empty when it raises none.
  template <typename F>
  static std::string refusal(F&& send) {
    try {
      send();
    } catch (const zvt::Exception& e) {
      return std::to_string(static_cast<int>(e.code())) + " " + e.what();
    }
    return {};
  }

  static SOSHAPEINFOtag shapeInfo(GDIRECTtag rect) {
    SOSHAPEINFOtag info;
    info.left = rect.left;
    info.top = rect.top;
    info.right = rect.right;
    info.bottom = rect.bottom;
    return info;
  }

  static SODIAGRAMNODEDATAtag node(std::uint32_t kind, std::uint32_t parent = 0, std::uint32_t order = 0,
                                   std::uint32_t parentTransition = 0, std::uint32_t siblingTransition = 0) {
    return {kind, parent, order, parentTransition, siblingTransition};
  }

  zvt::test::Recorder recorder;
  ChunkerInfo chunker;
  Context context;
  const ZVSmartArtToZVVectInfo record;
  std::unique_ptr<zvt::Component> component = record.createInstance(context);
  zvt::BasicStyle style;
};

}  // namespace smartarttovect::test

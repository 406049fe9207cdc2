// What an SVG export keeps beside its document walk: the SVG document (which is also the style map), the device
// that the host's text functions draw on, and the display context of the general-information block that names
// that device. `install` gives a block the context, so that text laid out for the export lands in the document as
// <text> elements.
#pragma once

#include "abi/GenInfo.h"
#include "abi/HostText.h"
#include "host/svg/SvgDocument.h"
#include "host/svg/SvgTextDevice.h"

namespace host::svg {

class SvgOutput {
public:
  SvgOutput() : text_(document_) {
    context_.outputType = static_cast<std::uint32_t>(OutputType::Export);
    context_.scale = kUnitScale;
    context_.device = static_cast<TextDevice*>(&text_);
  }
  SvgOutput(const SvgOutput&) = delete;
  SvgOutput& operator=(const SvgOutput&) = delete;

  /// The block's display context becomes this output's, for as long as the output lives.
  void install(ZQRDGENINFOtag& block) { block.displayContext = &context_; }

  SvgDocument& document() { return document_; }
  const SvgDocument& document() const { return document_; }
  ZQRDUCONTEXTtag& context() { return context_; }

private:
  SvgDocument document_;
  SvgTextDevice text_;
  ZQRDUCONTEXTtag context_{};
};

}  // namespace host::svg

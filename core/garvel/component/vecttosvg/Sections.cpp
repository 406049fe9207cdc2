/*
 * Binds the host's interfaces to the settings, and keeps a section's adapter and style context
 * paired with the drawing the host currently offers.
 */
#include "garvel/component/vecttosvg/Sections.h"

namespace vecttosvg {

void SVGParameters::interfaces(zvt::ZVGenContext& genContext, const zvt::ZVChunkerInfo& chunker,
                               zvt::ZVHTML5Document& html5Document, zvt::ZVStyleMap& styleMap,
                               zvt::ZVFrameWrapper& wrapper) {
  // Only addresses are kept, so the bound objects must outlive their use through these settings.
  gen = &genContext;
  chunkerInfo = &chunker;
  document = &html5Document;
  frameWrapper = &wrapper;
  styles = std::make_unique<StyleTracker>(html5Document, styleMap, chunker, log);
}

WPSection::~WPSection() { endDrawing(); }

zvt::ZVVect* WPSection::zvVect() {
  zvt::ZVHTML5Drawing* drawing = settings_.document ? settings_.document->currentDrawing() : nullptr;
  zvt::ZVSVG* writer = drawing ? &drawing->svg() : nullptr;
  // The second test catches a stored writer whose adapter's constructor threw: the context begun
  // for it ends before another starts.
  if (writer != writer_ || (writer && !adapter_)) {
    // A new drawing: the old adapter and its style context end, and only a drawing gets new ones.
    endDrawing();
    writer_ = writer;
    if (writer_) {
      settings_.styles->startContext(*writer_);
      adapter_ = std::make_unique<ZVVectToSVGAdapter>(number_, *writer_, *settings_.styles, &settings_.log);
    }
  }
  return adapter_.get();
}

void WPSection::endDrawing() {
  adapter_.reset();
  // A set writer_ marks an open context; clearing it lets page end, section end and destructor
  // follow one another, since endContext() throws on an empty stack.
  if (writer_ && settings_.styles) settings_.styles->endContext();
  writer_ = nullptr;
}

}  // namespace vecttosvg
